// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpris/MprisAdaptors.h"

#include "core/InstallLayout.h"
#include "player/mpris/MprisService.h"
#include "player/MediaAddress.h"
#include "player/mpris/MprisRules.h"

namespace zephyr::player::mpris {

namespace {
// Answers the D-Bus reads, writes and calls of both MPRIS interfaces by passing them to the one
// MprisService that each adaptor refers to. Beyond a few fixed texts and lists, the adaptors hold
// no player state, so each read asks the service afresh. OpenUri is the one call with logic of its
// own, since a refused address has to come back to the caller as an error.
QStringList listOf(std::span<const std::string_view> words) {
    QStringList list;
    for (const auto w : words) list << QString::fromUtf8(w.data(), static_cast<qsizetype>(w.size()));
    return list;
}
}  // namespace

// The service becomes the Qt parent, which is how QtDBus finds the adaptor and also what deletes
// it, so it has to be created with new.
RootAdaptor::RootAdaptor(MprisService& service) : QDBusAbstractAdaptor(&service), service_(service) {}

bool RootAdaptor::fullscreen() const { return service_.fullScreen(); }
QString RootAdaptor::identity() const { return QStringLiteral("Zephyr"); }
QString RootAdaptor::desktopEntry() const { return QString::fromUtf8(kDesktopEntryId); }
QStringList RootAdaptor::supportedUriSchemes() const { return listOf(player::playableSchemes()); }
// The qualified name is needed: inside the class, a plain supportedMimeTypes() would find this
// member instead of the free function.
QStringList RootAdaptor::supportedMimeTypes() const { return listOf(player::mpris::supportedMimeTypes()); }
void RootAdaptor::Raise() { service_.raise(); }
void RootAdaptor::Quit() { service_.quit(); }

PlayerAdaptor::PlayerAdaptor(MprisService& service) : QDBusAbstractAdaptor(&service), service_(service) {}

QString PlayerAdaptor::playbackStatus() const { return service_.playbackStatus(); }
QString PlayerAdaptor::loopStatus() const { return service_.loopStatus(); }
void PlayerAdaptor::setLoopStatus(const QString& status) { service_.setLoopStatus(status); }
// Passed on although rate() stays 1.0, so what a written rate leads to is decided in the service
// alone.
void PlayerAdaptor::setRate(double value) { service_.setRate(value); }
bool PlayerAdaptor::shuffle() const { return service_.shuffle(); }
void PlayerAdaptor::setShuffle(bool on) { service_.setShuffle(on); }
QVariantMap PlayerAdaptor::metadata() const { return service_.metadata(); }
double PlayerAdaptor::volume() const { return service_.volume(); }
void PlayerAdaptor::setVolume(double value) { service_.setVolume(value); }
qlonglong PlayerAdaptor::position() const { return service_.position(); }
bool PlayerAdaptor::canGoNext() const { return service_.canGoNext(); }
bool PlayerAdaptor::canGoPrevious() const { return service_.canGoPrevious(); }
bool PlayerAdaptor::canPlay() const { return service_.canPlay(); }
bool PlayerAdaptor::canPause() const { return service_.canPause(); }
bool PlayerAdaptor::canSeek() const { return service_.canSeek(); }

void PlayerAdaptor::Next() { service_.next(); }
void PlayerAdaptor::Previous() { service_.previous(); }
void PlayerAdaptor::Pause() { service_.pause(); }
void PlayerAdaptor::PlayPause() { service_.playPause(); }
void PlayerAdaptor::Stop() { service_.stop(); }
void PlayerAdaptor::Play() { service_.play(); }
void PlayerAdaptor::Seek(qlonglong Offset) { service_.seek(Offset); }
// Both values go on unchecked. The track id tells which track the caller meant, as the track may
// have changed since the request was sent.
void PlayerAdaptor::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position) {
    service_.setPosition(TrackId, Position);
}

// QtDBus fills in the message itself; callers on the bus pass only the address.
void PlayerAdaptor::OpenUri(const QString& Uri, const QDBusMessage& message) {
    if (service_.openUri(Uri)) return;
    // Stops QtDBus from sending its automatic empty reply, which would report success. From here
    // each path must end in refuse, or the caller waits until its call times out.
    message.setDelayedReply(true);
    // A UTF-8 byte for every UTF-16 unit at least: a longer one is refused unconverted.
    if (Uri.size() > static_cast<qsizetype>(player::mpris::kMaxUriBytes) ||
        Uri.toUtf8().size() > static_cast<qsizetype>(player::mpris::kMaxUriBytes)) {
        // The error names the limit and leaves the address out, so an oversized text is not sent
        // back over the bus.
        service_.refuse(
            message,
            QStringLiteral("Zephyr does not play an address over %1 bytes long").arg(player::mpris::kMaxUriBytes));
        return;
    }
    service_.refuse(message, QStringLiteral("Zephyr does not play this address: ") + Uri);
}

}  // namespace zephyr::player::mpris
