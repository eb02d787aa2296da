// The player's own commands (playing, stepping, speed, opening, the display) registered next to
// their handlers, and the routing of every command id through the registry.
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/core/CommandIds.h"
#include "settings/ISettingsStore.h"

namespace Cmd = echoloop::player::Cmd;

namespace {
// The display types of the view's two display commands.
constexpr int kWaveform = 1;
constexpr int kSpectrum = 2;
} // namespace

void CRizeDUZuzerIvazidView::TogglePreference(int& member, const IntKey& key) {
    // A preference toggled from the menu is written at once.
    member = !member;
    m_services.settings->Write(key, member);
}

void CRizeDUZuzerIvazidView::RegisterPlayerCommands() {
    CommandRegistry& r = m_commands;
    r.Add(Cmd::PlayPause, {[this] { OnPlayPause(); }, [this] { return m_idle == 0; }});
    r.Add(Cmd::NextSentence, {[this] { StepSentence(false); }});
    r.Add(Cmd::PreviousSentence, {[this] { StepSentence(true); }});
    r.Add(Cmd::BackToSentenceStart, {[this] { OnBackToSentenceStart(); }});
    r.Add(Cmd::Stop, {[this] { OnStop(); }});
    r.Add(Cmd::RepeatMode, {[this] { OnRepeatToggle(); }, [this] { return m_repeatMode != 0; }});
    r.Add(Cmd::Slower, {[this] { OnSpeedStep(false); }});
    r.Add(Cmd::Faster, {[this] { OnSpeedStep(true); }});
    r.Add(Cmd::RepeatSettings, {[this] { OnRepeatSettings(); }});
    r.Add(Cmd::GlobalSpeed, {[this] { TogglePreference(m_globalSpeed, Keys::PrefGlobalSpeed); },
                             [this] { return m_globalSpeed != 0; }});
    r.Add(Cmd::OpenFile, {[this] { OnOpenFile(); }});
    r.Add(Cmd::ImportSubtitles, {[this] { OnImportSubtitles(); }});
    r.Add(Cmd::WaveformDisplay,
          {[this] { OnVisualType(kWaveform); }, [this] { return m_visualType == kWaveform; }});
    r.Add(Cmd::SpectrumDisplay,
          {[this] { OnVisualType(kSpectrum); }, [this] { return m_visualType == kSpectrum; }});
    r.Add(Cmd::ZoomIn, {[this] { m_editor->ZoomIn(); }});
    r.Add(Cmd::ZoomOut, {[this] { m_editor->ZoomOut(); }});
}

bool CRizeDUZuzerIvazidView::OnCommand(int id) {
    const CommandRegistry::Handlers* command = m_commands.Find(id);
    if (!command) {
        return false;
    }
    // Nothing may act on a file that is still decoding or being exported.
    if (!m_opening && !m_exporting) {
        command->run();
        SyncMicrophone(); // follow-read, the pause, a closed file: any command may change its need
    }
    return true;
}

bool CRizeDUZuzerIvazidView::OnUpdateCommand(int id, CommandUi& ui) {
    const CommandRegistry::Handlers* command = m_commands.Find(id);
    if (!command) {
        return false;
    }
    ui.enabled = !command->enabled || command->enabled();
    ui.checked = command->checked && command->checked();
    return true;
}

void CRizeDUZuzerIvazidView::OnVisualType(int type) {
    OnStop();
    m_visualType = type;
    m_editor->SetVisualization(type == kWaveform ? 0 : 1);
}
