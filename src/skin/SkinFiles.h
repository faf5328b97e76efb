// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files a skin is loaded from: the pictures of the current skin's folder
// (<base>/skin/<name>/) and the shared overlays of skin/other/. Names are
// matched ignoring letter case, as the file system skins were made on did. An
// installed copy has two bases, the user's data folder before the program
// folder: the user's skin of a name wins, and each overlay comes from the first
// base that has it. Every picture is paid for from the loading's budget
// before it is decoded (PictureBudget.h); one it cannot pay for is missing.
#include "skin/PictureBudget.h"
#include "skin/image/Image.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::skin {

class SkinFiles {
public:
    virtual ~SkinFiles() = default;
    // A plain file of that name in the skin's folder.
    virtual bool has(std::string_view name) const = 0;
    // A bitmap of the skin's folder; none when missing or when it does not decode.
    virtual std::optional<Image> picture(std::string_view name) const = 0;
    // A PNG of the shared overlay folder; none when missing or when it does not decode.
    virtual std::optional<Image> overlay(std::string_view name) const = 0;
    // A value of the skin's skin.ini (section "Option"); empty when missing.
    virtual std::string description(std::string_view key) const = 0;
};

// program folder/skin, found ignoring case.
std::filesystem::path skinsFolder(const std::filesystem::path& programFolder);

class FolderSkinFiles final : public SkinFiles {
public:
    FolderSkinFiles(const std::vector<std::filesystem::path>& bases, std::string_view skinName,
                    PictureBudget budget = PictureBudget(kSkinBudgetBytes));
    FolderSkinFiles(const std::filesystem::path& programFolder, std::string_view skinName);

    bool has(std::string_view name) const override;
    std::optional<Image> picture(std::string_view name) const override;
    std::optional<Image> overlay(std::string_view name) const override;
    std::string description(std::string_view key) const override;

    // No skin picture is this large; anything bigger is not read at all.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

private:
    std::optional<std::filesystem::path> skinFile(std::string_view name) const;

    std::optional<std::filesystem::path> skinFolder_;
    std::vector<std::filesystem::path> otherFolders_;
    // Spent by reading, which the interface counts as looking.
    mutable PictureBudget budget_;
};

}  // namespace zephyr::skin
