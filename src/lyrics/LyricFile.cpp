// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/LyricFile.h"

#include "text/TextCodec.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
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

namespace {

struct ReadBytes {
    std::optional<std::string> bytes;  // none when over kMaxLyricFileBytes
    bool failed = false;               // a read failed before the end
};

ReadBytes readAll(const ReadSome& readSome) {
    ReadBytes read{std::string(), false};
    std::array<char, 64 * 1024> chunk;
    while (true) {
        const long got = readSome(chunk.data(), chunk.size());
        if (got < 0) {
            read.failed = true;
            return read;
        }
        if (got == 0) return read;
        read.bytes->append(chunk.data(), std::min(static_cast<std::size_t>(got), chunk.size()));
        if (read.bytes->size() > kMaxLyricFileBytes) return {};
    }
}

// After a failed read the last line may have been cut anywhere, even inside
// a character: only lines whose end was read count.
std::vector<std::string> linesRead(const ReadBytes& read) {
    if (!read.bytes) return {};
    return linesOf(*read.bytes, read.failed ? LastLine::KeptOnlyWhenEnded : LastLine::Kept);
}

}  // namespace

std::vector<std::string> readLyricLines(const ReadSome& readSome) { return linesRead(readAll(readSome)); }

LoadedLyricFile loadLyricFile(const fs::path& path) {
    // Opened without waiting (a pipe put in the file's place would otherwise
    // hold the open until someone writes to it), then checked on what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > kMaxLyricFileBytes) {
        ::close(fd);
        return {};
    }
    ReadBytes contents = readAll([fd](char* buffer, std::size_t count) -> long {
        while (true) {
            const ssize_t got = ::read(fd, buffer, count);
            if (got >= 0 || errno != EINTR) return static_cast<long>(got);
        }
    });
    ::close(fd);
    LoadedLyricFile loaded{linesRead(contents), std::nullopt};
    if (contents.bytes && !contents.failed) loaded.bytes = std::move(*contents.bytes);
    return loaded;
}

std::vector<std::string> readLyricFile(const fs::path& path) { return loadLyricFile(path).lines; }

}  // namespace zephyr::lyrics
