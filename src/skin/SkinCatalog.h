// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skins on offer in the chooser: every folder of the skins folders that
// holds a "skin.ini", in name order, with its description and tile pictures,
// and where each tile stands. Over several bases (the user's first) a name is
// listed once, from the first base that has it in any letter case, as the
// skin loads. Tile pictures are decoded within the chooser's budget
// (PictureBudget.h); one over it is missing, as a missing file is.
#include "skin/image/Image.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zephyr::skin {

struct SkinEntry {
    std::string folder;           // the folder the entry was read from
    std::string title;            // "AppTitle"
    std::string tip;              // "AppTip"
    std::string appExe;           // "AppExe": the skin name that choosing the tile makes current
    std::string appUrl;           // "AppUrl": kept, unused
    std::optional<Image> normal;  // "Nor.bmp"
    std::optional<Image> hover;   // "Move.bmp"
    // Their double-size twins ("Nor@2x.bmp", "Move@2x.bmp") for scaled screens,
    // and the names of twins present but unusable.
    std::optional<Image> normal2x;
    std::optional<Image> hover2x;
    std::vector<std::string> brokenDoubles;
};

std::vector<SkinEntry> listSkins(const std::vector<std::filesystem::path>& bases);
std::vector<SkinEntry> listSkins(const std::filesystem::path& programFolder);

// A tile's picture (60 x 77 pixels) and the title under it, in twips from the
// tile area's top-left corner.
struct TilePlace {
    int pictureLeft;
    int pictureTop;
    int titleLeft;
    int titleTop;
    friend bool operator==(const TilePlace&, const TilePlace&) = default;
};

inline constexpr int kTilePictureWidth = 900;
inline constexpr int kTilePictureHeight = 1155;
inline constexpr int kTileTitleWidth = 795;
inline constexpr int kTileTitleHeight = 255;

// The first `count` tiles, 1080 twips apart, a new row 1300 twips lower when a
// tile would reach past the area's width.
std::vector<TilePlace> tilePlaces(std::size_t count, int areaWidthTwips);

}  // namespace zephyr::skin
