// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player on the session bus as an MPRIS2 media player, so desktop media
// keys, panels and playerctl can steer it. It reads the player live and
// announces what changed when the player signals a change. It steers the
// player through its session, so modes and volume go where the menus' do;
// showing the window and the exit it asks of its hooks.
#include "core/PlayState.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <string>

namespace zephyr::player {
class MediaPlayer;
class PlayerSession;
}  // namespace zephyr::player

namespace zephyr::player::mpris {

class PlayerAdaptor;

inline constexpr char kServiceName[] = "org.mpris.MediaPlayer2.Zephyr";
inline constexpr char kObjectPath[] = "/org/mpris/MediaPlayer2";
inline constexpr char kRootInterface[] = "org.mpris.MediaPlayer2";
inline constexpr char kPlayerInterface[] = "org.mpris.MediaPlayer2.Player";

struct MprisHooks {
    std::function<void()> raise;  // shows the player window
    std::function<void()> quit;   // the program's exit
};

class MprisService : public QObject {
    Q_OBJECT
public:
    MprisService(PlayerSession& session, MprisHooks hooks, QObject* parent = nullptr);
    ~MprisService() override;

    // Takes the player's name on the bus. False, with one log line, when there
    // is no bus or the name cannot be had; the program goes on without it.
    bool publish(QDBusConnection bus);
    // Gives the name and the object back.
    void withdraw();
    bool published() const { return bus_.has_value(); }

    // ---- what the two interfaces read and do ----
    bool fullScreen() const;
    QString playbackStatus() const;
    QString loopStatus() const;
    void setLoopStatus(const QString& status);
    bool shuffle() const;
    void setShuffle(bool on);
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double value);
    void setRate(double rate);
    qlonglong position() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canPause() const;
    bool canSeek() const;

    void raise();
    void quit();
    void play();
    void pause();
    void playPause();
    void stop();
    void next();
    void previous();
    void seek(qlonglong offset);
    void setPosition(const QDBusObjectPath& trackId, qlonglong position);
    // False when the address is not one the player opens (one too long
    // included, refused before it is converted).
    bool openUri(const QString& uri);
    // Answers a call with a "not supported" error.
    void refuse(const QDBusMessage& call, const QString& why);

private slots:
    // The bus took the name away (another program, or the bus itself after a
    // call it could not pass on): logged, and taken again as soon as it can be.
    void nameLost(const QString& name);

private:
    void takeNameAgain();
    bool isOpen() const;
    std::string currentTrack() const;
    // The signalled properties of one interface as they are now.
    QVariantMap rootProperties() const;
    QVariantMap playerProperties() const;
    // Sends PropertiesChanged for what differs from what was last sent.
    void announce();
    void announceFor(const char* interface, const QVariantMap& now, QVariantMap& sent);

    PlayerSession& session_;
    MediaPlayer& player_;  // the session's engine, for reading
    MprisHooks hooks_;
    PlayerAdaptor* playerAdaptor_;
    std::optional<QDBusConnection> bus_;
    QDBusServiceWatcher* nameWatcher_ = nullptr;  // waits for a lost name to come free
    QVariantMap sentRoot_;
    QVariantMap sentPlayer_;
};

}  // namespace zephyr::player::mpris
