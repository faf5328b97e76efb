// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Options.h"

#include "settings/Settings.h"
#include "settings/StoredNumbers.h"

namespace zephyr::settings {

namespace {
// These strings are the key names in the settings file itself, so changing one leaves the value
// stored under the old name unread.
constexpr std::string_view kProgramPath = "ZephyrPath";
constexpr std::string_view kPowerSaving = "electricity";
constexpr std::string_view kStayOnTop = "bTopMost";
constexpr std::string_view kMemoryTrim = "UpSpeed";
constexpr std::string_view kOpacity = "TM";
constexpr std::string_view kSkin = "Skin";
constexpr std::string_view kStartedBefore = "OneRun";
constexpr std::string_view kPlayerVolume = "PlayerVolume";
constexpr std::string_view kLyricsSong = "MusicPath";
// What "MusicPath" holds once the player window closed or the program left.
constexpr std::string_view kNoLyricsSong = "Close";

// Every getter and setter below goes through this pair, which keeps them all in the one section.
std::string read(std::string_view key) { return readSetting(kSection, key); }
void write(std::string_view key, std::string_view value) { writeSetting(kSection, key, value); }
}  // namespace

// The views point at string literals, so they stay valid after the call.
PlaceKeys Options::placeKeys(WindowPlace window) {
    switch (window) {
    case WindowPlace::CommandBox: return {"wl.top", "wl.left"};
    case WindowPlace::Player: return {"player.top", "player.left"};
    case WindowPlace::Lyrics: return {"LrcShow.top", "LrcShow.left"};
    // Ours: the playlist window came after the others.
    case WindowPlace::Playlist: return {"PlayList.top", "PlayList.left"};
    }
    // Reached only by a value outside the enum, such as a cast integer; it then shares the command
    // box's keys.
    return {"wl.top", "wl.left"};
}

// Each mode has a key of its own, so turning one on does not turn the other off; a caller that
// wants just one must write both.
std::string_view Options::playModeKey(player::PlayMode mode) {
    switch (mode) {
    case player::PlayMode::Loop: return "RPlay";
    case player::PlayMode::Shuffle: return "RndPlay";
    }
    return "RPlay";
}

// The coordinates are read and parsed separately, so one can be present while the other is
// nullopt.
StoredPlace Options::place(WindowPlace window) const {
    const auto keys = placeKeys(window);
    return {parseTwips(read(keys.top)), parseTwips(read(keys.left))};
}

// Two separate writes: for Player with 1500 and -300, "player.top" becomes 1500 first, then
// "player.left" becomes -300. Between them the file pairs the new top with the old left.
void Options::setPlace(WindowPlace window, long long topTwips, long long leftTwips) {
    const auto keys = placeKeys(window);
    write(keys.top, std::to_string(topTwips));
    write(keys.left, std::to_string(leftTwips));
}

std::string Options::programPath() const { return read(kProgramPath); }
void Options::setProgramPath(std::string_view folder) { write(kProgramPath, folder); }

bool Options::playMode(player::PlayMode mode) const { return isOn(read(playModeKey(mode))); }
void Options::setPlayMode(player::PlayMode mode, bool on) { write(playModeKey(mode), onOff(on)); }

bool Options::powerSaving() const { return isOn(read(kPowerSaving)); }
void Options::setPowerSaving(bool on) { write(kPowerSaving, onOff(on)); }
bool Options::stayOnTop() const { return isOn(read(kStayOnTop)); }
void Options::setStayOnTop(bool on) { write(kStayOnTop, onOff(on)); }
bool Options::memoryTrim() const { return isOn(read(kMemoryTrim)); }
void Options::setMemoryTrim(bool on) { write(kMemoryTrim, onOff(on)); }

std::string Options::opacity() const { return read(kOpacity); }
void Options::setOpacity(std::string_view value) { write(kOpacity, value); }

std::string Options::skin() const { return read(kSkin); }
void Options::setSkin(std::string_view name) { write(kSkin, name); }

// Any stored text counts, even "0". Ask before calling recordStart(), or the first start looks
// like a later one.
bool Options::startedBefore() const { return !read(kStartedBefore).empty(); }
void Options::recordStart() { write(kStartedBefore, "1"); }

std::optional<int> Options::playerVolume() const { return storedVolume(read(kPlayerVolume)); }
void Options::setPlayerVolume(int volume) { write(kPlayerVolume, std::to_string(volume)); }

std::string Options::lyricsSong() const { return read(kLyricsSong); }
void Options::setLyricsSong(std::string_view basePath) { write(kLyricsSong, basePath); }
// Overwrites the value instead of removing the key, so lyricsSong() then returns "Close", which
// differs from an ordinary song path.
void Options::forgetLyricsSong() { write(kLyricsSong, kNoLyricsSong); }

}  // namespace zephyr::settings
