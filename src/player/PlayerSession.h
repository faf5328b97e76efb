// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player as the rest of the program uses it. It stands between the media
// engine and the windows, menus and desktop controls: it brings back and
// stores the volume and the play modes, switches the modes, and holds the
// rules of the transport controls, so that the command box, the lyrics window,
// the transport bar and the desktop media controls all act through it. Where
// they act differently on purpose, each way has a function of its own here.
// Windows, menu marks and the bus follow its signals and the engine's.
#include "core/PlayState.h"

#include <QObject>
#include <QString>
#include <string>
#include <string_view>

namespace zephyr::settings {
class Options;
}

namespace zephyr::player {

class MediaPlayer;

class PlayerSession : public QObject {
    Q_OBJECT
public:
    PlayerSession(MediaPlayer& engine, settings::Options& options, QObject* parent = nullptr);

    // For reading what plays, and for what only a window does (its video output).
    MediaPlayer& engine() const { return engine_; }

    // The stored volume, when one is stored, and each stored play mode that is
    // on reach the engine; each mode turned on is announced.
    void restore();
    // The engine's volume goes to the settings.
    void storeVolume();
    // The player window went: the volume is stored and playback stops with it;
    // the next window starts with a fresh title line.
    void playerWindowGone();

    // ---- play modes ----
    bool mode(PlayMode mode) const;
    // A mode item: the mode turns to the opposite of what it is and is stored.
    void toggleMode(PlayMode mode);
    // A mode asked for from outside the menu: toggled when it is not `on` already.
    void setMode(PlayMode mode, bool on);

    // Opens a file, stream or list and plays it; aboutToOpen goes first.
    void open(std::string_view address);

    // ---- the working playlist, changed in the playlist window ----
    // Its file, which the engine plays when its address is this path.
    void setWorkingPlaylist(std::string path) { workingPlaylist_ = std::move(path); }
    bool playsWorkingList() const;
    // Plays one entry of the working playlist, opening the list first when
    // something else plays.
    void playWorkingEntry(const std::string& path);
    // The file changed: while the engine plays the list, the same change
    // reaches it, and the entry that plays goes on playing.
    void workingEntryAppended(const std::string& path);
    void workingEntryRemoved(std::size_t index, const std::string& path);
    void workingEntryMoved(std::size_t from, std::size_t to);

    // What the player window's title line shows: "Music Player" until an item
    // opened, then its "Author - title"; an address that did not open shows its name.
    const QString& titleLine() const { return titleLine_; }

    // ---- the transport controls ----
    // Ctrl+P in the command box and the lyrics window.
    void keyPlayPause();
    // The transport bar's play/pause button.
    void buttonPlayPause();
    // The desktop media controls: each acts only with an item open, so that
    // asking to play nothing does not load the engine.
    void busPlayPause();
    void busPlay();
    void busPause();
    void busStop();
    void busNext();
    void busPrevious();
    // The keys and the transport bar.
    void stop();
    void next();
    void previous();
    // Ctrl+Up and Ctrl+Down: the volume moves by ten, within 0..100.
    void volumeUp();
    void volumeDown();
    void setVolume(int volume);
    void toggleMute();
    void setMuted(bool on);

signals:
    // An address is about to be opened (the player window is made for it).
    void aboutToOpen();
    void modeChanged(zephyr::player::PlayMode mode, bool on);
    void volumeChanged(int volume);
    void titleLineChanged(const QString& title);

private:
    // Whether the engine has an item (or list) to act on.
    bool isOpen() const;
    void followMedia();
    void setTitleLine(const QString& title);

    MediaPlayer& engine_;
    settings::Options& options_;
    QString titleLine_;
    std::string workingPlaylist_;
};

}  // namespace zephyr::player
