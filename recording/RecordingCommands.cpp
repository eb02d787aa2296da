// The recording commands: takes, their replay and volume, follow-read, saving a take.
#include "recording/RecordingCommands.h"

#include "player/CRizeDUZuzerIvazidView.h"
#include "player/core/CommandIds.h"

namespace echoloop::recording {

namespace Cmd = player::Cmd;

// The handlers hold the view by reference, so it must outlive their registration. The toggles add
// a second function that reads the view's flag at each call, and so also follows changes made
// outside these commands.
void RegisterRecordingCommands(CRizeDUZuzerIvazidView& v) {
    CommandRegistry& r = v.Commands();
    r.Add(Cmd::Record, {[&v] { v.OnRecordToggle(); }, [&v] { return v.m_recording != 0; }});
    r.Add(Cmd::ReplayTake, {[&v] { v.OnReplay(); }});
    r.Add(Cmd::FollowRead, {[&v] { v.OnFollowReadToggle(); }, [&v] { return v.m_followRead != 0; }});
    r.Add(Cmd::TakeVolumeMode, {[&v] { v.OnRecordVolumeMode(); }, [&v] { return v.m_adjustRecVolume != 0; }});
    r.Add(Cmd::SaveTake, {[&v] { v.OnSaveTake(); }});
}

} // namespace echoloop::recording
