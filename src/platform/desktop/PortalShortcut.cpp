// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/PortalShortcut.h"

#include <QDBusMetaType>

namespace zephyr::platform {

// Carries one shortcut entry to and from D-Bus as a single structure, id first and properties
// second; both operators must keep that order, because the fields are read back by position.
QDBusArgument& operator<<(QDBusArgument& out, const PortalShortcut& shortcut) {
    out.beginStructure();
    out << shortcut.id << shortcut.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalShortcut& shortcut) {
    in.beginStructure();
    in >> shortcut.id >> shortcut.properties;
    in.endStructure();
    return in;
}

// Qt streams the list through the operators of its entries, so both the entry and the list type
// are registered.
void registerPortalShortcutTypes() {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcuts>();
}

}  // namespace zephyr::platform
