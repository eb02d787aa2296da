#pragma once

class CRizeDUZuzerIvazidView;

namespace echoloop::recording {

/// Registers the recording commands' handlers with the player.
void RegisterRecordingCommands(CRizeDUZuzerIvazidView& view);

} // namespace echoloop::recording
