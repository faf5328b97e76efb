// SPDX-License-Identifier: GPL-3.0-or-later
// What is done with a text handed over on the command line or by a second copy.
#include "commandbox/BoxProblems.h"
#include "commandbox/CommandInterpreter.h"
#include "commandbox/LongFilename.h"
#include "commandbox/Vocabulary.h"
#include "core/BoxLayouts.h"
#include "core/LyricFolders.h"
#include "text/Utf8.h"

#include <filesystem>

namespace zephyr::commandbox {

namespace {
// Places of the text box and the OK button while lyrics are loaded (twips).
constexpr MoveBoxControlsEffect kLyricsLayout = kBoxControlsWithLyrics;
}  // namespace

Effects CommandInterpreter::handOver(std::string_view d, BoxState& box, const PlayerView& player) {
    Effects out;
    const std::string tail = text::lastChars(d, 4);
    if (isMediaEnding(tail)) {
        if (isOneOf(text::firstChars(d, 2), kWebPrefixes)) box.setLine(d);
        else if (isLocalPath(d)) {
            // A path that does not resolve is played as given: nothing plays,
            // and the player's title still says what was asked for.
            const std::string longName = longFileName(d, files_, home_);
            box.setLine(longName.empty() ? std::string(d) : longName);
        } else box.setLine("http://" + std::string(d));
        playLine(box, out);
        box.setLine("");
    } else if (tail == kLyricEnding) {
        handOverLyrics(d, box, player, out);
    } else {
        box.setLine(d);
        out.push_back(ShowWindowEffect{AppWindow::CommandBox});
    }
    return out;
}

void CommandInterpreter::handOverLyrics(std::string_view d, BoxState& box, const PlayerView& player, Effects& out) {
    if (player.playState != player::PlayState::Playing) {
        out.push_back(MessageEffect{translated(kLyricsNeedMusic), translated(kHintTitle)});
        return;
    }
    out.push_back(ClearLyricsEffect{false});
    box.lyricLine.clear();
    out.push_back(kLyricsLayout);

    // A lyric file that cannot be read loads nothing and earns no balloon.
    if (!isLocalPath(d)) return;
    const std::string lyrics = longFileName(d, files_, home_);
    if (lyrics.empty() || !files_.isReadableFile(lyrics)) {
        reportBoxProblem("lyric file cannot be read: " + std::string(d));
        return;
    }
    // A copy beside a song on this machine, under the song's name. A stream
    // has no folder to put it in, and the file itself needs no copy.
    std::string copyTo;
    std::string song = player.sourceUrl;
    if (song.substr(0, 2) == "~/") song = home_ + song.substr(1);
    const std::size_t songLength = text::charCount(song);
    if (!song.empty() && song.front() == '/' && songLength > 4) {
        copyTo = text::firstChars(song, songLength - 4) + std::string(kLyricEnding);
        if (copyTo == lyrics) copyTo.clear();
    }
    // A song in a folder we may not write to keeps its lyrics in the user's
    // own lyric folder, where the lookup finds them by the song's tags or name.
    std::string balloon = translated(kLyricsLoaded);
    if (!copyTo.empty() && !keptLyricsFolder_.empty() &&
        !files_.isWritableFolder(std::filesystem::path(copyTo).parent_path().string())) {
        auto name = taggedLyricFileName(player.artist, player.title);
        if (!name) name = songLyricFileName(song);
        if (name) {
            copyTo = (std::filesystem::path(keptLyricsFolder_) / *name).string();
            balloon += translated(kLyricsKeptAt) + copyTo;
        }
    }
    out.push_back(LoadLyricsFileEffect{lyrics, copyTo});
    out.push_back(BalloonEffect{translated(kHintTitle), balloon});
}

}  // namespace zephyr::commandbox
