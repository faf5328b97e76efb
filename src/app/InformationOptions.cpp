// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InformationOptions.h"

#include <QtGlobal>
#include <cstdio>
#include <string_view>

#if !defined(ZEPHYR_VERSION) || !defined(ZEPHYR_LIBMPV_VERSION)
#error "ZEPHYR_VERSION and ZEPHYR_LIBMPV_VERSION (the libmpv the engine module is built with) come from the build"
#endif

namespace zephyr::app {

namespace {

// Answers the two information options on standard output. answerInformationOption() compares the
// sole argument with the known spellings, prints the usage text below or the version lines, and
// returns an exit status. Any other command line gives nullopt and prints nothing, so the caller
// goes on with its normal start.
constexpr std::string_view kUsage =
    R"(Usage: Zephyr [PATH-OR-ADDRESS]
       Zephyr --help | --version

Zephyr keeps a command box and a tray icon on the desktop. Its one argument is a
path or address, handed to the copy already running (or to this one when none
runs): a song, playlist or web stream plays, an LRC lyric file is loaded while
music plays, anything else appears in the box's line. Several words are joined
into one path.

Options (only as the sole argument):
  -h, --help       show this text and exit
  -V, --version    show the versions of Zephyr, Qt and libmpv and exit

Environment:
  windir            the settings file is $windir/Zephyr.dat when set
  XDG_CONFIG_HOME   otherwise the settings file is $XDG_CONFIG_HOME/Zephyr.dat
                    (~/.config/Zephyr.dat)
  XDG_DATA_HOME     an installed copy keeps lnk/, playlist/ and the user's
                    skins in $XDG_DATA_HOME/Zephyr (~/.local/share/Zephyr)
  XDG_RUNTIME_DIR   the socket that reaches the running copy, the notes' icon
  XDG_STATE_HOME    the box's input history is $XDG_STATE_HOME/Zephyr/history
                    (~/.local/state/Zephyr/history)
  XDG_CONFIG_DIRS, XDG_DATA_DIRS, XDG_CURRENT_DESKTOP
                    where the desktop's default web browser entry is found;
                    the applications the box lists (XDG_DATA_HOME too)
  XDG_SESSION_TYPE  with WAYLAND_DISPLAY, tells a Wayland session
  BLUEBIRD_NEWS_URL the page the news window Bluebird loads, when set
  QT_*              read by Qt (QT_QPA_PLATFORM, QT_LOGGING_RULES, ...)

Files:
  Zephyr.dat        the settings (see windir and XDG_CONFIG_HOME above)
  lnk/, playlist/   shortcuts and named playlists, beside a portable copy or
                    in $XDG_DATA_HOME/Zephyr for an installed one
  skin/             the skins; skin/other/ holds Help.txt and Bluebird
)";

// The whole argument has to match, so "--help" counts but "--helpme" does not. The argument must
// not be null, since string_view reads it up to its terminator.
bool is(const char* argument, std::string_view a, std::string_view b) {
    const std::string_view given(argument);
    return given == a || given == b;
}

}  // namespace

std::optional<int> answerInformationOption(int argc, const char* const* argv) {
    // argc counts the program's own name, so 2 means exactly one argument. "Zephyr --help me" has
    // an argc of 3 and is left to the normal start as text.
    if (argc != 2) return std::nullopt;
    if (is(argv[1], "--help", "-h")) {
        std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    } else if (is(argv[1], "--version", "-V")) {
        // libmpv's version is the one the engine module was built against: asking
        // the library itself would load it (and its 200 libraries) for one line.
        std::printf("Zephyr %s\nQt %s (built with %s)\nlibmpv %s (client API, at build time)\n", ZEPHYR_VERSION,
                    qVersion(), QT_VERSION_STR, ZEPHYR_LIBMPV_VERSION);
    } else {
        return std::nullopt;
    }
    // Output is buffered, so a full disk or closed pipe may show only at the flush, after the
    // write itself seemed to succeed. ferror() also catches a failure from before the flush.
    // Either one turns the status into 1.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace zephyr::app
