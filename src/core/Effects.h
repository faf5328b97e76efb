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

// Show the player window and play an address.
struct PlayEffect {
    std::string address;
    bool operator==(const PlayEffect&) const = default;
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

using Effect = std::variant<RunEffect, OpenWebEffect, PlayEffect, MessageEffect, CopyFileEffect, ShowWindowEffect>;
using Effects = std::vector<Effect>;

}  // namespace zephyr
