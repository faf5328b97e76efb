// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-in programs for the process tests: small shell scripts, and the record
// of arguments they write with `printf '%s\001' "$@"` (each word ended by \x01,
// so spaces, quotes and empty words come back exactly).
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace zephyr::test {

// The shell command that prints its arguments as an argument record.
inline constexpr std::string_view kPrintArguments = "printf '%s\\001'";

// The words of an argument record.
inline std::vector<std::string> parseArgumentRecord(std::string_view record) {
    std::vector<std::string> words;
    for (std::size_t start = 0, end; (end = record.find('\x01', start)) != std::string_view::npos; start = end + 1)
        words.emplace_back(record.substr(start, end - start));
    return words;
}

// Writes an executable shell script (folders made as needed).
inline void writeScript(const std::filesystem::path& path, std::string_view body) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
}

}  // namespace zephyr::test
