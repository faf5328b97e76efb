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

// "~/x" and "~" with $HOME put in (see text::expandHome); the path unchanged
// when HOME is not set.
std::string expandHome(std::string_view path);

}  // namespace zephyr::player
