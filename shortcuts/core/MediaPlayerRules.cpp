#include "shortcuts/core/MediaPlayerRules.h"

#include <QCoreApplication>

#include "shortcuts/core/AccelTable.h"

namespace echoloop::shortcuts {

namespace {
constexpr int kPlayPause = kFirstShortcutCommand + 0;
constexpr int kNextSentence = kFirstShortcutCommand + 1;
constexpr int kPreviousSentence = kFirstShortcutCommand + 2;
constexpr int kStop = kFirstShortcutCommand + 9;
constexpr int kEnginePlaying = 0, kEnginePaused = 2;
} // namespace

QString PlaybackStatusText(PlaybackStatus status) {
    switch (status) {
    case PlaybackStatus::Playing:
        return QStringLiteral("Playing");
    case PlaybackStatus::Paused:
        return QStringLiteral("Paused");
    case PlaybackStatus::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

PlaybackStatus PlaybackStatusOf(int state, const QString& playPane) {
    if (state == kEnginePlaying) {
        return PlaybackStatus::Playing;
    }
    if (state == kEnginePaused) {
        return PlaybackStatus::Paused;
    }
    // The pane speaks the interface's language; the view writes it with the same translation.
    const QString playing = QCoreApplication::translate("StatusPane", "播放");
    return playPane.trimmed() == playing ? PlaybackStatus::Playing : PlaybackStatus::Stopped;
}

int CommandForMediaRequest(MediaRequest request, PlaybackStatus status) {
    const bool playing = status == PlaybackStatus::Playing;
    switch (request) {
    case MediaRequest::Play:
        return playing ? 0 : kPlayPause;
    case MediaRequest::Pause:
        return playing ? kPlayPause : 0;
    case MediaRequest::PlayPause:
        return kPlayPause;
    case MediaRequest::Stop:
        return kStop;
    case MediaRequest::Next:
        return kNextSentence;
    case MediaRequest::Previous:
        return kPreviousSentence;
    }
    return 0;
}

} // namespace echoloop::shortcuts
