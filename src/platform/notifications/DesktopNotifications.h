// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages for the desktop's own notification service, which shows them where
// the user expects them and keeps them in its history. The tray's balloons go
// there first and come back to the tray when no service takes them.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace zephyr::platform {

enum class NoteUrgency { Low, Normal, Critical };

struct Note {
    QString title;
    QString text;
    // The program's icon as a picture file Qt can read (a .ico works); empty for none.
    QString iconFile;
    NoteUrgency urgency = NoteUrgency::Normal;
};

class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Hands the note to the desktop's service. When none takes it (no session
    // bus, no service, a call that fails or goes unanswered) `notShown` runs
    // once: at once when there is no bus, otherwise later from the event loop.
    virtual void show(const Note& note, std::function<void()> notShown) = 0;

signals:
    // The user clicked the note last shown (its default action).
    void clicked();
};

// The service on the session bus.
std::unique_ptr<DesktopNotifications> makeDesktopNotifications();

}  // namespace zephyr::platform
