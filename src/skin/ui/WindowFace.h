// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the skinned windows share until a skin gives them its own: the plain
// face they are painted with, and the files a drop on them carries.
#include <QStringList>

class QMimeData;
class QPainter;
class QRect;

namespace zephyr::skin {

// A dark blue gradient with a faint edge: white text on it reads well.
void paintPlainFace(QPainter& painter, const QRect& area);

// The local files a drag carries, in its order; empty when it carries none.
QStringList droppedLocalFiles(const QMimeData* data);

}  // namespace zephyr::skin
