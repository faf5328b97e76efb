// SPDX-License-Identifier: GPL-3.0-or-later
// The list readers (m3u/m3u8, wpl, asx): any bytes give entries that can be
// played and written to the working playlist, and that list reads back the same.
#include "FuzzCheck.h"
#include "player/MediaAddress.h"
#include "player/PlaylistFile.h"
#include "text/Utf8.h"

#include <cstdlib>

using namespace zephyr::player;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // "~/" entries become this; the machine's own home must not matter.
    setenv("HOME", "/home/listener", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr PlaylistKind kKinds[] = {PlaylistKind::M3u, PlaylistKind::Wpl, PlaylistKind::Asx};
    const PlaylistKind kind = kKinds[data[0] % 3];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const auto entries = parsePlaylist(bytes, kind, "/music/lists");
    std::string working;
    for (const auto& entry : entries) {
        FUZZ_CHECK(!entry.empty());
        FUZZ_CHECK(zephyr::text::isValidUtf8(entry));
        FUZZ_CHECK(entry.front() == '/' || !urlScheme(entry).empty());
        // Other control bytes and trailing blanks can be part of a file name;
        // these three can stand neither in one line nor in a C string.
        FUZZ_CHECK(entry.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
        working += entry + "\r\n";  // the working playlist's own format
    }
    FUZZ_CHECK(parsePlaylist(working, PlaylistKind::M3u, "/elsewhere") == entries);
    return 0;
}
