// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/SkinFiles.h"

#include "core/FindIgnoringCase.h"
#include "settings/AtomicFile.h"
#include "settings/Settings.h"
#include "skin/image/BmpReader.h"
#include "skin/image/PngDecoder.h"
#include "text/Ascii.h"

#include <vector>

namespace zephyr::skin {

namespace fs = std::filesystem;

// When no folder matches, the result is still a path, which need not exist.
fs::path skinsFolder(const fs::path& programFolder) {
    return findIgnoringCase(programFolder, "skin").value_or(programFolder / "skin");
}

// A rejected name leaves `skinFolder_` empty, so has(), picture() and description() find nothing,
// while overlays still work.
FolderSkinFiles::FolderSkinFiles(const std::vector<fs::path>& bases, std::string_view skinName, PictureBudget budget)
    : budget_(budget) {
    // A name that leaves the skins folder is no skin.
    const bool plainName =
        !skinName.empty() && skinName != "." && skinName != ".." && skinName.find('/') == std::string_view::npos;
    for (const fs::path& base : bases) {
        const fs::path skins = skinsFolder(base);
        // Set once, by the first base that has the skin. Folders are not merged: a picture missing
        // from the user's copy is not sought in the program's.
        if (plainName && !skinFolder_) skinFolder_ = findIgnoringCase(skins, skinName);
        // Collected from every base, in order, because overlay() searches them one by one.
        if (auto other = findIgnoringCase(skins, "other")) otherFolders_.push_back(std::move(*other));
    }
}

FolderSkinFiles::FolderSkinFiles(const fs::path& programFolder, std::string_view skinName)
    : FolderSkinFiles(std::vector<fs::path>{programFolder}, skinName) {}

// The single lookup behind has(), picture() and description(), so all three agree on what counts
// as present.
std::optional<fs::path> FolderSkinFiles::skinFile(std::string_view name) const {
    if (!skinFolder_) return std::nullopt;
    auto path = findIgnoringCase(*skinFolder_, name);
    std::error_code ec;
    // With `ec` a file system error does not throw; it reads as "not a regular file", as a folder
    // of that name does.
    if (!path || !fs::is_regular_file(*path, ec)) return std::nullopt;
    return path;
}

bool FolderSkinFiles::has(std::string_view name) const { return skinFile(name).has_value(); }

std::optional<Image> FolderSkinFiles::picture(std::string_view name) const {
    const auto path = skinFile(name);
    if (!path) return std::nullopt;
    const auto bytes = settings::readWholeFile(*path, kMaxFileBytes);
    // Paid for before decoding, and spent even when decoding then fails.
    return bytes ? readBmp(*bytes, budget_) : std::nullopt;
}

std::optional<Image> FolderSkinFiles::overlay(std::string_view name) const {
    // The first folder holding the name decides. If its file cannot be read, paid for or decoded,
    // the result is none and later bases are not tried.
    for (const fs::path& other : otherFolders_) {
        const auto path = findIgnoringCase(other, name);
        if (!path) continue;
        const auto bytes = settings::readWholeFile(*path, kMaxFileBytes);
        const auto size = bytes ? pngSize(*bytes) : std::nullopt;
        // A failed read leaves `size` empty too, so `bytes` holds a value once this line is
        // passed. take() must come before decodePng(), which makes the pixels.
        if (!size || !budget_.take(*size)) return std::nullopt;
        return decodePng(*bytes);
    }
    return std::nullopt;
}

// A missing skin.ini gives the same empty string as a missing key, so callers cannot tell the two
// apart.
std::string FolderSkinFiles::description(std::string_view key) const {
    const auto path = skinFile("skin.ini");
    return path ? settings::readProfileValue(*path, settings::kSection, key) : std::string();
}

}  // namespace zephyr::skin
