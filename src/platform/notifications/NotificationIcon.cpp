// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/notifications/NotificationIcon.h"

#include "platform/notifications/NotificationsLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

namespace zephyr::platform {

namespace {
// The largest picture of the file (an .ico holds several sizes).
QImage largestPicture(const QString& file) {
    QImageReader reader(file);
    QImage best;
    do {
        const QImage picture = reader.read();
        if (!picture.isNull() && picture.width() * picture.height() > best.width() * best.height()) best = picture;
    } while (reader.jumpToNextImage());
    return best;
}
}  // namespace

QString notificationIconFile(const QString& iconFile, const QString& folder) {
    if (iconFile.isEmpty() || folder.isEmpty()) return {};
    const QFileInfo source(iconFile);
    // Named after the source and its time, so a changed icon is written anew and
    // copies from different program folders do not overwrite each other.
    const QByteArray key =
        (source.absoluteFilePath() + QString::number(source.lastModified().toMSecsSinceEpoch())).toUtf8();
    const QString name =
        QStringLiteral("zephyr-icon-%1.png")
            .arg(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16)));
    const QString target = QDir(folder).filePath(name);
    if (QFileInfo(target).isFile()) return target;

    const QImage picture = largestPicture(iconFile);
    if (picture.isNull()) {
        qCInfo(lcNotifications) << "cannot read the icon" << iconFile;
        return {};
    }
    QSaveFile out(target);
    if (!QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly) || !picture.save(&out, "PNG") || !out.commit()) {
        qCInfo(lcNotifications) << "cannot write the notification icon" << target;
        return {};
    }
    return target;
}

}  // namespace zephyr::platform
