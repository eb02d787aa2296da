#include "shortcuts/MprisPlayer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFileInfo>
#include <QTimer>

#include "player/IPlayback.h"
#include "player/core/PlayState.h"
#include "shortcuts/MprisAdaptors.h"

namespace echoloop::shortcuts {

namespace {
const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kServiceName = QStringLiteral("org.mpris.MediaPlayer2.echoloop");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
constexpr int kPollMs = 250;
} // namespace

MediaSnapshot SnapshotOf(const IPlayback& player, const QString& playPane) {
    MediaSnapshot snapshot;
    snapshot.fileLoaded = player.FileLoaded();
    snapshot.status =
        snapshot.fileLoaded ? PlaybackStatusOf(player.HeardPlayState(), playPane) : PlaybackStatus::Stopped;
    if (snapshot.fileLoaded) {
        snapshot.title = QFileInfo(player.LoadedRecording()).completeBaseName();
        snapshot.sentenceNumber = player.CurrentPlace().sentence;
        snapshot.sentence = player.SentenceText(snapshot.sentenceNumber);
    }
    return snapshot;
}

MprisPlayer::MprisPlayer(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks)) {
    new MprisRootAdaptor(*this);
    new MprisPlayerAdaptor(*this);
    m_poll = new QTimer(this);
    connect(m_poll, &QTimer::timeout, this, [this] { Poll(); });
}

MprisPlayer::~MprisPlayer() {
    if (!m_serviceName.isEmpty()) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(kObjectPath);
        bus.unregisterService(m_serviceName);
    }
}

bool MprisPlayer::Start() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    if (!bus.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors)) {
        return false;
    }
    // A second running player takes a name of its own, as the MPRIS convention allows.
    const QString own = kServiceName + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    for (const QString& name : {kServiceName, own}) {
        if (bus.interface()
                ->registerService(name, QDBusConnectionInterface::DontQueueService,
                                  QDBusConnectionInterface::DontAllowReplacement)
                .value() == QDBusConnectionInterface::ServiceRegistered) {
            m_serviceName = name;
            break;
        }
    }
    if (m_serviceName.isEmpty()) {
        bus.unregisterObject(kObjectPath);
        return false;
    }
    m_snapshot = m_hooks.snapshot ? m_hooks.snapshot() : MediaSnapshot{};
    m_poll->start(kPollMs);
    return true;
}

QVariantMap MprisPlayer::Metadata() const {
    QVariantMap metadata;
    // A sentence is a track for the desktop: its id changes as the player moves on.
    const QString track = m_snapshot.fileLoaded
                              ? QStringLiteral("/org/echoloop/sentence/%1").arg(m_snapshot.sentenceNumber)
                              : QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
    metadata.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(track)));
    if (m_snapshot.fileLoaded) {
        metadata.insert(QStringLiteral("xesam:title"), m_snapshot.title);
        metadata.insert(QStringLiteral("xesam:asText"), m_snapshot.sentence);
        metadata.insert(QStringLiteral("xesam:trackNumber"), m_snapshot.sentenceNumber);
    }
    return metadata;
}

void MprisPlayer::Request(MediaRequest request) {
    if (m_hooks.snapshot) {
        m_snapshot = m_hooks.snapshot();
    }
    const int command = CommandForMediaRequest(request, m_snapshot.status);
    if (command != 0 && m_snapshot.fileLoaded && m_hooks.run) {
        m_hooks.run(command);
    }
    Poll();
}

void MprisPlayer::Raise() {
    if (m_hooks.raise) {
        m_hooks.raise();
    }
}

void MprisPlayer::Poll() {
    if (!m_hooks.snapshot) {
        return;
    }
    const MediaSnapshot before = m_snapshot;
    m_snapshot = m_hooks.snapshot();
    if (m_serviceName.isEmpty() || m_snapshot == before) {
        return;
    }
    QVariantMap changed;
    if (m_snapshot.status != before.status) {
        changed.insert(QStringLiteral("PlaybackStatus"), PlaybackStatusText(m_snapshot.status));
    }
    if (m_snapshot.title != before.title || m_snapshot.sentence != before.sentence ||
        m_snapshot.sentenceNumber != before.sentenceNumber || m_snapshot.fileLoaded != before.fileLoaded) {
        changed.insert(QStringLiteral("Metadata"), Metadata());
    }
    if (m_snapshot.fileLoaded != before.fileLoaded) {
        for (const char* name : {"CanGoNext", "CanGoPrevious", "CanPlay", "CanPause"}) {
            changed.insert(QString::fromLatin1(name), m_snapshot.fileLoaded);
        }
    }
    QDBusMessage signal = QDBusMessage::createSignal(
        kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    signal << kPlayerInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

} // namespace echoloop::shortcuts
