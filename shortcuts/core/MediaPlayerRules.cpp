/*
 * Works out the play status that desktop media controls are shown, and which player command, if
 * any, answers their requests. PlaybackStatusOf produces the status that the other two functions
 * take, and nothing is kept between calls.
 */
#include "shortcuts/core/MediaPlayerRules.h"

#include <QCoreApplication>

#include "player/core/CommandIds.h"
#include "player/core/PlayState.h"

namespace echoloop::shortcuts {

namespace {
namespace Cmd = player::Cmd;
namespace PlayState = player::PlayState;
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
    if (state == PlayState::Playing) {
        return PlaybackStatus::Playing;
    }
    if (state == PlayState::Paused) {
        return PlaybackStatus::Paused;
    }
    // The pane speaks the interface's language; the view writes it with the same translation.
    const QString playing = QCoreApplication::translate("StatusPane", "播放");
    // Every state other than playing or paused ends here and is settled by the pane's text:
    // trimmed, it must equal the translation exactly, or the status is Stopped.
    return playPane.trimmed() == playing ? PlaybackStatus::Playing : PlaybackStatus::Stopped;
}

int CommandForMediaRequest(MediaRequest request, PlaybackStatus status) {
    const bool playing = status == PlaybackStatus::Playing;
    switch (request) {
    case MediaRequest::Play:
        // The command toggles, so sending it during playback would pause instead. Paused and
        // Stopped both send it.
        return playing ? 0 : Cmd::PlayPause;
    case MediaRequest::Pause:
        return playing ? Cmd::PlayPause : 0;
    case MediaRequest::PlayPause:
        return Cmd::PlayPause;
    case MediaRequest::Stop:
        return Cmd::Stop;
    case MediaRequest::Next:
        return Cmd::NextSentence;
    case MediaRequest::Previous:
        return Cmd::PreviousSentence;
    }
    // Reached only by a value outside the enumeration; 0 runs nothing.
    return 0;
}

} // namespace echoloop::shortcuts
