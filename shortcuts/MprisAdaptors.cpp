#include "shortcuts/MprisAdaptors.h"

#include "shortcuts/MprisPlayer.h"

namespace echoloop::shortcuts {

MprisRootAdaptor::MprisRootAdaptor(MprisPlayer& player) : QDBusAbstractAdaptor(&player), m_player(player) {}

void MprisRootAdaptor::Raise() {
    m_player.Raise();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisPlayer& player)
    : QDBusAbstractAdaptor(&player), m_player(player) {}

QString MprisPlayerAdaptor::PlaybackStatus() const {
    return PlaybackStatusText(m_player.Snapshot().status);
}

QVariantMap MprisPlayerAdaptor::Metadata() const {
    return m_player.Metadata();
}

bool MprisPlayerAdaptor::CanControlFile() const {
    return m_player.Snapshot().fileLoaded;
}

void MprisPlayerAdaptor::Next() {
    m_player.Request(MediaRequest::Next);
}
void MprisPlayerAdaptor::Previous() {
    m_player.Request(MediaRequest::Previous);
}
void MprisPlayerAdaptor::Pause() {
    m_player.Request(MediaRequest::Pause);
}
void MprisPlayerAdaptor::PlayPause() {
    m_player.Request(MediaRequest::PlayPause);
}
void MprisPlayerAdaptor::Stop() {
    m_player.Request(MediaRequest::Stop);
}
void MprisPlayerAdaptor::Play() {
    m_player.Request(MediaRequest::Play);
}

} // namespace echoloop::shortcuts
