// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/SkinCatalog.h"

#include "skin/SkinDoubles.h"

#include "skin/SkinFiles.h"
#include "text/Ascii.h"

#include <algorithm>

namespace zephyr::skin {

namespace fs = std::filesystem;

namespace {
// Reads skin folders into entries and works out where their tiles stand. listSkins first gathers
// folder names base by base, then sorts them and loads each through FolderSkinFiles, which
// searches the same bases. tilePlaces needs just a count and a width; its places follow the order
// of the entries, so place i belongs to entry i.
constexpr TilePlace kFirstTile{150, 150, 210, 990};
constexpr int kStep = 1080;
constexpr int kRow = 1300;
constexpr int kReach = 580;
}  // namespace

std::vector<SkinEntry> listSkins(const std::vector<fs::path>& bases) {
    std::vector<std::string> names;
    for (const fs::path& base : bases) {
        // Names are compared only with those of earlier bases, so two folders of one base that
        // differ just in case are both listed.
        const std::size_t earlier = names.size();
        std::error_code ec;
        // A base whose folder cannot be opened adds nothing; an error midway ends that base but
        // keeps the names already found.
        for (fs::directory_iterator it(skinsFolder(base), ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            // Kept apart from ec, so an entry whose type cannot be read is skipped without ending
            // the walk.
            std::error_code typeError;
            if (name.starts_with('.') || !it->is_directory(typeError)) continue;  // hidden entries are not listed
            // An earlier base's folder of this name is the one that loads.
            const auto shadowed = [&](const std::string& n) { return text::equalsIgnoringCase(n, name); };
            if (std::any_of(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(earlier), shadowed)) continue;
            names.push_back(std::move(name));
        }
    }
    // Plain byte order: ASCII capitals sort before small letters.
    std::sort(names.begin(), names.end());

    std::vector<SkinEntry> entries;
    // A tile picture it cannot pay for is missing, and the chooser draws a plain tile.
    PictureBudget allTiles(kChooserBudgetBytes);
    for (const std::string& name : names) {
        // Each skin gets a fresh tile budget that also draws on allTiles, so when the total runs
        // low the skins later in name order go without pictures.
        const FolderSkinFiles files(bases, name, PictureBudget(kTileBudgetBytes, &allTiles));
        if (!files.has("skin.ini")) continue;
        SkinEntry e;
        e.folder = name;
        e.title = files.description("AppTitle");
        e.tip = files.description("AppTip");
        e.appExe = files.description("AppExe");
        e.appUrl = files.description("AppUrl");
        e.normal = files.picture("Nor.bmp");
        e.hover = files.picture("Move.bmp");
        e.normal2x = doublePicture(files, e.normal, "Nor.bmp", e.brokenDoubles);
        e.hover2x = doublePicture(files, e.hover, "Move.bmp", e.brokenDoubles);
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<SkinEntry> listSkins(const fs::path& programFolder) {
    return listSkins(std::vector<fs::path>{programFolder});
}

std::vector<TilePlace> tilePlaces(std::size_t count, int areaWidthTwips) {
    std::vector<TilePlace> places;
    places.reserve(count);
    int row = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i == 0) {
            places.push_back(kFirstTile);
            continue;
        }
        const TilePlace& before = places.back();
        TilePlace tile{before.pictureLeft + kStep, kFirstTile.pictureTop + kRow * row, before.titleLeft + kStep,
                       kFirstTile.titleTop + kRow * row};
        // With a width of 6615 the sixth tile starts at 5550 and reaches 6130, which fits; the
        // seventh would start at 6630, so it goes to 150, 1450 with its title at 210, 2290.
        if (tile.pictureLeft + kReach > areaWidthTwips) {
            tile.pictureLeft = kFirstTile.pictureLeft;
            tile.pictureTop += kRow;
        }
        // Both tops were worked out from the old row, so each wrap adds kRow itself; row goes up
        // last, for the tiles that follow.
        if (tile.titleLeft + kReach > areaWidthTwips) {
            tile.titleLeft = kFirstTile.titleLeft;
            tile.titleTop += kRow;
            ++row;
        }
        places.push_back(tile);
    }
    return places;
}

}  // namespace zephyr::skin
