// The marks commands: the automatic split and its settings, the manual marks, saving them.
#include "marks/MarksCommands.h"

#include "player/CRizeDUZuzerIvazidView.h"
#include "player/core/CommandIds.h"
#include "settings/SettingsKeys.h"

namespace echoloop::marks {

namespace Cmd = player::Cmd;

void RegisterMarksCommands(CRizeDUZuzerIvazidView& v) {
    CommandRegistry& r = v.Commands();
    r.Add(Cmd::AutoSplit, {[&v] { v.AutoSplit(); }});
    r.Add(Cmd::AutoSplitSettings, {[&v] { v.OnSplitSettings(); }});
    r.Add(Cmd::AdaptiveSplit, {[&v] { v.TogglePreference(v.m_autoAdapt, Keys::PrefAutoAdapt); },
                               [&v] { return v.m_autoAdapt != 0; }});
    r.Add(Cmd::InsertMark, {[&v] { v.InsertMark(); }});
    r.Add(Cmd::DeleteMark, {[&v] { v.DeleteMark(); }});
    r.Add(Cmd::SaveMarks, {[&v] { v.OnSaveMarks(); }});
}

} // namespace echoloop::marks
