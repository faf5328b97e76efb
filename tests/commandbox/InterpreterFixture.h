// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program folder in a scratch directory, the real file system and a box.
#include "commandbox/CommandInterpreter.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zephyr {

// Gives the interpreter tests their common ground: readable printing of effects, short builders
// for the expected ones, and a fixture with a real file system under a scratch folder. A test sets
// up files through dir, calls confirm or the interpreter directly, and compares the returned
// Effects with a builder's result. The box keeps its state between calls within one test, while
// GoogleTest makes a new fixture for each test.
inline std::ostream& operator<<(std::ostream& os, const Effect& e) {
    struct {
        std::ostream& os;
        // Enum values are printed as their numbers, since a scoped enum has no stream output of
        // its own.
        void operator()(const OpenPathEffect& x) { os << "open-path(" << x.path << ", " << int(x.style) << ")"; }
        void operator()(const OpenHelpEffect& x) { os << "open-help(" << x.path << ")"; }
        void operator()(const RegisterComponentEffect& x) { os << "register(" << x.path << ")"; }
        void operator()(const OpenConsoleFileEffect& x) { os << "console(" << x.path << ")"; }
        void operator()(const RunCommandLineEffect& x) { os << "run(" << x.commandLine << ", " << int(x.style) << ")"; }
        void operator()(const OpenWebEffect& x) { os << "open-web(" << x.address << ")"; }
        void operator()(const MessageEffect& x) { os << "message(" << x.text << ", " << x.title << ")"; }
        void operator()(const ShowWindowEffect& x) { os << "show(" << int(x.window) << ")"; }
        void operator()(const ClearLyricsEffect& x) { os << "clear-lyrics(" << x.noLyricsState << ")"; }
        void operator()(const ApplyOpacityEffect& x) { os << "opacity(" << int(x.window) << ", " << x.value << ")"; }
        void operator()(const SetPlayerUrlEffect& x) { os << "url(" << x.address << ")"; }
        void operator()(const LoadLyricsFileEffect& x) {
            os << "load-lyrics(" << x.path << ", copy to " << x.copyTo << ")";
        }
        void operator()(const MoveBoxControlsEffect& x) {
            os << "move(" << x.textLeft << "," << x.textTop << "," << x.buttonLeft << "," << x.buttonTop << ")";
        }
        void operator()(const BalloonEffect& x) { os << "balloon(" << x.title << ", " << x.text << ")"; }
        void operator()(const SetClipboardEffect& x) { os << "clipboard(" << x.text << ")"; }
        void operator()(const LaunchApplicationEffect& x) { os << "application(" << x.desktopFile << ")"; }
    } print{os};
    // std::visit needs an overload for every kind of effect, so a new kind without one above stops
    // the build.
    std::visit(print, e);
    return os;
}
// GoogleTest looks for PrintTo when it reports a value, so a failed comparison shows "url(...)"
// instead of raw bytes.
inline void PrintTo(const Effect& e, std::ostream* os) { *os << e; }

}  // namespace zephyr

namespace zephyr::test {

// What playLine does for an address.
inline Effects playEffects(const std::string& address) {
    // The order is part of the expectation, because comparing two Effects compares them element by
    // element: show the player, clear the lyrics, then set the address.
    return {ShowWindowEffect{AppWindow::Player}, ClearLyricsEffect{true}, SetPlayerUrlEffect{address}};
}
inline Effects openWeb(const std::string& address) { return {OpenWebEffect{address}}; }
inline Effects openPath(const std::string& path) { return {OpenPathEffect{path, WindowStyle::Normal}}; }
inline Effects registerComponent(const std::string& path) { return {RegisterComponentEffect{path}}; }
inline Effects openConsoleFile(const std::string& path) { return {OpenConsoleFileEffect{path}}; }
inline Effects runLine(const std::string& line) { return {RunCommandLineEffect{line, WindowStyle::Normal}}; }

// Members are built in the order they are declared, and that order matters here: program() and
// home() read dir, and the interpreter is handed files, so both must stand before it.
class InterpreterFixture : public ::testing::Test {
protected:
    // These accessors just form paths; a test that needs a file or folder there has to write it
    // through dir.
    std::string program() const { return (dir / "Zephyr").string(); }
    std::string lnk() const { return program() + "/lnk"; }
    std::string playlists() const { return program() + "/playlist"; }
    std::string home() const { return (dir / "home").string(); }

    // Confirms a line in a mode ("" for none).
    Effects confirm(const std::string& line, const std::string& mode = "") {
        // The mode is set on each call, so one left over from an earlier line cannot affect this
        // one. Fields such as lyricLine are left alone, and tests can fill them beforehand.
        box.modeCaption = mode;
        box.setLine(line);
        return interpreter.confirm(box);
    }

    ScratchDir dir;
    commandbox::RealFileSystem files;
    commandbox::CommandInterpreter interpreter{files, program(), home()};
    commandbox::BoxState box;
};

}  // namespace zephyr::test
