#include "player/MediaPlayerModule.h"

#include <QLibrary>
#include <QString>

namespace zephyr::player {

std::unique_ptr<MediaPlayer> loadMediaPlayerModule(const QString& modulePath) {
    QLibrary module(modulePath);
    if (!module.load()) return nullptr;
    const auto create = reinterpret_cast<MediaPlayerFactory>(module.resolve(kMediaPlayerFactorySymbol));
    return std::unique_ptr<MediaPlayer>(create ? create() : nullptr);
}

}  // namespace zephyr::player
