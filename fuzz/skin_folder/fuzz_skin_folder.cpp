// SPDX-License-Identifier: GPL-3.0-or-later
// A skin folder of arbitrary files: each name a skin may hold gets bytes from
// the input (or is left out). Loading it into every window and listing it for
// the chooser never crashes, and what loads is whole and within a skin's bounds.
#include "FuzzCheck.h"
#include "skin/PictureBudget.h"
#include "skin/SkinCatalog.h"
#include "skin/SkinLoading.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zephyr::skin;

namespace {

// The order is part of the input format: put() consumes the input name by name, so moving or
// inserting a name changes what saved inputs mean. BKG.BMP beside bkg.bmp gives two separate files
// where the file system tells case apart.
const char* const kSkinFiles[] = {"bkg.bmp",    "Zephyr.bmp",    "_.bmp",     "_down.bmp", "_move.bmp",
                                  "x.bmp",      "xdown.bmp",     "xmove.bmp", "=.bmp",     "=down.bmp",
                                  "=move.bmp",  "Nor.bmp",       "Move.bmp",  "skin.ini",  "BKG.BMP",
                                  "bkg@2x.bmp", "Zephyr@2x.bmp", "_@2x.bmp",  "X@2X.BMP",  "=move@2x.bmp"};
const char* const kOtherFiles[] = {"title.png", "LrcShow.png", "title@2x.png", "LrcShow@2x.png"};

// The process id keeps fuzzers running side by side out of each other's folder, since each input
// wipes it.
const fs::path& program() {
    static const fs::path folder = fs::temp_directory_path() / ("zephyr-fuzz-skin-" + std::to_string(::getpid()));
    return folder;
}

// A picture that is absent passes, as any file may be left out or unreadable; the `complete`
// checks below say which ones must be there.
void checkWhole(const std::optional<Image>& image) {
    if (!image) return;
    FUZZ_CHECK(image->width <= kMaxSkinPictureSide && image->height <= kMaxSkinPictureSide);
    FUZZ_CHECK(image->pixels.size() ==
               static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::error_code ec;
    // Files left by the previous input would otherwise show up in this one, and a crash could not
    // be repeated from its input alone.
    fs::remove_all(program(), ec);
    const fs::path skin = program() / "skin" / "s";
    const fs::path other = program() / "skin" / "other";
    fs::create_directories(skin);
    fs::create_directories(other);
    // One bool decides whether the file exists; a skipped file uses up nothing more. Once the
    // input runs out, ConsumeBool gives false, so an empty input writes no files and a short one
    // leaves out the later names.
    const auto put = [&](const fs::path& file) {
        if (!in.ConsumeBool()) return;
        const std::string bytes = in.ConsumeRandomLengthString(16384);
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before loading starts. An empty string still makes an empty file.
        std::ofstream(file, std::ios::binary) << bytes;
    };
    for (const char* name : kSkinFiles) put(skin / name);
    for (const char* name : kOtherFiles) put(other / name);

    for (auto window : {LayoutWindow::CommandBox, LayoutWindow::Player, LayoutWindow::Lyrics}) {
        const SkinLook look = loadSkin(window, FolderSkinFiles(program(), "s"), Doubles::Load);
        checkWhole(look.background);
        checkWhole(look.doubles.background);
        for (const DoubleButton* b : {&look.doubles.mini, &look.doubles.close, &look.doubles.max}) {
            checkWhole(b->normal);
            checkWhole(b->pressed);
            checkWhole(b->hover);
        }
        for (const ButtonLook* b : {&look.mini, &look.close, &look.max}) {
            checkWhole(b->normal);
            checkWhole(b->pressed);
            checkWhole(b->hover);
        }
        // Loading only ends once every picture it needs is in.
        if (look.complete) FUZZ_CHECK(look.background && look.mini.hover && look.close.hover);
        // A max button's hover picture is demanded only of a framed player; other windows and
        // layouts may be complete without it.
        if (look.complete && window == LayoutWindow::Player && look.layout == zephyr::skin::LayoutKind::Framed)
            FUZZ_CHECK(look.max.hover.has_value());
    }
    for (const SkinEntry& entry : listSkins(program())) {
        checkWhole(entry.normal);
        checkWhole(entry.hover);
    }
    return 0;
}
