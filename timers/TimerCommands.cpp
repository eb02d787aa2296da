// The daily timers' commands: their settings and the run switch.
#include "timers/TimerCommands.h"

#include "player/CRizeDUZuzerIvazidView.h"
#include "player/core/CommandIds.h"

namespace echoloop::timers {

namespace Cmd = player::Cmd;

void RegisterTimerCommands(CRizeDUZuzerIvazidView& v) {
    CommandRegistry& r = v.Commands();
    r.Add(Cmd::TimerSettings, {[&v] { v.OnTimerSettings(); }});
    r.Add(Cmd::RunTimers, {[&v] { v.OnRunTimers(); }, [&v] { return v.TimersRunning(); }});
}

} // namespace echoloop::timers
