// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small tests on the text of a media address.
#include <span>
#include <string>
#include <string_view>

namespace zephyr::player {

// The scheme of "scheme://rest" in lower case, or "" when the text is no such address.
std::string urlScheme(std::string_view address);

// The schemes of the ordinary streaming and download addresses the player
// plays, in lower case ("file" included).
std::span<const std::string_view> playableSchemes();

// Whether an entry read from a list file may be handed to the engine: local
// paths and the ordinary streaming and download schemes. Other schemes (file
// descriptors, generated sources, engine-internal protocols) would let a list
// file change what the engine does, so they are refused.
bool isAllowedListEntry(std::string_view entry);

// The name an item goes by before its tags are read: the last part of its
// path without the extension, query and fragment ("/m/song.mp3" and
// "http://h/a/song.mp3?x" give "song"); a bare host names itself; an address
// whose path names nothing ("http://h/") is its own name. A scheme with
// nothing after it ("http://") names nothing: "".
std::string itemName(std::string_view address);

// "~/x" and "~" with $HOME put in (see text::expandHome); the path unchanged
// when HOME is not set.
std::string expandHome(std::string_view path);

}  // namespace zephyr::player
