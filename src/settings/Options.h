// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every remembered setting by name and type. Nothing is kept here: each read
// asks the settings file (parsed again whenever it changed on disk) and each
// change is written at once, so the file stays the truth and two copies of the
// program never disagree for long.
#include "core/PlayState.h"

#include <optional>
#include <string>
#include <string_view>

namespace zephyr::settings {

// The windows whose place is remembered.
enum class WindowPlace { CommandBox, Player, Lyrics, Playlist };

// The two keys that keep a window's place, in twips.
struct PlaceKeys {
    std::string_view top;
    std::string_view left;
};

// A window's stored place in twips; each coordinate only when stored and a number.
struct StoredPlace {
    std::optional<long long> top;
    std::optional<long long> left;
};

class Options {
public:
    static PlaceKeys placeKeys(WindowPlace window);
    static std::string_view playModeKey(player::PlayMode mode);

    StoredPlace place(WindowPlace window) const;
    // Top first, then left, as decimal twips.
    void setPlace(WindowPlace window, long long topTwips, long long leftTwips);

    // The program folder, written at every start for other tools; never read back.
    std::string programPath() const;
    void setProgramPath(std::string_view folder);

    bool playMode(player::PlayMode mode) const;
    void setPlayMode(player::PlayMode mode, bool on);

    bool powerSaving() const;
    void setPowerSaving(bool on);
    bool stayOnTop() const;
    void setStayOnTop(bool on);
    bool memoryTrim() const;
    void setMemoryTrim(bool on);

    // The opacity as stored text; the opacity rule mends what it cannot use.
    std::string opacity() const;
    void setOpacity(std::string_view value);

    // The current skin folder's name; empty when none is stored.
    std::string skin() const;
    void setSkin(std::string_view name);

    // Whether a start has been recorded before; the first start records it.
    bool startedBefore() const;
    void recordStart();

    // 0 to 100 when stored as a number; otherwise the player keeps its own.
    std::optional<int> playerVolume() const;
    void setPlayerVolume(int volume);

    // The song (path without extension) whose lyrics were loaded last.
    std::string lyricsSong() const;
    void setLyricsSong(std::string_view basePath);
    // Makes the next song load its lyrics afresh, even the same one.
    void forgetLyricsSong();
};

}  // namespace zephyr::settings
