// Command routing of the view: one row per command it answers, with the handler and, for a
// toggle, the member its check mark shows.
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/core/CommandIds.h"
#include "settings/ISettingsStore.h"

namespace Cmd = echoloop::player::Cmd;

namespace {

using View = CRizeDUZuzerIvazidView;

struct ViewCommand {
    int id;
    void (*run)(View& view);
    bool (*checked)(const View& view);           // null: the item has no check mark
    bool (*enabled)(const View& view) = nullptr; // null: always offered
};

// The display types of the view's two display commands.
constexpr int kWaveform = 1;
constexpr int kSpectrum = 2;

// A preference toggled from the menu is written at once.
void TogglePreference(View& view, int& member, const IntKey& key) {
    member = !member;
    view.m_services.settings->Write(key, member);
}

const ViewCommand kViewCommands[] = {
    {Cmd::PlayPause, [](View& v) { v.OnPlayPause(); }, [](const View& v) { return v.m_idle == 0; }},
    {Cmd::NextSentence, [](View& v) { v.StepSentence(false); }, nullptr},
    {Cmd::PreviousSentence, [](View& v) { v.StepSentence(true); }, nullptr},
    {Cmd::BackToSentenceStart, [](View& v) { v.OnBackToSentenceStart(); }, nullptr},
    {Cmd::Stop, [](View& v) { v.OnStop(); }, nullptr},
    {Cmd::RepeatMode, [](View& v) { v.OnRepeatToggle(); }, [](const View& v) { return v.m_repeatMode != 0; }},
    {Cmd::Slower, [](View& v) { v.OnSpeedStep(false); }, nullptr},
    {Cmd::Faster, [](View& v) { v.OnSpeedStep(true); }, nullptr},
    {Cmd::RepeatSettings, [](View& v) { v.OnRepeatSettings(); }, nullptr},
    {Cmd::OpenFile, [](View& v) { v.OnOpenFile(); }, nullptr},
    {Cmd::SaveMarks, [](View& v) { v.OnSaveMarks(); }, nullptr},
    {Cmd::AutoSplit, [](View& v) { v.AutoSplit(); }, nullptr},
    {Cmd::AutoSplitSettings, [](View& v) { v.OnSplitSettings(); }, nullptr},
    {Cmd::InsertMark, [](View& v) { v.InsertMark(); }, nullptr},
    {Cmd::DeleteMark, [](View& v) { v.DeleteMark(); }, nullptr},
    {Cmd::Record, [](View& v) { v.OnRecordToggle(); }, [](const View& v) { return v.m_recording != 0; }},
    {Cmd::ReplayTake, [](View& v) { v.OnReplay(); }, nullptr},
    {Cmd::FollowRead, [](View& v) { v.OnFollowReadToggle(); },
     [](const View& v) { return v.m_followRead != 0; }},
    {Cmd::TakeVolumeMode, [](View& v) { v.OnRecordVolumeMode(); },
     [](const View& v) { return v.m_adjustRecVolume != 0; }},
    {Cmd::SaveTake, [](View& v) { v.OnSaveTake(); }, nullptr},
    {Cmd::WaveformDisplay, [](View& v) { v.OnVisualType(kWaveform); },
     [](const View& v) { return v.m_visualType == kWaveform; }},
    {Cmd::SpectrumDisplay, [](View& v) { v.OnVisualType(kSpectrum); },
     [](const View& v) { return v.m_visualType == kSpectrum; }},
    {Cmd::ZoomIn, [](View& v) { v.m_editor->ZoomIn(); }, nullptr},
    {Cmd::ZoomOut, [](View& v) { v.m_editor->ZoomOut(); }, nullptr},
    {Cmd::Favourites, [](View& v) { v.OnFavourites(); }, nullptr},
    {Cmd::WindowUpOrPreviousTrack, [](View& v) { v.StepPlaylist(false); }, nullptr},
    {Cmd::WindowDownOrNextTrack, [](View& v) { v.StepPlaylist(true); }, nullptr},
    {Cmd::StartPlaylist, [](View& v) { v.OnPlaylistToggle(); },
     [](const View& v) { return v.m_playlistActive == 1; }},
    {Cmd::ShufflePlaylist, [](View& v) { v.OnShuffleToggle(); },
     [](const View& v) { return v.m_collectDlg.m_shuffle; }},
    {Cmd::SubtitleBar, [](View& v) { v.ToggleSubtitleBar(); },
     [](const View& v) { return v.m_subtitleBar != 0; }},
    {Cmd::Dictation, [](View& v) { v.ToggleDictation(true, true, true); },
     [](const View& v) { return v.m_dictationMode != 0; }},
    {Cmd::DictationCheck, [](View& v) { v.OnDictationCheckToggle(); },
     [](const View& v) { return v.m_dictationChecking != 0; },
     [](const View& v) { return v.m_dictationCheck; }},
    {Cmd::ReplayMistakes, [](View& v) { v.OnReplayMistakes(); },
     [](const View& v) { return !v.m_replayList.isEmpty(); },
     [](const View& v) { return v.m_dictationCheck; }},
    {Cmd::SubtitleFont, [](View& v) { v.OnSubtitleFont(); }, nullptr},
    {Cmd::EditorFont, [](View& v) { v.OnEditorFont(); }, nullptr},
    {Cmd::SubtitleBackground, [](View& v) { v.OnSubtitleBackground(); }, nullptr},
    {Cmd::EditorBackground, [](View& v) { v.OnEditorBackground(); }, nullptr},
    {Cmd::DefaultColours, [](View& v) { v.OnDefaultColours(); }, nullptr},
    {Cmd::FavouriteSaying, [](View& v) { v.OnFavouriteSaying(); }, nullptr},
    {Cmd::ImportTranscript, [](View& v) { v.OnImportTranscript(); }, nullptr,
     [](const View& v) { return v.m_transcriptImport; }},
    {Cmd::ImportSubtitles, [](View& v) { v.OnImportSubtitles(); }, nullptr},
    {Cmd::PlaylistAutoJump, [](View& v) { TogglePreference(v, v.m_autoJump, Keys::PrefAutoJump); },
     [](const View& v) { return v.m_autoJump != 0; }},
    {Cmd::AdaptiveSplit, [](View& v) { TogglePreference(v, v.m_autoAdapt, Keys::PrefAutoAdapt); },
     [](const View& v) { return v.m_autoAdapt != 0; }},
    {Cmd::GlobalSpeed, [](View& v) { TogglePreference(v, v.m_globalSpeed, Keys::PrefGlobalSpeed); },
     [](const View& v) { return v.m_globalSpeed != 0; }},
    {Cmd::MakeSentenceLibrary, [](View& v) { v.OnExportLibrary(); }, nullptr},
    {Cmd::LrcNaming, [](View& v) { v.OnLrcNamingToggle(); },
     [](const View& v) { return v.m_lrcNaming == 1; }},
    {Cmd::DownloadToolSettings, [](View& v) { v.ChooseDownloadTool(); }, nullptr},
    {Cmd::DownloadSentenceLibrary, [](View& v) { v.OnDownloadLibrary(); }, nullptr},
    {Cmd::TimerSettings, [](View& v) { v.OnTimerSettings(); }, nullptr},
    {Cmd::RunTimers, [](View& v) { v.OnRunTimers(); }, [](const View& v) { return v.TimersRunning(); }},
};

const ViewCommand* FindViewCommand(int id) {
    for (const ViewCommand& command : kViewCommands) {
        if (command.id == id) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace

bool CRizeDUZuzerIvazidView::OnCommand(int id) {
    const ViewCommand* command = FindViewCommand(id);
    if (!command) {
        return false;
    }
    // Nothing may act on a file that is still decoding or being exported.
    if (!m_opening && !m_exporting) {
        command->run(*this);
        SyncMicrophone(); // follow-read, the pause, a closed file: any command may change its need
    }
    return true;
}

bool CRizeDUZuzerIvazidView::OnUpdateCommand(int id, CommandUi& ui) {
    const ViewCommand* command = FindViewCommand(id);
    if (!command) {
        return false;
    }
    ui.enabled = !command->enabled || command->enabled(*this);
    ui.checked = command->checked && command->checked(*this);
    return true;
}

void CRizeDUZuzerIvazidView::OnVisualType(int type) {
    OnStop();
    m_visualType = type;
    m_editor->SetVisualization(type == kWaveform ? 0 : 1);
}
