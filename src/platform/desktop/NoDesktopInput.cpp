#include "platform/desktop/NoDesktopInput.h"

#include <QCursor>

#include <atomic>
#include <cstdio>

namespace zephyr::platform {

namespace {
constexpr int kWatchMs = 1000;
}

QString waylandNotice(const QString& platformName, const QProcessEnvironment& environment) {
    // No desktop at all: there is nobody to miss the key.
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal")) return {};
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    if (!wayland) return {};
    return QStringLiteral("Zephyr: 全局热键 Alt+R 在此桌面（Wayland）上不可用，其余功能照常。");
}

NoDesktopInput::NoDesktopInput(const QString& platformName, QObject* parent) : DesktopInput(parent) {
    idleTimer_.setInterval(kWatchMs);
    pointerTimer_.setInterval(kWatchMs);
    // Without an input clock nothing counts as idle, so nothing pauses for it.
    connect(&idleTimer_, &QTimer::timeout, this, &DesktopInput::inputClockFailed);
    connect(&pointerTimer_, &QTimer::timeout, this, [this] { emit pointerRead(pointer()); });

    static std::atomic<bool> told{false};
    const QString notice = waylandNotice(platformName, QProcessEnvironment::systemEnvironment());
    if (!notice.isEmpty() && !told.exchange(true)) std::fprintf(stderr, "%s\n", notice.toUtf8().constData());
}

void NoDesktopInput::watchIdle(bool on) {
    if (!on) idleTimer_.stop();
    else if (!idleTimer_.isActive()) idleTimer_.start();
}

void NoDesktopInput::watchPointer(bool on) {
    if (!on) pointerTimer_.stop();
    else if (!pointerTimer_.isActive()) pointerTimer_.start();
}

QPoint NoDesktopInput::pointer() const { return QCursor::pos(); }

}  // namespace zephyr::platform
