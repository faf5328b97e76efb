// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+R on a Wayland desktop through the desktop portal: a portal of the
// test's own on a private session bus answers as the real one does.
#include "platform/desktop/PortalDesktopInput.h"
#include "platform/desktop/PortalHotKey.h"

#include "support/LogCapture.h"
#include "support/PrivateSessionBus.h"
#include "support/ScratchDir.h"
#include "support/ScriptedDesktopInput.h"
#include "support/TestPortal.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

using zephyr::platform::DesktopInput;
using zephyr::platform::PortalDesktopInput;
using zephyr::platform::PortalHotKey;
using zephyr::test::LogCapture;
using zephyr::test::PrivateSessionBus;
using zephyr::test::ScopedEnv;
using zephyr::test::ScriptedDesktopInput;
using zephyr::test::TestPortal;

namespace {

// Keeps the Qt event loop running until the condition holds or ten seconds pass, and returns
// whether it held. Bus replies and signals reach the tests' objects only while events are
// processed, so a plain sleep would not do. The condition is evaluated repeatedly, so one with a
// side effect repeats that effect.
bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }

// What the process writes on standard error while it lives, readable at any time.
class StderrCapture {
public:
    // The flush sends text already buffered to the real standard error before the switch. A
    // duplicate of that descriptor is kept for the destructor, because dup2 closes the old one.
    // Redirecting the descriptor rather than the stream also catches writes that go around stdio.
    StderrCapture() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(fileno(file_), STDERR_FILENO);
    }
    // Flushes while the descriptor still leads to the temporary file, so late text does not spill
    // onto the real standard error, then puts the saved descriptor back.
    ~StderrCapture() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        std::fclose(file_);
    }
    // A copy would restore and close the same descriptor and file a second time.
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    // Reads from the start on each call, so the result holds everything captured so far. The file
    // and the standard error descriptor share one offset after dup2; reading up to the end leaves
    // it there, and later writes are appended instead of overwriting.
    std::string text() {
        std::fflush(stderr);
        std::string all;
        std::rewind(file_);
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) all += static_cast<char>(c);
        return all;
    }

private:
    std::FILE* file_;
    int saved_ = -1;
};

class PortalFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so the bodies can use the
        // pointers below without checking them.
        if (bus.address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
        // Program and portal get separate connections to the same bus, so they talk as two peers
        // although both live in this process.
        client = std::make_unique<QDBusConnection>(bus.connect("zephyr"));
        portalBus = std::make_unique<QDBusConnection>(bus.connect("portal"));
        portal = std::make_unique<TestPortal>(*portalBus);
    }
    // Matches by prefix because a recorded call carries the session after its first word, as in
    // "close " followed by the session.
    bool called(const QString& prefix) const {
        for (const QString& call : portal->calls)
            if (call.startsWith(prefix)) return true;
        return false;
    }

    // Declared first so that it is destroyed last, after the portal and both connections that use
    // it.
    PrivateSessionBus bus;
    std::unique_ptr<QDBusConnection> client;
    std::unique_ptr<QDBusConnection> portalBus;
    std::unique_ptr<TestPortal> portal;
};

using PortalHotKeyTest = PortalFixture;

// Follows one binding from start to end: bind() makes the portal record a "create" and a "bind"
// call, the portal's presses come back as pressed(), and release() closes the session that was
// created.
TEST_F(PortalHotKeyTest, BindsShowBoxAsAltRAndEachActivationIsAPress) {
    ASSERT_TRUE(portal->publish());
    PortalHotKey hotKey(*client);
    int presses = 0, bound = 0;
    QObject::connect(&hotKey, &PortalHotKey::pressed, [&] { ++presses; });
    QObject::connect(&hotKey, &PortalHotKey::bound, [&] { ++bound; });

    hotKey.bind();
    ASSERT_TRUE(waitFor([&] { return bound == 1; }));
    ASSERT_EQ(portal->calls.size(), 2);
    // What follows "create " is the session's name. It is kept because the bind call and the
    // closing call must both name this same session.
    const QString session = portal->calls[0].mid(QString("create ").size());
    EXPECT_EQ(portal->calls[1], "bind " + session + " show-box ALT+r 显示 / 隐藏 Zephyr 输入框");
    hotKey.bind();  // bound already: nothing more is asked
    EXPECT_EQ(portal->calls.size(), 2);

    // Signals arrive in order: the press that counts tells when the other
    // shortcut's activation was heard.
    portal->press("something-else");
    portal->press(PortalHotKey::kShortcutId);
    ASSERT_TRUE(waitFor([&] { return presses > 0; }));
    EXPECT_EQ(presses, 1);

    hotKey.release();
    ASSERT_TRUE(waitFor([&] { return called("close "); }));
    EXPECT_EQ(portal->calls.last(), "close " + session);
}

// The key is served by the portal connection, while idle watching and the pointer are handed on to
// the wrapped input, which the test scripts.
TEST_F(PortalHotKeyTest, OnWaylandTheKeyComesFromThePortalAndTheRestFromTheOtherPart) {
    ASSERT_TRUE(portal->publish());
    auto rest = std::make_unique<ScriptedDesktopInput>();
    // Taken before the move below hands the object to the portal input; it stays usable because
    // that object lives on inside it.
    ScriptedDesktopInput& scripted = *rest;
    PortalDesktopInput input(std::move(rest), *client, "offscreen");
    int presses = 0;
    QObject::connect(&input, &DesktopInput::hotKeyPressed, [&] { ++presses; });

    EXPECT_TRUE(input.grabHotKey());
    // Pressed until heard: the first presses may come before the binding's answer was read.
    ASSERT_TRUE(waitFor([&] {
        // Each evaluation sends another press, so the number heard may exceed one and the test
        // asks just for more than zero.
        portal->press(PortalHotKey::kShortcutId);
        return presses > 0;
    }));
    EXPECT_EQ(scripted.grabs, 0) << "the X server's grab is not asked for on Wayland";

    int clocks = 0;
    QObject::connect(&input, &DesktopInput::inputClockRead, [&](zephyr::platform::InputClock) { ++clocks; });
    input.watchIdle(true);
    EXPECT_TRUE(scripted.watchingIdle);
    // Five seconds of idleness reported by the wrapped input must come out as a single clock
    // reading on the outer one.
    scripted.idleFor(5000);
    EXPECT_EQ(clocks, 1);
    scripted.at = QPoint(7, 9);
    EXPECT_EQ(input.pointer(), QPoint(7, 9));

    input.releaseHotKey();
    ASSERT_TRUE(waitFor([&] { return called("close "); }));
}

// Runs three ways of failing, from no portal at all to a refusal by the user. Each must end in
// unavailable() with failed() set and bound() not sent, and the portal must have been asked no
// further than the case expects.
TEST_F(PortalHotKeyTest, APortalThatCannotGiveTheKeyIsAnsweredUnavailable) {
    const struct {
        const char* what;
        bool publish;
        bool withShortcuts;
        // The answer the portal gives to the bind call. It matters just in the last case, since
        // the first two fail before a bind is sent.
        uint bindResponse;
        QStringList asked;  // the calls' first words
    } cases[] = {
        {"no portal", false, false, 0, {}},
        {"portal without GlobalShortcuts", true, false, 0, {}},
        {"the user said no", true, true, 1, {"create", "bind"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bus for each case, so a portal published in one cannot answer in another.
        PrivateSessionBus own;
        QDBusConnection program = own.connect("zephyr");
        QDBusConnection portalSide = own.connect("portal");
        TestPortal testPortal(portalSide);
        testPortal.bindResponse = c.bindResponse;
        if (c.publish) {
            ASSERT_TRUE(testPortal.publish(c.withShortcuts));
        }

        PortalHotKey hotKey(program);
        int unavailable = 0, bound = 0;
        QObject::connect(&hotKey, &PortalHotKey::unavailable, [&] { ++unavailable; });
        QObject::connect(&hotKey, &PortalHotKey::bound, [&] { ++bound; });
        hotKey.bind();
        ASSERT_TRUE(waitFor([&] { return unavailable > 0; }));
        EXPECT_TRUE(hotKey.failed());
        EXPECT_EQ(bound, 0);
        QStringList asked;
        // Keeps the first word of a call, because the session after it is not known beforehand:
        // "create" plus a session becomes "create".
        for (const QString& call : testPortal.calls) asked << call.section(' ', 0, 0);
        EXPECT_EQ(asked, c.asked);
    }
}

// The only test here that may write the line, which a process writes once.
TEST_F(PortalHotKeyTest, WithoutThePortalsKeyTheLineIsSaidOnce) {
    // The platform name handed over below is "xcb", so here it is this variable that shows the
    // session to be a Wayland one.
    ScopedEnv wayland("WAYLAND_DISPLAY", "wayland-0");
    StderrCapture err;
    const LogCapture log;
    PortalDesktopInput input(std::make_unique<ScriptedDesktopInput>(), *client, "xcb");
    EXPECT_TRUE(input.grabHotKey()) << "the portal's answer is not known yet";
    ASSERT_TRUE(waitFor([&] { return log.in("zephyr.desktop").size() == 1; }));
    // A second attempt fails as well and adds a second log entry, but the comparison with the
    // whole captured text proves that the user's line was not printed again.
    input.grabHotKey();
    ASSERT_TRUE(waitFor([&] { return log.in("zephyr.desktop").size() == 2; }));
    EXPECT_EQ(err.text(), "Zephyr: 全局热键 Alt+R 在此桌面（Wayland）上不可用，其余功能照常。\n");

    // Without a session bus the answer is known at once.
    PortalDesktopInput offBus(std::make_unique<ScriptedDesktopInput>(), QDBusConnection("never-connected"), "xcb");
    // A connection object built from a name that was never connected is a disconnected one, so the
    // grab can be refused without waiting for a reply.
    EXPECT_FALSE(offBus.grabHotKey());
}

}  // namespace
