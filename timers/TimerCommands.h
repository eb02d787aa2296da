#pragma once

class CRizeDUZuzerIvazidView;

namespace echoloop::timers {

/// Registers the timers commands' handlers with the player.
void RegisterTimerCommands(CRizeDUZuzerIvazidView& view);

} // namespace echoloop::timers
