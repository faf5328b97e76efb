// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lyrics of the playing song, kept in time. While the player window exists
// three clocks run: a half-second one that looks for the lyric file in a
// song's first seconds, a ten-second one that looks again while music plays,
// and a fifth-of-a-second matcher that shows the line of the playing second in
// the box's lyric line and in the lyrics window with its neighbours. A seek
// shows at once the line that belongs to the new place.
#include "core/Effects.h"
#include "lyrics/LyricMatcher.h"
#include "lyrics/ui/LyricCopier.h"
#include "lyrics/ui/LyricsWindow.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace zephyr::player {
class MediaPlayer;
}
namespace zephyr::settings {
class Options;
}

namespace zephyr::lyrics {

class LyricFileProbe;

namespace ui {

class LyricsFollower : public QObject {
    Q_OBJECT
public:
    using EffectRunner = std::function<void(const Effects&)>;
    // home stands for "~" in a song's address; runEffects moves the box's controls.
    LyricsFollower(player::MediaPlayer& player, settings::Options& options, LyricsWindowHolder& windows,
                   const LyricFileProbe& files, std::string home, EffectRunner runEffects, QObject* parent = nullptr);

    // The user's own lyric folders, tried in order when none lies beside the song.
    void setUserLyricFolders(std::vector<std::string> folders) { userFolders_ = std::move(folders); }

    // The player window came (the clocks run) or went (the lines and the clocks go).
    void setPlayerWindowOpen(bool open);

    // One tick of each clock.
    void startTick();
    void playingCheck();
    void matchTick();

    // Finds and loads the playing song's lyric file.
    void lookUp();
    // Empties the lyric lines and the box's lyric line; with noLyricsState
    // (another item was opened) the displays also say there are none and the
    // song whose lines were loaded is forgotten.
    void clear(bool noLyricsState);
    // The displays say there are no lyrics and the matcher stops; the lines stay.
    void showNoLyrics();
    // Loads a lyric file handed over for the playing song and starts the
    // matcher. Only when it loaded as lyrics (read to its end, within the size
    // limit, some lines) and `copyTo` is given, its bytes are copied there
    // (LyricCopier); a file refused as lyrics never replaces the song's own.
    void loadFile(const std::string& path, const std::string& copyTo = {});
    // The place in the song jumped to `seconds`: while lyrics are matched, the
    // line that belongs there shows at once, not only when the next tag's
    // second comes up.
    void seeked(double seconds);

    bool matching() const { return matcher_.isActive(); }
    const LyricSheet& sheet() const { return sheet_; }
    LyricCopier& copier() { return copier_; }

signals:
    // The box's lyric line shows this.
    void boxLyricLine(const std::string& text);

private:
    void load(const std::string& path);
    void take(std::vector<std::string> lines, const std::string& path);
    void show(const ShownLines& shown);

    player::MediaPlayer& player_;
    settings::Options& options_;
    LyricsWindowHolder& windows_;
    const LyricFileProbe& files_;
    std::string home_;
    std::vector<std::string> userFolders_;
    EffectRunner runEffects_;
    LyricSheet sheet_;
    std::string lastShown_;  // for the debug line that says when the shown line changes
    QTimer matcher_;
    QTimer startClock_;
    QTimer playingClock_;
    LyricCopier copier_;
};

}  // namespace ui
}  // namespace zephyr::lyrics
