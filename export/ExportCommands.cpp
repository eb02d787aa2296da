// The sentence-library commands: writing the library, its naming, the download tool.
#include "export/ExportCommands.h"

#include "player/CRizeDUZuzerIvazidView.h"
#include "player/core/CommandIds.h"

namespace echoloop::library {

namespace Cmd = player::Cmd;

void RegisterExportCommands(CRizeDUZuzerIvazidView& v) {
    CommandRegistry& r = v.Commands();
    r.Add(Cmd::MakeSentenceLibrary, {[&v] { v.OnExportLibrary(); }});
    r.Add(Cmd::LrcNaming, {[&v] { v.OnLrcNamingToggle(); }, [&v] { return v.m_lrcNaming == 1; }});
    r.Add(Cmd::DownloadToolSettings, {[&v] { v.ChooseDownloadTool(); }});
    r.Add(Cmd::DownloadSentenceLibrary, {[&v] { v.OnDownloadLibrary(); }});
}

} // namespace echoloop::library
