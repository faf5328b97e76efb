// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FindIgnoringCase.h"

#include "text/Ascii.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zephyr {

namespace fs = std::filesystem;

// Tests the name as spelled first and walks the folder only when that fails, so an exact hit costs
// no listing.
std::optional<fs::path> findIgnoringCase(const fs::path& folder, std::string_view name,
                                         const std::function<bool(const fs::path&)>& accept) {
    if (name.empty()) return std::nullopt;
    const auto taken = [&accept](const fs::path& path) {
        std::error_code ec;
        return accept ? accept(path) : fs::exists(path, ec);
    };
    const fs::path exact = folder / fs::path(std::string(name));
    if (taken(exact)) return exact;
    std::error_code ec;
    std::vector<fs::path> matches;
    // A folder that cannot be opened, or a failed step, ends the walk without throwing; matches
    // gathered so far still count.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (text::equalsIgnoringCase(it->path().filename().string(), name) && taken(it->path()))
            matches.push_back(it->path());
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified, so the smallest path wins: "Song.LRC" before "song.lrc".
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace zephyr
