// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop input against an X server of its own (Xvfb), pressed and moved by
// xdotool as a user would; skipped when either is missing. The version for
// desktops without X11 runs anywhere.
#include "platform/desktop/NoDesktopInput.h"
#include "platform/desktop/X11DesktopInput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include <X11/XKBlib.h>

#include "support/PrivateXServer.h"
#include <X11/Xlib.h>
#include <X11/keysym.h>

using namespace zephyr::platform;

namespace {

// Drives the desktop input from outside and watches its signals. Tests on XServer share one
// private X server per suite: xdotool presses keys or moves the mouse there, and settle() or this
// polling wait lets the events reach the input object before counts are compared. Qt's event loop
// runs while waiting, so signals are delivered, and false means the time ran out. The tests for
// desktops without X11 need no server; the Wayland notice is checked in child processes, each with
// its own environment.
bool waitFor(const std::function<bool()>& condition, int ms = 10000) { return QTest::qWaitFor(condition, ms); }

// Cut to 32 bits, the count wraps about every 49.7 days, so two readings are compared by after()
// and not by size: 5 after 4294967290 is 11. The idle test sets this value against the input's
// lastInputMs, so both must count from the same origin.
std::uint32_t steadyMs() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// How far `a` lies after `b` on the wrapping millisecond clock.
std::int32_t after(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b); }

// What the process writes on standard error while it lives.
class StderrCapture {
public:
    // Redirects the descriptor and not just the C stream, so text that a library writes straight
    // to standard error is caught as well. The flush first sends out what was buffered earlier,
    // which would otherwise end up in the capture.
    StderrCapture() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    // A copy would hold the same saved descriptor and restore it a second time.
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Ends the capture before reading, so later output, including a failed check's message, goes
    // to the real standard error. The rewind is needed because the redirected descriptor shares
    // its position with file_, which stands at the end after writing.
    std::string text() {
        restore();
        std::string all;
        std::rewind(file_);
        // Kept as an int so that the byte 0xFF is not taken for the end of the file.
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) all += static_cast<char>(c);
        return all;
    }

private:
    // Runs from both text() and the destructor; saved_ below zero marks that the work is done. The
    // flush must come before the switch back, or buffered text would miss the file.
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_ = -1;
};

// Global because Xlib's error handler is a plain function with no place for a caller's data.
int grabErrors = 0;
// Returning lets the program go on, where Xlib's default handler would print the error and exit.
int countGrabError(Display*, XErrorEvent*) {
    ++grabErrors;
    return 0;
}

// Another program's hold on Alt+R with the given lock modifiers; false when the server refused it.
bool grabAltR(Display* display, unsigned locks) {
    // Brings in errors from earlier requests while the old handler is still set, so they are not
    // counted as a refused grab.
    XSync(display, False);
    grabErrors = 0;
    const XErrorHandler before = XSetErrorHandler(countGrabError);
    XGrabKey(display, XKeysymToKeycode(display, XK_r), Mod1Mask | locks, DefaultRootWindow(display), False,
             GrabModeAsync, GrabModeAsync);
    // XGrabKey does not wait for an answer, so a refusal shows up only on a round trip. This one
    // must come before the old handler is put back.
    XSync(display, False);
    XSetErrorHandler(before);
    return grabErrors == 0;
}

class XServer : public ::testing::Test {
protected:
    // Without xdotool no server is started and display_ stays null; a server that offers no
    // display leaves it null too. SetUp() skips on that one sign.
    static void SetUpTestSuite() {
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) return;
        server_ = new zephyr::test::PrivateXServer();
        name_ = server_->name();
        display_ = server_->display();
    }
    static void TearDownTestSuite() {
        // Resetting the pointers matters because the suites built on this fixture share these
        // static members, and the next one must not see a display that is gone.
        delete server_;
        server_ = nullptr;
        display_ = nullptr;
    }
    void SetUp() override {
        if (!display_) GTEST_SKIP() << "no Xvfb or no xdotool: X11 desktop input not tested";
    }

    // Runs xdotool on this server to its end (it waits for the server before it exits).
    static void xdotool(const QStringList& arguments) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set for the child alone, so this process keeps its own DISPLAY.
        environment.insert("DISPLAY", name_);
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        // A failed ASSERT leaves just this helper: the failure is recorded, but the calling test
        // carries on with its next line.
        ASSERT_TRUE(tool.waitForFinished(20000)) << arguments.join(' ').toStdString();
        ASSERT_EQ(tool.exitCode(), 0) << arguments.join(' ').toStdString() << ": "
                                      << tool.readAllStandardError().toStdString();
    }

    // Every event the server sent `input` before now has been handled: the
    // round trip of a pointer query brings them in, and they are read next.
    static void settle(const X11DesktopInput& input) {
        (void)input.pointer();
        QCoreApplication::processEvents();
    }

    // Asks for the modifiers that are locked, not those held down: LockMask for Caps Lock, usually
    // Mod2Mask for Num Lock, so 2 + 16 = 18 with both on.
    static unsigned lockedModifiers() {
        XkbStateRec state{};
        XkbGetState(display_, XkbUseCoreKbd, &state);
        return state.locked_mods;
    }

    static inline zephyr::test::PrivateXServer* server_ = nullptr;
    static inline QString name_;
    static inline Display* display_ = nullptr;
};

struct KeyCase {
    const char* name;
    QStringList locks;  // switched on around the keys, then off again
    QStringList keys;   // xdotool's words
    int presses;
};
// googletest finds this by the argument's type and prints the row's name in place of the raw bytes
// of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class GlobalHotKey : public XServer, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GlobalHotKey, CountsPressesOfAltROnly) {
    const KeyCase& c = GetParam();
    X11DesktopInput input(name_);
    ASSERT_TRUE(input.isOpen());
    ASSERT_TRUE(input.grabHotKey());
    int presses = 0;
    QObject::connect(&input, &DesktopInput::hotKeyPressed, [&] { ++presses; });

    if (!c.locks.isEmpty()) {
        xdotool(QStringList{"key"} + c.locks);
        // Without this check a lock key that had no effect would let the row pass as a plain
        // Alt+R.
        ASSERT_NE(lockedModifiers(), 0u) << "the lock keys did not lock";
    }
    xdotool(c.keys);
    // Needed before counting, above all in rows that expect no press, where an event still on its
    // way would go unnoticed.
    settle(input);
    EXPECT_EQ(presses, c.presses);
    if (!c.locks.isEmpty()) {
        // Lock keys toggle, so the same keys again switch them off. The server serves the next
        // rows as well, and a lock left on would change them.
        xdotool(QStringList{"key"} + c.locks);
        ASSERT_EQ(lockedModifiers(), 0u);
    }
}

// A key grab matches its modifiers exactly. That is why the lock rows must count although the lock
// bits are set, and why Ctrl or Shift added to Alt+R must not.
INSTANTIATE_TEST_SUITE_P(
    Keys, GlobalHotKey,
    ::testing::Values(KeyCase{"AltR", {}, {"key", "alt+r"}, 1}, KeyCase{"AltRTwice", {}, {"key", "alt+r", "alt+r"}, 2},
                      KeyCase{"WithNumLock", {"Num_Lock"}, {"key", "alt+r"}, 1},
                      KeyCase{"WithCapsLock", {"Caps_Lock"}, {"key", "alt+r"}, 1},
                      KeyCase{"WithBothLocks", {"Num_Lock", "Caps_Lock"}, {"key", "alt+r"}, 1},
                      // The server repeats a held key; that is still one press.
                      KeyCase{"HeldDown", {}, {"keydown", "alt+r", "sleep", "1.5", "keyup", "alt+r"}, 1},
                      KeyCase{"CtrlAdded", {}, {"key", "ctrl+alt+r"}, 0},
                      KeyCase{"ShiftAdded", {}, {"key", "shift+alt+r"}, 0},
                      KeyCase{"OtherLetter", {}, {"key", "alt+t"}, 0}, KeyCase{"PlainR", {}, {"key", "r"}, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.name); });

class X11Input : public XServer {};

TEST_F(X11Input, ReleasedHotKeyGoesQuietAndIsFreeForOthers) {
    X11DesktopInput first(name_), second(name_);
    int firstPresses = 0, secondPresses = 0;
    QObject::connect(&first, &DesktopInput::hotKeyPressed, [&] { ++firstPresses; });
    QObject::connect(&second, &DesktopInput::hotKeyPressed, [&] { ++secondPresses; });
    ASSERT_TRUE(first.grabHotKey());
    // While one connection holds the key another cannot take it; after the release below the same
    // call succeeds.
    EXPECT_FALSE(second.grabHotKey());

    first.releaseHotKey();
    // A second release must do no harm, and the key stays free for the other input.
    first.releaseHotKey();
    xdotool({"key", "alt+r"});
    settle(first);
    EXPECT_EQ(firstPresses, 0);

    ASSERT_TRUE(second.grabHotKey());
    xdotool({"key", "alt+r"});
    settle(second);
    settle(first);
    EXPECT_EQ(secondPresses, 1);
    EXPECT_EQ(firstPresses, 0);
}

TEST_F(X11Input, HotKeyHeldElsewhereIsRefusedQuietlyAndTheRestWorks) {
    // A connection of its own, because the server refuses a grab only when a different client
    // holds it.
    Display* holder = XOpenDisplay(name_.toLatin1().constData());
    ASSERT_TRUE(holder);
    // Takes just the combination without locks, so grabs of the lock combinations can succeed
    // while this one is refused.
    ASSERT_TRUE(grabAltR(holder, 0));
    X11DesktopInput input(name_);

    StderrCapture err;
    EXPECT_FALSE(input.grabHotKey());
    EXPECT_EQ(err.text(), "");

    // None of the grabs that went through is left behind.
    XUngrabKey(holder, XKeysymToKeycode(holder, XK_r), Mod1Mask, DefaultRootWindow(holder));
    // If the input had kept one of its grabs after the refusal, the holder's attempt at that
    // combination would fail here. The plain one can be tried because the holder gave it up just
    // before. Closing the connection then frees all four.
    for (const unsigned locks : {0u, unsigned{Mod2Mask}, unsigned{LockMask}, unsigned{Mod2Mask | LockMask}})
        EXPECT_TRUE(grabAltR(holder, locks)) << "modifiers " << locks;
    XCloseDisplay(holder);

    std::vector<QPoint> positions;
    int clocks = 0;
    QObject::connect(&input, &DesktopInput::pointerRead, [&](QPoint p) { positions.push_back(p); });
    QObject::connect(&input, &DesktopInput::inputClockRead, [&] { ++clocks; });
    input.watchPointer(true);
    input.watchIdle(true);
    xdotool({"mousemove", "200", "100"});
    // The emptiness check must stand first, since back() on an empty vector is undefined.
    EXPECT_TRUE(waitFor([&] { return !positions.empty() && positions.back() == QPoint(200, 100) && clocks > 0; }));
}

TEST_F(X11Input, PointerIsReadNowAndWhileWatched) {
    X11DesktopInput input(name_);
    std::vector<QPoint> positions;
    QObject::connect(&input, &DesktopInput::pointerRead, [&](QPoint p) { positions.push_back(p); });
    xdotool({"mousemove", "123", "45"});
    // Read directly, with no watch running.
    EXPECT_EQ(input.pointer(), QPoint(123, 45));

    input.watchPointer(true);
    input.watchPointer(true);
    ASSERT_TRUE(waitFor([&] { return !positions.empty(); }));
    // The first reading arrives though the pointer has not moved since the watch began.
    EXPECT_EQ(positions.front(), QPoint(123, 45));
    xdotool({"mousemove", "7", "300"});
    EXPECT_TRUE(waitFor([&] { return positions.back() == QPoint(7, 300); }));
}

TEST_F(X11Input, IdleTimeGrowsUntilTheMouseMoves) {
    X11DesktopInput input(name_);
    std::vector<InputClock> clocks;
    int failed = 0;
    QObject::connect(&input, &DesktopInput::inputClockRead, [&](InputClock c) { clocks.push_back(c); });
    QObject::connect(&input, &DesktopInput::inputClockFailed, [&] { ++failed; });
    const auto idle = [](const InputClock& c) { return after(c.nowMs, c.lastInputMs); };

    input.watchIdle(true);
    ASSERT_TRUE(waitFor([&] { return !clocks.empty(); }));
    const std::int32_t firstIdle = idle(clocks.front());
    ASSERT_TRUE(waitFor([&] { return idle(clocks.back()) > firstIdle; }));

    // Moving relative to the current place makes sure the pointer really changes position, so the
    // server sees input.
    const QPoint at = input.pointer();
    // Taken before xdotool starts, so the movement cannot carry an earlier time than this apart
    // from the clock tolerance: with 1000 here, a last input of 980 gives -20 and passes, a stale
    // 400 gives -600 and does not.
    const std::uint32_t moved = steadyMs();
    xdotool({"mousemove", QString::number(at.x() + 9), QString::number(at.y() + 9)});
    // Counted once the move is over, so the check below waits for a newer reading instead of
    // judging one that was already there.
    const std::size_t before = clocks.size();
    // The reading after the move has its last input no earlier than the move
    // (a few ms allowed for the server's clock being read on its own).
    EXPECT_TRUE(waitFor([&] { return clocks.size() > before && after(clocks.back().lastInputMs, moved) >= -50; }));
    EXPECT_EQ(failed, 0);
}

TEST_F(X11Input, WithoutAServerNothingWorksButNothingBreaks) {
    X11DesktopInput input(":65000");
    EXPECT_FALSE(input.isOpen());
    EXPECT_FALSE(input.grabHotKey());
    input.releaseHotKey();
    int failed = 0;
    // Connected before the watch starts, so a failure reported at once would be counted too.
    QObject::connect(&input, &DesktopInput::inputClockFailed, [&] { ++failed; });
    input.watchIdle(true);
    EXPECT_TRUE(waitFor([&] { return failed > 0; }));
}

// Off X11: the hot key is refused, idle time fails (so nothing pauses for it),
// the pointer comes from Qt.
TEST(NoDesktopInput, OffersPointerButNoHotKeyOrIdleTime) {
    if (QGuiApplication::platformName() != "offscreen") GTEST_SKIP() << "runs on Qt's offscreen platform";
    const auto input = makeDesktopInput();
    // Checks the choice made by makeDesktopInput(), not just the behaviour: on the offscreen
    // platform it has to be this class.
    ASSERT_TRUE(dynamic_cast<NoDesktopInput*>(input.get()));
    EXPECT_FALSE(input->grabHotKey());
    input->releaseHotKey();
    int failed = 0, pointed = 0;
    QObject::connect(input.get(), &DesktopInput::inputClockFailed, [&] { ++failed; });
    QObject::connect(input.get(), &DesktopInput::pointerRead, [&](QPoint) { ++pointed; });
    input->watchIdle(true);
    input->watchPointer(true);
    EXPECT_TRUE(waitFor([&] { return failed > 0 && pointed > 0; }));
}

struct SessionCase {
    const char* name;
    const char* platform;
    std::vector<std::pair<const char*, const char*>> environment;
    bool told;
};
void PrintTo(const SessionCase& c, std::ostream* out) { *out << c.name; }

class WaylandNotice : public ::testing::TestWithParam<SessionCase> {};

// A fresh process per case, so "once" is the process's once.
TEST_P(WaylandNotice, SaidOnceOnStandardErrorOnWaylandOnly) {
    const SessionCase& c = GetParam();
    // The line is compared with the child's whole error output, so a notice printed twice fails as
    // surely as one missing, and the silent rows must print nothing.
    const std::string line = c.told ? "Zephyr: 全局热键 Alt+R 在此桌面（Wayland）上不可用，其余功能照常。\n" : "";
    // The block runs in a child process, so its changes to the environment do not reach the other
    // tests. Both variables are cleared first to drop what the session passed on. Two objects are
    // made to show that the second stays quiet, and _Exit does not flush streams, hence the flush
    // before it.
    EXPECT_EXIT(
        {
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("XDG_SESSION_TYPE");
            for (const auto& [name, value] : c.environment) setenv(name, value, 1);
            NoDesktopInput first(c.platform);
            NoDesktopInput second(c.platform);
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::Eq(line));
}

// Either sign of Wayland is enough: the second row is told through the session type although its
// platform is xcb. An empty WAYLAND_DISPLAY counts as none, and the offscreen platform stays
// silent even with the variable set.
INSTANTIATE_TEST_SUITE_P(
    Sessions, WaylandNotice,
    ::testing::Values(SessionCase{"WaylandDisplay", "wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
                      SessionCase{"WaylandSessionType", "xcb", {{"XDG_SESSION_TYPE", "wayland"}}, true},
                      SessionCase{"X11Session", "xcb", {{"XDG_SESSION_TYPE", "x11"}}, false},
                      SessionCase{"EmptyWaylandDisplay", "xcb", {{"WAYLAND_DISPLAY", ""}}, false},
                      SessionCase{"Offscreen", "offscreen", {{"WAYLAND_DISPLAY", "wayland-0"}}, false}),
    [](const ::testing::TestParamInfo<SessionCase>& row) { return std::string(row.param.name); });

}  // namespace
