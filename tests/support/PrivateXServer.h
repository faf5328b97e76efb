// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An X server of the test's own (Xvfb), with one client connection to it, for
// tests where X11 itself matters. Without Xvfb the server is simply absent.
#include <QProcess>
#include <QString>
#include <QTest>

#include <X11/Xlib.h>

namespace zephyr::test {

class PrivateXServer {
public:
    PrivateXServer() {
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted(5000) || !QTest::qWaitFor([this] { return server_.canReadLine(); }, 10000)) return;
        name_ = ":" + QString::fromLatin1(server_.readLine().trimmed());
        display_ = XOpenDisplay(name_.toLatin1().constData());
    }
    ~PrivateXServer() {
        if (display_) XCloseDisplay(display_);
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished(5000);
        }
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N"; empty when no server came up.
    const QString& name() const { return name_; }
    // The test's own connection; null when no server came up.
    Display* display() const { return display_; }

private:
    QProcess server_;
    QString name_;
    Display* display_ = nullptr;
};

}  // namespace zephyr::test
