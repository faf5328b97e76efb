// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileCopy.h"

#include "core/UserText.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zephyr {

namespace fs = std::filesystem;

namespace {

// Replaces a file in one step and puts failures into words for the user. copyFileReplacing checks
// the source, then the target, and writes the bytes to a temporary file that is renamed over the
// target only once the copy is complete. System errors go through reasonFor, which falls back on
// the system's own message for codes it has no wording for.
std::string reasonFor(const std::error_code& ec) {
    switch (static_cast<std::errc>(ec.value())) {
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted: return translated(ZEPHYR_TEXT("Zephyr", "没有写入该位置的权限。"));
    case std::errc::read_only_file_system: return translated(ZEPHYR_TEXT("Zephyr", "目标所在的磁盘是只读的。"));
    case std::errc::no_space_on_device: return translated(ZEPHYR_TEXT("Zephyr", "磁盘空间不足。"));
    case std::errc::no_such_file_or_directory: return translated(ZEPHYR_TEXT("Zephyr", "目标文件夹不存在。"));
    case std::errc::not_a_directory: return translated(ZEPHYR_TEXT("Zephyr", "目标路径中有一段不是文件夹。"));
    case std::errc::filename_too_long: return translated(ZEPHYR_TEXT("Zephyr", "文件名太长。"));
    case std::errc::is_a_directory: return translated(ZEPHYR_TEXT("Zephyr", "目标是一个文件夹。"));
    default: return translated(ZEPHYR_TEXT("Zephyr", "系统报告：")) + ec.message();
    }
}

CopyOutcome failed(std::string reason) { return {false, std::move(reason)}; }

}  // namespace

CopyOutcome copyFileReplacing(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    const auto source = fs::status(from, ec);
    if (!fs::exists(source)) return failed(translated(ZEPHYR_TEXT("Zephyr", "找不到要保存的文件。")));
    if (!fs::is_regular_file(source)) return failed(translated(ZEPHYR_TEXT("Zephyr", "要保存的不是一个普通文件。")));
    if (::faccessat(AT_FDCWD, from.c_str(), R_OK, AT_EACCESS) != 0)
        return failed(translated(ZEPHYR_TEXT("Zephyr", "无法读取要保存的文件。")));
    if (to.empty() || !to.has_filename()) return failed(translated(ZEPHYR_TEXT("Zephyr", "没有给出文件名。")));

    const auto target = fs::status(to, ec);
    if (fs::exists(target)) {
        // Tested before the write check, so a write-protected file copied onto itself still
        // succeeds.
        if (fs::equivalent(from, to, ec) && !ec) return {true, {}};
        if (fs::is_directory(target)) return failed(reasonFor(std::make_error_code(std::errc::is_a_directory)));
        // A rename needs write permission on the folder, not on the file, so without this check it
        // would replace a write-protected target. Failures other than EACCES go on: on a read-only
        // disk mkstemp then fails and gives the reason.
        if (::faccessat(AT_FDCWD, to.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
            return failed(translated(ZEPHYR_TEXT("Zephyr", "目标文件是只读的。")));
    }

    // A fresh name beside the target, so the final step is a rename within one folder.
    std::string temp = (to.parent_path() / ("." + to.filename().string() + ".XXXXXX")).string();
    // mkstemp fills in the X's in temp itself and creates the file, which is why copy_file has to
    // overwrite.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failed(reasonFor(std::error_code(errno, std::generic_category())));
    ::close(fd);

    fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, to, ec);
    if (ec) {
        // A separate code, so that the clean-up cannot replace the error being reported.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return failed(reasonFor(ec));
    }
    return {true, {}};
}

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length of 2 keeps the NUL in the set; a bare literal would end before it.
    return name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace zephyr
