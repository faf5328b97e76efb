// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpris/MprisService.h"

#include "player/mpris/MprisAdaptors.h"
#include "player/mpris/MprisLog.h"
#include "player/MediaPlayer.h"
#include "player/PlayerSession.h"
#include "player/mpris/MprisRules.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <algorithm>
#include <utility>

namespace zephyr::player::mpris {

namespace rules = player::mpris;

namespace {
// The length is passed along because a string_view need not end in a NUL.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

// Connects to the player and session at once, but nothing reaches the bus until publish() has set
// bus_; the handlers check that.
MprisService::MprisService(PlayerSession& session, MprisHooks hooks, QObject* parent)
    : QObject(parent),
      session_(session),
      player_(session.engine()),
      hooks_(std::move(hooks)),
      playerAdaptor_(new PlayerAdaptor(*this)) {
    // No pointer is kept: the object is registered with ExportAdaptors, by which Qt finds the
    // adaptors among its children.
    new RootAdaptor(*this);
    // Five different signals lead to the same announce(). It compares everything with what was
    // last sent, so it need not know which one fired.
    connect(&player_, &MediaPlayer::playStateChanged, this, &MprisService::announce);
    connect(&player_, &MediaPlayer::mediaChanged, this, &MprisService::announce);
    connect(&session_, &PlayerSession::volumeChanged, this, &MprisService::announce);
    connect(&session_, &PlayerSession::modeChanged, this, &MprisService::announce);
    connect(&player_, &MediaPlayer::fullScreenChanged, this, &MprisService::announce);
    // A jump has its own signal, since the position is not among the properties announce()
    // compares.
    connect(&player_, &MediaPlayer::seeked, this, [this](double seconds) {
        if (bus_) emit playerAdaptor_->Seeked(rules::toMicroseconds(seconds));
    });
}

MprisService::~MprisService() { withdraw(); }

bool MprisService::publish(QDBusConnection bus) {
    // A second call keeps the first connection, even when it is given another one.
    if (bus_) return true;
    if (!bus.isConnected()) {
        qCInfo(lcMpris).noquote() << "no session bus (" + bus.lastError().message() +
                                         "): media controls cannot reach the player; the rest works without them";
        return false;
    }
    // The object first, so a control that sees the name finds the object.
    if (!bus.registerObject(QString::fromLatin1(kObjectPath), this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcMpris) << "could not put the player object on the session bus";
        return false;
    }
    if (!bus.registerService(QString::fromLatin1(kServiceName))) {
        qCWarning(lcMpris).noquote() << "could not take the name" << kServiceName
                                     << "on the session bus:" << bus.lastError().message();
        // Undoes the first step, so a failed call leaves nothing registered and can be tried
        // again.
        bus.unregisterObject(QString::fromLatin1(kObjectPath));
        return false;
    }
    // Set only once both object and name are held: bus_ is what published() and the other methods
    // take as "on the bus".
    bus_ = bus;
    // The slot is looked up by its text, so nameLost must stay a slot and keep its QString
    // parameter.
    bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameLost"), this, SLOT(nameLost(QString)));
    // The values at this moment become the baseline without being sent; announce() then reports
    // only what differs from them.
    sentRoot_ = rootProperties();
    sentPlayer_ = playerProperties();
    return true;
}

void MprisService::nameLost(const QString& name) {
    // The bus reports the loss of any name this connection held, so others are passed over.
    if (!bus_ || name != QLatin1String(kServiceName)) return;
    qCWarning(lcMpris).noquote() << "the session bus took the name" << name << "away; taking it again";
    takeNameAgain();
}

// Runs after a loss and again each time the watcher sees the name released, until it is taken back
// or withdraw() ends the waiting.
void MprisService::takeNameAgain() {
    if (!bus_) return;
    const QString name = QString::fromLatin1(kServiceName);
    if (bus_->registerService(name)) {
        qCInfo(lcMpris).noquote() << "has the name" << name << "on the session bus again";
        // This may be running inside the watcher's own signal, so it must not be deleted on the
        // spot. The pointer is cleared at once, so a later loss makes a new watcher.
        if (nameWatcher_) std::exchange(nameWatcher_, nullptr)->deleteLater();
        return;
    }
    // Another program holds it now: try again when it lets go.
    if (nameWatcher_) return;
    qCWarning(lcMpris).noquote() << "another program holds" << name
                                 << "(" + bus_->lastError().message() + "); taking it when it is free";
    nameWatcher_ = new QDBusServiceWatcher(name, *bus_, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(nameWatcher_, &QDBusServiceWatcher::serviceUnregistered, this, &MprisService::takeNameAgain);
}

// Does nothing when not published, so the destructor may call it after an earlier withdrawal.
void MprisService::withdraw() {
    if (!bus_) return;
    // Before the name is released: the bus reports that as a loss too, and nameLost() would take
    // the name straight back.
    bus_->disconnect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                     QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameLost"), this, SLOT(nameLost(QString)));
    delete std::exchange(nameWatcher_, nullptr);
    // The reverse of publish(): the name goes first, so while it is visible the object is there.
    bus_->unregisterService(QString::fromLatin1(kServiceName));
    bus_->unregisterObject(QString::fromLatin1(kObjectPath));
    // Last, because the calls above still use the connection.
    bus_.reset();
}

// ---- reading ----

bool MprisService::isOpen() const { return !player_.url().empty(); }

// The same derivation as the track id in metadata(), so setPosition() can compare a control's id
// with it directly.
std::string MprisService::currentTrack() const { return rules::trackId(player_.media().source); }

bool MprisService::fullScreen() const { return player_.fullScreen(); }

QString MprisService::playbackStatus() const { return text(rules::playbackStatus(player_.playState())); }

QString MprisService::loopStatus() const { return text(rules::loopStatus(session_.mode(PlayMode::Loop))); }

bool MprisService::shuffle() const { return session_.mode(PlayMode::Shuffle); }

QVariantMap MprisService::metadata() const {
    // Kept in a local because the facts handed to metadataFor() are only views into its strings.
    const MediaInfo item = player_.media();
    const rules::Metadata m = rules::metadataFor({item.source, item.title, item.artist, item.duration});
    QVariantMap map;
    // Present even with nothing open, then as the NoTrack path. It must travel as an object path,
    // not as a string.
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(text(m.trackId))));
    // An unknown length is left out instead of being shown as 0.
    if (m.lengthMicroseconds > 0) map.insert(QStringLiteral("mpris:length"), qlonglong{m.lengthMicroseconds});
    if (!m.title.empty()) map.insert(QStringLiteral("xesam:title"), text(m.title));
    if (!m.artists.empty()) {
        QStringList artists;
        for (const auto& a : m.artists) artists << text(a);
        map.insert(QStringLiteral("xesam:artist"), artists);
    }
    if (!m.url.empty()) map.insert(QStringLiteral("xesam:url"), text(m.url));
    return map;
}

double MprisService::volume() const { return rules::controlVolume(player_.volume()); }

qlonglong MprisService::position() const {
    double seconds = player_.position();
    // Keeps the position from passing the announced length: 200.02 s in an item of 200 s is given
    // as 200000000. With an unknown length there is nothing to clamp to.
    if (const double length = player_.media().duration; length > 0) seconds = std::min(seconds, length);
    return rules::toMicroseconds(seconds);
}

// These five work the answer out afresh on each read, so there is no stored state to keep in step
// with the player.
bool MprisService::canGoNext() const { return rules::abilities(isOpen(), player_.media().duration).canGoNext; }
bool MprisService::canGoPrevious() const { return rules::abilities(isOpen(), player_.media().duration).canGoPrevious; }
bool MprisService::canPlay() const { return rules::abilities(isOpen(), player_.media().duration).canPlay; }
bool MprisService::canPause() const { return rules::abilities(isOpen(), player_.media().duration).canPause; }
bool MprisService::canSeek() const { return rules::abilities(isOpen(), player_.media().duration).canSeek; }

// ---- writing and calls ----

void MprisService::setLoopStatus(const QString& status) {
    const auto on = rules::loopWanted(status.toStdString());
    // An unknown word leaves the repeat as it was.
    if (on) session_.setMode(PlayMode::Loop, *on);
}

void MprisService::setShuffle(bool on) { session_.setMode(PlayMode::Shuffle, on); }

void MprisService::setVolume(double value) { session_.setVolume(rules::playerVolume(value)); }

void MprisService::setRate(double rate) {
    if (rules::rateStep(rate) == rules::RateStep::Pause) pause();
}

void MprisService::raise() {
    // The hook may be left unset, and calling an empty std::function throws.
    if (hooks_.raise) hooks_.raise();
}

void MprisService::quit() {
    if (hooks_.quit) hooks_.quit();
}

// Calls that need an open item leave the player alone otherwise: playing
// nothing would only load the engine.
void MprisService::play() { session_.busPlay(); }
void MprisService::pause() { session_.busPause(); }
void MprisService::playPause() { session_.busPlayPause(); }
void MprisService::stop() { session_.busStop(); }
void MprisService::next() { session_.busNext(); }
void MprisService::previous() { session_.busPrevious(); }

void MprisService::seek(qlonglong offset) {
    if (!isOpen()) return;
    // The offset is relative, but the step holds an absolute place in seconds, which is what the
    // player's seek takes.
    const rules::SeekStep step = rules::seekBy(player_.position(), player_.media().duration, offset);
    switch (step.kind) {
    case rules::SeekStep::Kind::To: player_.seek(step.seconds); break;
    case rules::SeekStep::Kind::Next: session_.next(); break;
    case rules::SeekStep::Kind::Nothing: break;
    }
}

void MprisService::setPosition(const QDBusObjectPath& trackId, qlonglong position) {
    if (!isOpen()) return;
    // A control may still hold the id of the song before; its late request then matches nothing
    // and is dropped without moving the new song.
    if (const auto seconds =
            rules::positionFor(trackId.path().toStdString(), currentTrack(), position, player_.media().duration))
        player_.seek(*seconds);
}

bool MprisService::openUri(const QString& uri) {
    // Counts UTF-16 units, which are never more than the UTF-8 bytes they become, so nothing
    // acceptable is refused. addressForUri() checks the bytes: 600000 "é" pass here but make
    // 1200000 bytes, over the limit of 1048576.
    if (uri.size() > static_cast<qsizetype>(rules::kMaxUriBytes)) return false;
    const auto address = rules::addressForUri(uri.toStdString());
    if (!address) return false;
    session_.open(*address);
    return true;
}

void MprisService::refuse(const QDBusMessage& call, const QString& why) {
    if (bus_) bus_->send(call.createErrorReply(QDBusError::NotSupported, why));
}

// ---- change signals ----

QVariantMap MprisService::rootProperties() const { return {{QStringLiteral("Fullscreen"), fullScreen()}}; }

// The position is left out on purpose, since it changes all the time while playing; controls read
// it when they need it. A property added here is compared and announced with no further code.
QVariantMap MprisService::playerProperties() const {
    return {
        {QStringLiteral("PlaybackStatus"), playbackStatus()},
        {QStringLiteral("LoopStatus"), loopStatus()},
        {QStringLiteral("Shuffle"), shuffle()},
        {QStringLiteral("Metadata"), metadata()},
        {QStringLiteral("Volume"), volume()},
        {QStringLiteral("CanGoNext"), canGoNext()},
        {QStringLiteral("CanGoPrevious"), canGoPrevious()},
        {QStringLiteral("CanPlay"), canPlay()},
        {QStringLiteral("CanPause"), canPause()},
        {QStringLiteral("CanSeek"), canSeek()},
    };
}

void MprisService::announce() {
    if (!bus_) return;
    announceFor(kRootInterface, rootProperties(), sentRoot_);
    announceFor(kPlayerInterface, playerProperties(), sentPlayer_);
}

// Only the differing properties are sent: a volume going from 50 to 60 sends Volume 0.6 alone.
// `sent` is the caller's record for that interface and is changed here.
void MprisService::announceFor(const char* interface, const QVariantMap& now, QVariantMap& sent) {
    QVariantMap changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (sent.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
    // Several player signals may follow one change; those that alter nothing visible end here
    // without bus traffic.
    if (changed.isEmpty()) return;
    sent = now;
    QDBusMessage signal =
        QDBusMessage::createSignal(QString::fromLatin1(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The last argument lists properties whose value must be fetched again; it is empty because
    // the new values travel along.
    signal << QString::fromLatin1(interface) << changed << QStringList{};
    bus_->send(signal);
}

}  // namespace zephyr::player::mpris
