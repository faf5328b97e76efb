// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entry of the desktop portal's shortcut lists, a(sa{sv}) on the bus: an
// id of the program's choosing and its properties (description,
// preferred_trigger; trigger_description in the portal's answers).
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace zephyr::platform {

struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
using PortalShortcuts = QList<PortalShortcut>;

QDBusArgument& operator<<(QDBusArgument& out, const PortalShortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& in, PortalShortcut& shortcut);

// Makes the types known to Qt's D-Bus layer; safe to call more than once.
void registerPortalShortcutTypes();

}  // namespace zephyr::platform

Q_DECLARE_METATYPE(zephyr::platform::PortalShortcut)
