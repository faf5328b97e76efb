#include "lyrics/LyricFile.h"

#include "text/TextCodec.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace zephyr::lyrics {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool hasUtf16Mark(std::string_view bytes) { return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"); }

enum class LastLine { Kept, KeptOnlyWhenEnded };

// Splits at CR LF, LF or CR and hands each line to `take`, at most kMaxLyricLines.
template <typename Take>
void forEachLine(std::string_view text, LastLine last, Take take) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < text.size() && count < kMaxLyricLines) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            if (last == LastLine::KeptOnlyWhenEnded) return;
            end = text.size();
        }
        take(text.substr(start, end - start));
        ++count;
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    }
}

std::vector<std::string> linesOf(std::string_view bytes, LastLine last) {
    std::vector<std::string> lines;
    if (hasUtf16Mark(bytes)) {
        const std::string utf8 = text::decodeToUtf8(bytes);
        forEachLine(utf8, last, [&](std::string_view line) { lines.emplace_back(line); });
        return lines;
    }
    if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    forEachLine(bytes, last, [&](std::string_view line) { lines.push_back(text::decodeLineToUtf8(line)); });
    return lines;
}

}  // namespace

std::vector<std::string> lyricLinesFromBytes(std::string_view bytes) { return linesOf(bytes, LastLine::Kept); }

std::vector<std::string> readLyricLines(const ReadSome& readSome) {
    std::string bytes;
    std::array<char, 64 * 1024> chunk;
    bool failed = false;
    while (true) {
        const long got = readSome(chunk.data(), chunk.size());
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0) break;
        bytes.append(chunk.data(), std::min(static_cast<std::size_t>(got), chunk.size()));
        if (bytes.size() > kMaxLyricFileBytes) return {};
    }
    // After a failed read the last line may have been cut anywhere, even inside
    // a character: only lines whose end was read count.
    return linesOf(bytes, failed ? LastLine::KeptOnlyWhenEnded : LastLine::Kept);
}

std::vector<std::string> readLyricFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return {};
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxLyricFileBytes) return {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    auto lines = readLyricLines([fd](char* buffer, std::size_t count) -> long {
        while (true) {
            const ssize_t got = ::read(fd, buffer, count);
            if (got >= 0 || errno != EINTR) return static_cast<long>(got);
        }
    });
    ::close(fd);
    return lines;
}

}  // namespace zephyr::lyrics
