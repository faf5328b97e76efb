// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows keep their controls to themselves; tests find them as skins do, by
// their object names.
#include <QObject>
#include <QString>
#include <stdexcept>

namespace zephyr::test {

template <class T>
T* named(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no child named ") + name);
    return found;
}

}  // namespace zephyr::test
