// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop entry in the shortcut folder, whatever its bytes: it is read whole
// or refused, its values are single lines, and opening it either names one
// program with arguments that can be passed (no NUL bytes) or runs nothing.
// Taken as a path, the bytes written into an autostart entry read back as
// that one path.
#include "FuzzCheck.h"
#include "core/process/DesktopEntry.h"
#include "core/process/LaunchArgv.h"
#include "tray/LoginStart.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zephyr::process;

namespace {

CommandLineContext context;
fs::path scratch;
// Small, so the fuzzer reaches the limit often.
constexpr std::size_t kLimit = 512;

void removeScratch() {
    std::error_code ec;
    fs::remove_all(scratch, ec);
}

bool holdsNul(std::string_view s) { return s.find('\0') != s.npos; }

}  // namespace

// A scratch home with a program on the search path. Nothing is ever started.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/zephyr-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    scratch = pattern;
    std::atexit(removeScratch);
    fs::create_directories(scratch / "bin");
    fs::create_directories(scratch / "lnk");
    for (const char* name : {"xdg-open", "player"}) {
        std::ofstream(scratch / "bin" / name) << "#!/bin/sh\n";
        fs::permissions(scratch / "bin" / name, fs::perms::owner_all);
    }
    context.home = scratch.string();
    context.searchPath = (scratch / "bin").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"Type", "Exec", "URL"}) {
        const std::string value = desktopEntryValue(text, key);
        FUZZ_CHECK(value.find('\n') == std::string::npos);
        FUZZ_CHECK(value.size() <= text.size());
    }
    (void)isDesktopEntry(text);
    (void)zephyr::tray::entryStartsProgram(text, "/opt/Zephyr/Zephyr");
    if (!text.empty() && !holdsNul(text))
        FUZZ_CHECK(zephyr::tray::entryStartsProgram(zephyr::tray::loginStartEntryText(text), text));

    const fs::path entry = scratch / "lnk" / "entry.desktop";
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << text;
    const ShortcutText read = readShortcutFile(entry, kLimit);
    if (size > kLimit) FUZZ_CHECK(!read.text && !read.refusal.empty());
    else FUZZ_CHECK(read.text && *read.text == text);

    // The full limit applies here; whatever the entry says, no NUL reaches a program.
    if (const auto argv = openPathArgv((scratch / "lnk" / "entry").string(), context)) {
        FUZZ_CHECK(!argv->empty() && !argv->front().empty());
        for (const auto& arg : *argv) FUZZ_CHECK(!holdsNul(arg));
    }
    return 0;
}
