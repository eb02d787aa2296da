#pragma once

#include <QString>

namespace echoloop::shortcuts {

// What the player tells desktop media controls (MPRIS), and what their requests run.

enum class PlaybackStatus { Playing, Paused, Stopped };

/// "Playing", "Paused" or "Stopped".
QString PlaybackStatusText(PlaybackStatus status);

/// The status of the player: state is the playing engine's play state (PlayState: 0 playing,
/// 1 stopped, 2 paused); playPane is the text of the play-status pane, which stays "播放" (in the
/// interface's language: the "StatusPane" translation) through the pauses between the plays of a
/// repeated sentence, when the engine itself is stopped.
PlaybackStatus PlaybackStatusOf(int state, const QString& playPane);

enum class MediaRequest { Play, Pause, PlayPause, Stop, Next, Previous };

/// The command a media request runs in the given status, 0 for none (Play while playing, Pause
/// while not playing): play/pause starts, pauses and resumes, so Play and Pause use it when it
/// moves the right way. Next and Previous step by sentence.
int CommandForMediaRequest(MediaRequest request, PlaybackStatus status);

} // namespace echoloop::shortcuts
