// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two MPRIS2 interfaces as D-Bus adaptors of the service object: names
// and types as the interface fixes them, each member handed to the service.
#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace zephyr::player::mpris {

// Declares what the program shows on the bus as an MPRIS player: one adaptor for the application,
// one for playback. QtDBus builds both interfaces from the class info, properties, public slots
// and signals, so the spelling and types of those are the contract with desktop controls. Values
// that cannot change are answered inline, and the rest go to the shared MprisService.
class MprisService;

// The lower-case getters stay off the bus, as they are neither slots nor properties; clients reach
// them through the property names.
class RootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool Fullscreen READ fullscreen WRITE setFullscreen)
    Q_PROPERTY(bool CanSetFullscreen READ canSetFullscreen)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
public:
    explicit RootAdaptor(MprisService& service);

    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    bool fullscreen() const;
    // Full screen belongs to the video in the player window; the controls only see it.
    void setFullscreen(bool) {}
    // Belongs with the empty setter above: clients are told that writing Fullscreen has no effect,
    // so the two must change together.
    bool canSetFullscreen() const { return false; }
    bool hasTrackList() const { return false; }
    QString identity() const;
    QString desktopEntry() const;
    QStringList supportedUriSchemes() const;
    QStringList supportedMimeTypes() const;

public slots:
    // Slots are exported under their C++ names, so the capital letter is part of the interface and
    // a rename would break clients.
    void Raise();
    void Quit();

private:
    // Stays valid because the service is also the parent and so outlives the adaptor.
    MprisService& service_;
};

// MinimumRate and MaximumRate read the same getter as Rate, so all three report 1.0 and clients
// see a range with no room for another speed.
class PlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QString LoopStatus READ loopStatus WRITE setLoopStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(bool Shuffle READ shuffle WRITE setShuffle)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)
public:
    explicit PlayerAdaptor(MprisService& service);

    QString playbackStatus() const;
    QString loopStatus() const;
    void setLoopStatus(const QString& status);
    // The player plays at its own speed only.
    double rate() const { return 1.0; }
    void setRate(double value);
    bool shuffle() const;
    void setShuffle(bool on);
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double value);
    // The 64-bit type is fixed by the interface, which counts positions in microseconds: 90
    // seconds is 90000000.
    qlonglong position() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canPause() const;
    bool canSeek() const;
    // Constant, so clients may rely on the other Can properties, which follow the service.
    bool canControl() const { return true; }

public slots:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    // Takes a distance from the current position, negative for backwards, whereas SetPosition
    // takes a place in the track.
    void Seek(qlonglong Offset);
    void SetPosition(const QDBusObjectPath& TrackId, qlonglong Position);
    // The trailing message is no argument on the bus; it is there so that a refusal can be sent as
    // the reply to this very call.
    void OpenUri(const QString& Uri, const QDBusMessage& message);

signals:
    // QtDBus relays it to the bus when emitted. No method of this class does so, which leaves the
    // emitting to the code that moves the position.
    void Seeked(qlonglong Position);

private:
    MprisService& service_;
};

}  // namespace zephyr::player::mpris
