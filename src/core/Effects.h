#pragma once
// What the program's rules ask the desktop to do. The rules return these; the
// window layer carries them out in order.
#include <string>
#include <variant>
#include <vector>

namespace zephyr {

enum class WindowStyle { Normal, Minimised, Maximised };

// Start a process from a command line, without waiting for it.
struct RunEffect {
    std::string commandLine;
    WindowStyle style = WindowStyle::Normal;
    bool operator==(const RunEffect&) const = default;
};

// Open an address in the user's browser by the browser rule.
struct OpenWebEffect {
    std::string address;
    bool operator==(const OpenWebEffect&) const = default;
};

// A modal information message with an OK button.
struct MessageEffect {
    std::string text;
    std::string title;
    bool operator==(const MessageEffect&) const = default;
};

// Copy a file, replacing the target.
struct CopyFileEffect {
    std::string from;
    std::string to;
    bool operator==(const CopyFileEffect&) const = default;
};

enum class AppWindow { CommandBox, Player, Lyrics };

// Show a window in its normal state.
struct ShowWindowEffect {
    AppWindow window;
    bool operator==(const ShowWindowEffect&) const = default;
};

// Empty the player's lyric list; with noLyricsState, also put the lyrics
// display into its no-lyrics state.
struct ClearLyricsEffect {
    bool noLyricsState = true;
    bool operator==(const ClearLyricsEffect&) const = default;
};

// Apply the opacity value (0..255 as typed text) to a window; the command box
// also stores it in the settings.
struct ApplyOpacityEffect {
    AppWindow window;
    std::string value;
    bool operator==(const ApplyOpacityEffect&) const = default;
};

// Set the player's address without showing its window; it starts playing.
struct SetPlayerUrlEffect {
    std::string address;
    bool operator==(const SetPlayerUrlEffect&) const = default;
};

// Load a lyric file's lines into the player's lyric list and switch the lyric
// matcher on.
struct LoadLyricsFileEffect {
    std::string path;
    bool operator==(const LoadLyricsFileEffect&) const = default;
};

// Move the box's text box and OK button (places in twips) and redraw the box.
struct MoveBoxControlsEffect {
    int textLeft = 0;
    int textTop = 0;
    int buttonLeft = 0;
    int buttonTop = 0;
    bool operator==(const MoveBoxControlsEffect&) const = default;
};

// A balloon with the information icon on the tray icon.
struct BalloonEffect {
    std::string title;
    std::string text;
    bool operator==(const BalloonEffect&) const = default;
};

// Clear the clipboard and put text on it.
struct SetClipboardEffect {
    std::string text;
    bool operator==(const SetClipboardEffect&) const = default;
};

using Effect = std::variant<RunEffect, OpenWebEffect, MessageEffect, CopyFileEffect, ShowWindowEffect,
                            ClearLyricsEffect, ApplyOpacityEffect, SetPlayerUrlEffect, LoadLyricsFileEffect,
                            MoveBoxControlsEffect, BalloonEffect, SetClipboardEffect>;
using Effects = std::vector<Effect>;

}  // namespace zephyr
