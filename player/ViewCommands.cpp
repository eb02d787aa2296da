// Command routing of the view: which ids it handles and the state of their menu items.
#include "player/CRizeDUZuzerIvazidView.h"
#include "settings/ISettingsStore.h"

namespace {
namespace Cmd {
constexpr int PlayPause = 30000, Next = 30001, Previous = 30002, AutoSplitSettings = 30004, AutoSplit = 30005,
              InsertMark = 30006, DeleteMark = 30007, RepeatMode = 30008, Stop = 30009,
              RepeatSettings = 30015, Open = 30016, BackToStart = 30022, Slower = 30023, FollowRead = 30024,
              ZoomIn = 32781, ZoomOut = 32782, Spectrum = 32798, Waveform = 32799, SaveMarks = 32844,
              Faster = 32902, Record = 32948, SaveTake = 32953, RecordVolume = 32954, Replay = 32955,
              AutoJump = 32966, AutoAdapt = 32967, GlobalSpeed = 32969;
} // namespace Cmd
} // namespace

bool CRizeDUZuzerIvazidView::OnCommand(int id) {
    if (m_opening) {
        return true; // nothing may act on a file that is still decoding
    }
    auto& settings = *m_services.settings;
    switch (id) {
    case Cmd::PlayPause:
        OnPlayPause();
        break;
    case Cmd::Next:
        StepSentence(false);
        break;
    case Cmd::Previous:
        StepSentence(true);
        break;
    case Cmd::BackToStart:
        OnBackToSentenceStart();
        break;
    case Cmd::Stop:
        OnStop();
        break;
    case Cmd::RepeatMode:
        OnRepeatToggle();
        break;
    case Cmd::Slower:
        OnSpeedStep(false);
        break;
    case Cmd::Faster:
        OnSpeedStep(true);
        break;
    case Cmd::RepeatSettings:
        OnRepeatSettings();
        break;
    case Cmd::Open:
        OnOpenFile();
        break;
    case Cmd::SaveMarks:
        OnSaveMarks();
        break;
    case Cmd::AutoSplit:
        AutoSplit();
        break;
    case Cmd::AutoSplitSettings:
        OnSplitSettings();
        break;
    case Cmd::InsertMark:
        InsertMark();
        break;
    case Cmd::DeleteMark:
        DeleteMark();
        break;
    case Cmd::Record:
        OnRecordToggle();
        break;
    case Cmd::Replay:
        OnReplay();
        break;
    case Cmd::FollowRead:
        OnFollowReadToggle();
        break;
    case Cmd::RecordVolume:
        OnRecordVolumeMode();
        break;
    case Cmd::SaveTake:
        OnSaveTake();
        break;
    case Cmd::Waveform:
        OnVisualType(1);
        break;
    case Cmd::Spectrum:
        OnVisualType(2);
        break;
    case Cmd::ZoomIn:
        m_editor->ZoomIn();
        break;
    case Cmd::ZoomOut:
        m_editor->ZoomOut();
        break;
    case Cmd::AutoJump:
        m_autoJump = !m_autoJump;
        settings.Write(Keys::PrefAutoJump, m_autoJump);
        break;
    case Cmd::AutoAdapt:
        m_autoAdapt = !m_autoAdapt;
        settings.Write(Keys::PrefAutoAdapt, m_autoAdapt);
        break;
    case Cmd::GlobalSpeed:
        m_globalSpeed = !m_globalSpeed;
        settings.Write(Keys::PrefGlobalSpeed, m_globalSpeed);
        break;
    default:
        return false;
    }
    return true;
}

bool CRizeDUZuzerIvazidView::OnUpdateCommand(int id, CommandUi& ui) {
    ui.enabled = true;
    switch (id) {
    case Cmd::PlayPause:
        ui.checked = m_idle == 0;
        break;
    case Cmd::RepeatMode:
        ui.checked = m_repeatMode != 0;
        break;
    case Cmd::Record:
        ui.checked = m_recording != 0;
        break;
    case Cmd::FollowRead:
        ui.checked = m_followRead != 0;
        break;
    case Cmd::RecordVolume:
        ui.checked = m_adjustRecVolume != 0;
        break;
    case Cmd::Waveform:
        ui.checked = m_visualType == 1;
        break;
    case Cmd::Spectrum:
        ui.checked = m_visualType == 2;
        break;
    case Cmd::AutoJump:
        ui.checked = m_autoJump != 0;
        break;
    case Cmd::AutoAdapt:
        ui.checked = m_autoAdapt != 0;
        break;
    case Cmd::GlobalSpeed:
        ui.checked = m_globalSpeed != 0;
        break;
    case Cmd::Next:
    case Cmd::Previous:
    case Cmd::BackToStart:
    case Cmd::Stop:
    case Cmd::Slower:
    case Cmd::Faster:
    case Cmd::RepeatSettings:
    case Cmd::Open:
    case Cmd::SaveMarks:
    case Cmd::AutoSplit:
    case Cmd::AutoSplitSettings:
    case Cmd::InsertMark:
    case Cmd::DeleteMark:
    case Cmd::Replay:
    case Cmd::SaveTake:
    case Cmd::ZoomIn:
    case Cmd::ZoomOut:
        break;
    default:
        return false;
    }
    return true;
}

void CRizeDUZuzerIvazidView::OnVisualType(int type) {
    OnStop();
    m_visualType = type;
    m_editor->SetVisualization(type == 1 ? 0 : 1);
}
