#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "shortcuts/core/MediaPlayerRules.h"

class QTimer;
class IPlayback;

namespace echoloop::shortcuts {

/// What the desktop's media controls are shown of the player.
struct MediaSnapshot {
    PlaybackStatus status = PlaybackStatus::Stopped;
    QString title;    // the open file's name without its folder and extension
    QString sentence; // the current sentence's text
    int sentenceNumber = 0;
    bool fileLoaded = false;
    bool operator==(const MediaSnapshot&) const = default;
};

/// The snapshot of the view; playPane is the text of its play-status pane. GUI thread.
MediaSnapshot SnapshotOf(const IPlayback& player, const QString& playPane);

// The player on the session bus as an MPRIS media player (org.mpris.MediaPlayer2.echoloop), so
// media keys, headset buttons and desktop widgets steer it: play, pause, stop, next and previous
// sentence, with the file's title and the sentence's text as metadata. The state is looked at a
// few times a second and changes are announced with PropertiesChanged. GUI thread.
class MprisPlayer : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        std::function<MediaSnapshot()> snapshot;
        std::function<void(int command)> run; // as from the menu
        std::function<void()> raise;          // brings the main window up
    };
    explicit MprisPlayer(Hooks hooks, QObject* parent = nullptr);
    ~MprisPlayer() override;

    /// Takes the bus name (a second instance appends ".instance<pid>") and publishes the player.
    /// False, and nothing said, when there is no session bus.
    bool Start();
    /// The bus name taken, empty before Start or without a bus.
    const QString& ServiceName() const { return m_serviceName; }

    // What the two interfaces read and do.
    const MediaSnapshot& Snapshot() const { return m_snapshot; }
    QVariantMap Metadata() const;
    void Request(MediaRequest request);
    void Raise();

private:
    /// Reads the player and announces what changed.
    void Poll();

    Hooks m_hooks;
    MediaSnapshot m_snapshot;
    QTimer* m_poll = nullptr;
    QString m_serviceName;
};

} // namespace echoloop::shortcuts
