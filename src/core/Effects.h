// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program's rules ask the desktop to do. The rules return these; the
// window layer carries them out in order.
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace zephyr {

enum class WindowStyle { Normal, Minimised, Maximised };

// Open a path (a file, a folder, an address) with the desktop's handler for it.
// A local path that is not there may name a shortcut beside it, under the same
// name with a shortcut ending; the shortcut is opened then.
struct OpenPathEffect {
    std::string path;
    WindowStyle style = WindowStyle::Normal;
    bool operator==(const OpenPathEffect&) const = default;
};

// Open the help text file in the desktop's editor.
struct OpenHelpEffect {
    std::string path;
    bool operator==(const OpenHelpEffect&) const = default;
};

// Register a component (.ocx, .dll) with the Windows loader, minimised.
struct RegisterComponentEffect {
    std::string path;
    bool operator==(const RegisterComponentEffect&) const = default;
};

// Open a console file (.msc) in the Windows console.
struct OpenConsoleFileEffect {
    std::string path;
    bool operator==(const OpenConsoleFileEffect&) const = default;
};

// Start a command line as the user or a browser's registered command wrote it.
struct RunCommandLineEffect {
    std::string commandLine;
    WindowStyle style = WindowStyle::Normal;
    bool operator==(const RunCommandLineEffect&) const = default;
};

// Start one of the program's own executables by its path, with no arguments.
struct StartProgramEffect {
    std::string path;
    bool operator==(const StartProgramEffect&) const = default;
};

// The effects that start a process, without waiting for it.
using LaunchEffect = std::variant<OpenPathEffect, OpenHelpEffect, RegisterComponentEffect, OpenConsoleFileEffect,
                                  RunCommandLineEffect, StartProgramEffect>;

template <typename T, typename Variant>
struct IsAlternativeOf : std::false_type {};
template <typename T, typename... Ts>
struct IsAlternativeOf<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};

// True for the effects a process launcher carries out.
template <typename T>
inline constexpr bool isLaunchEffect = IsAlternativeOf<T, LaunchEffect>::value;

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

enum class AppWindow { CommandBox, Player, Lyrics, Playlist };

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
// matcher on. With copyTo, a file that loaded as lyrics is also copied there,
// replacing the file of that name; one refused as lyrics is not.
struct LoadLyricsFileEffect {
    std::string path;
    std::string copyTo{};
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

using Effect =
    std::variant<OpenPathEffect, OpenHelpEffect, RegisterComponentEffect, OpenConsoleFileEffect, RunCommandLineEffect,
                 OpenWebEffect, MessageEffect, ShowWindowEffect, ClearLyricsEffect, ApplyOpacityEffect,
                 SetPlayerUrlEffect, LoadLyricsFileEffect, MoveBoxControlsEffect, BalloonEffect, SetClipboardEffect>;
using Effects = std::vector<Effect>;

}  // namespace zephyr
