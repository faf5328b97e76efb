// SPDX-License-Identifier: GPL-3.0-or-later
// The typed-line interpreter: any line, in any mode or handed over by a second
// copy, is dealt with (no crash, no hang) and leaves the box's line empty.
#include "FuzzCheck.h"
#include "commandbox/CommandInterpreter.h"
#include "commandbox/Vocabulary.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <set>

using namespace zephyr::commandbox;

namespace {

// A program folder in memory: a few shortcuts and lists, changed by the
// interpreter's own folder creations and copies. Nothing touches the disk.
class MemoryFileSystem final : public FileSystem {
public:
    MemoryFileSystem() {
        for (const char* p :
             {"/opt/Zephyr", "/opt/Zephyr/lnk", "/opt/Zephyr/lnk/qq.lnk", "/opt/Zephyr/lnk/Music.desktop",
              "/opt/Zephyr/playlist", "/opt/Zephyr/playlist/playlist.m3u", "/opt/Zephyr/playlist/old.m3u", "/home/user",
              "/home/user/song.mp3", "/home/user/song.lrc"})
            paths_.insert(p);
    }
    bool exists(const std::string& path) const override { return paths_.count(path) != 0; }
    bool isReadableFile(const std::string& path) const override { return exists(path); }
    bool isWritableFolder(const std::string& path) const override { return exists(path); }
    bool createFolder(const std::string& path) override { return paths_.insert(path), true; }
    bool copyFile(const std::string& from, const std::string& to) override {
        if (!exists(from)) return false;
        paths_.insert(to);
        return true;
    }
    std::optional<std::vector<std::string>> entryNames(const std::string& folder) const override {
        if (!exists(folder)) return std::nullopt;
        std::vector<std::string> names;
        const std::string prefix = folder + "/";
        for (const auto& p : paths_)
            if (p.starts_with(prefix) && p.find('/', prefix.size()) == std::string::npos)
                names.push_back(p.substr(prefix.size()));
        return names;
    }

private:
    std::set<std::string> paths_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    MemoryFileSystem files;
    CommandInterpreter interpreter(files, "/opt/Zephyr", "/home/user");
    BoxState box;
    static const std::string_view kModes[] = {"", kRunModeCaption, kBaiduModeCaption, kGoogleModeCaption,
                                              kMusicModeCaption};
    // A few lines in a row, as a user types them: a mode may carry over.
    for (int round = 0; round < 4 && in.remaining_bytes() > 0; ++round) {
        const int choice = in.ConsumeIntegralInRange(0, 6);
        const std::string line = in.ConsumeRandomLengthString(300);
        if (choice == 6) {
            PlayerView player;
            player.playState = static_cast<zephyr::player::PlayState>(in.ConsumeIntegralInRange(0, 10));
            player.sourceUrl = in.ConsumeRandomLengthString(64);
            interpreter.handOver(line, box, player);
            continue;
        }
        if (choice > 0) box.modeCaption = std::string(kModes[choice - 1]);
        box.setLine(line);
        interpreter.confirm(box);
        FUZZ_CHECK(box.line().empty());
    }
    return 0;
}
