// SPDX-License-Identifier: GPL-3.0-or-later
// The run-mode command line: whatever is typed, a start is either refused or
// names one program with arguments that can be passed to it (no NUL bytes).
#include "FuzzCheck.h"
#include "core/process/CommandLine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <fuzzer/FuzzedDataProvider.h>

namespace fs = std::filesystem;
using namespace zephyr::process;

namespace {

CommandLineContext context;
fs::path scratch;

void removeScratch() {
    std::error_code ec;
    fs::remove_all(scratch, ec);
}

void makeProgram(const fs::path& path) {
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, fs::perms::owner_all);
}

bool holdsNul(std::string_view s) { return s.find('\0') != s.npos; }

}  // namespace

// A scratch home with a folder of programs the translation may pick: the
// file handler, the Windows loader and a plain one. Nothing is ever started.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In the temporary folder TMPDIR names: scripts/fuzz.sh gives each run its own.
    std::string pattern = (fs::temp_directory_path() / "zephyr-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    const fs::path root = scratch = pattern;
    std::atexit(removeScratch);
    fs::create_directories(root / "bin");
    for (const char* name : {"xdg-open", "wine", "player"}) makeProgram(root / "bin" / name);
    fs::create_directories(root / "home" / "Music");
    std::ofstream(root / "home" / "Music" / "song.mp3") << "ID3";
    std::ofstream(root / "home" / "editor.desktop") << "[Desktop Entry]\nType=Application\nExec=player %f\n";
    context.home = (root / "home").string();
    context.searchPath = (root / "bin").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string exec = in.ConsumeRandomLengthString(256);
    const std::string line = in.ConsumeRemainingBytesAsString();

    if (const auto argv = translateCommandLine(line, context)) {
        FUZZ_CHECK(!argv->empty() && !argv->front().empty());
        FUZZ_CHECK(!holdsNul(line));
        for (const auto& arg : *argv) FUZZ_CHECK(!holdsNul(arg));
    }
    if (const auto words = splitDesktopExec(exec)) {
        for (const auto& word : *words) FUZZ_CHECK(!holdsNul(word) || holdsNul(exec));
    }
    return 0;
}
