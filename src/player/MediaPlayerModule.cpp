// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MediaPlayerModule.h"

#include <QLibrary>
#include <QString>

namespace zephyr::player {

// Loads the engine library, resolves its factory and takes ownership of the engine it makes; each
// step that fails returns nullptr with its own reason.
std::unique_ptr<MediaPlayer> loadMediaPlayerModule(const QString& modulePath, QString* whyNot) {
    const auto fail = [whyNot](const QString& reason) {
        if (whyNot) *whyNot = reason;
        return nullptr;
    };
    // Destroying a QLibrary does not unload it, so the engine's code stays mapped after this
    // returns.
    QLibrary module(modulePath);
    if (!module.load()) return fail(module.errorString());
    const auto create = reinterpret_cast<MediaPlayerFactory>(module.resolve(kMediaPlayerFactorySymbol));
    if (!create) return fail(QStringLiteral("no factory %1 in it").arg(QLatin1String(kMediaPlayerFactorySymbol)));
    std::unique_ptr<MediaPlayer> engine(create());
    if (!engine) return fail(QStringLiteral("the engine did not start"));
    return engine;
}

}  // namespace zephyr::player
