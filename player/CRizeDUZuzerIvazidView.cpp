/*
 * Runs the player window around three engine instances, for playback, recording and speed
 * playback, and keeps the play state that goes with them. OnInitialUpdate must run before
 * playback, as it creates the instances and loads the settings. After that, engine events arrive
 * through the sink at OnEditorEvent and timer ticks at OnTimer, while the play-state operations
 * keep m_idle, m_playState and the subtitle timer in step with the engine. Installed features are
 * told of start, layout, preferences and closing. OnDestroy shuts the engines down and saves marks
 * and settings while the view is still whole.
 */
#include "player/CRizeDUZuzerIvazidView.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressBar>
#include <QResizeEvent>
#include <QSlider>

#include "engine/EngineContext.h"
#include "engine/IFileInfo.h"
#include "engine/IMixerLine.h"
#include "engine/ISelection.h"
#include "engine/ISoundPlayer.h"
#include "engine/display/WaveformView.h"
#include "player/CEditorCallback.h"
#include "player/IFrameHost.h"
#include "player/IPrompts.h"
#include "player/QtViewTimers.h"
#include "player/StyleConversion.h"
#include "player/core/StatusPanes.h"
#include "player/core/ViewLayout.h"
#include "player/core/ViewTimerIds.h"
#include "player/core/WindowStyle.h"
#include "settings/ISettingsStore.h"
#include "subtitles/core/StyleBlobs.h"

namespace EditorEvent = echoloop::engine::EditorEvent;
namespace PlayState = echoloop::player::PlayState;
namespace StatusPane = echoloop::player::StatusPane;
namespace ViewTimer = echoloop::player::ViewTimer;
using echoloop::player::kPaneSizes;
using echoloop::player::LayOutView;
using echoloop::player::ViewLayout;
using echoloop::player::ViewLayoutInput;
using echoloop::player::WindowStyle;

namespace {
constexpr int kMaxVolume = 65535;
// Nine steps cover the whole range: 9 × 7282 = 65538, just past kMaxVolume.
constexpr int kVolumeStep = 7282; // the slider's line and page
constexpr int kRecorderRate = 44100;
constexpr int kRecorderChannels = 1;
constexpr int64_t kResumeNearEndFrames = 1000; // a resume this close to the sentence's end restarts it
} // namespace

CRizeDUZuzerIvazidView::CRizeDUZuzerIvazidView(const ViewServices& services, QWidget* parent)
    : QWidget(parent), m_services(services) {
    setObjectName("view");
    setAccessibleName(tr("播放器"));
    // m_ownTimers holds an object just when none was passed in. Timers that were passed in must
    // outlive the view, whose destructor still calls them.
    m_timers = services.timers;
    if (!m_timers) {
        auto timers = std::make_unique<QtViewTimers>(this);
        m_timers = timers.get();
        m_ownTimers = std::move(timers);
    }
    m_timers->SetHandler([this](int id) { OnTimer(id); });
    RegisterPlayerCommands();
}

// Must be installed before the window closes: WriteExitSettings saves through it.
void CRizeDUZuzerIvazidView::InstallPlaylist(std::unique_ptr<IPlaylist> playlist) {
    m_playlist = std::move(playlist);
}

// Features are called in the order they were installed. One added after OnInitialUpdate gets no
// PlayerReady call.
void CRizeDUZuzerIvazidView::InstallFeature(std::unique_ptr<IPlayerEvents> feature) {
    m_features.push_back(std::move(feature));
}

// Asks each feature, even after one has reported a loss, and returns the non-empty messages for
// the caller to show.
QStringList CRizeDUZuzerIvazidView::TellClosing() {
    QStringList notKept;
    for (const auto& feature : m_features) {
        if (const QString lost = feature->RecordingClosing(); !lost.isEmpty()) {
            notKept << lost;
        }
    }
    return notKept;
}

void CRizeDUZuzerIvazidView::TellPreferences(const echoloop::app::Preferences& values) {
    for (const auto& feature : m_features) {
        feature->PreferencesChanged(values);
    }
}

CRizeDUZuzerIvazidView::~CRizeDUZuzerIvazidView() {
    // The timers' handler points back at us; a Qt timer must not fire into a half-destroyed view.
    m_timers->SetHandler({});
    // The display reads instance 1, which as a member dies before the widget's children would.
    delete m_display;
    m_display = nullptr;
    if (m_editor) {
        // The sink must not be called once the members are going, so the editor drops it first.
        m_editor->Advise(nullptr);
    }
}

void CRizeDUZuzerIvazidView::SetStartFile(const QString& path) {
    // Made absolute now: the recent-file list and the marks file must not depend on the folder
    // the program happened to be started from.
    m_startFile = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

void CRizeDUZuzerIvazidView::SetPane(int pane, const QString& text) {
    if (m_services.frame) {
        m_services.frame->SetPaneText(pane, text);
    }
}

void CRizeDUZuzerIvazidView::KillTimerIfRunning(int id) {
    if (m_timers->IsRunning(id)) {
        m_timers->KillTimer(id);
    }
}

// The order matters: CreateRecorder scales m_recVolume from the m_volume that
// CreateEditorWithControls reads, and RestoreWindowStyle must follow ResetPlayerState, which would
// clear the repeat mode it restores. Layout comes last, when the children exist and the restored
// style is known.
void CRizeDUZuzerIvazidView::OnInitialUpdate() {
    SetPaneSizes();
    CreateEditorWithControls();
    CreateRecorder();
    CreateSpeedPlayer();
    ReadDisplaySettings();
    CreateSubtitleBar();
    // Borrowed from m_editor, so both pointers are good just as long as it lives.
    m_selection = &m_editor->GetSelection();
    m_fileInfo = &m_editor->GetFileInfo();
    for (int pane = 0; pane < StatusPane::kCount; ++pane) {
        SetPane(pane, " ");
    }
    ResetPlayerState();
    ReadSettings();
    for (const auto& feature : m_features) {
        feature->PlayerReady();
    }
    // Children made after the view was shown stay hidden until told otherwise.
    m_display->show();
    m_progress->show();
    m_volumeSlider->show();

    m_timers->SetTimer(ViewTimer::Title, ViewTimer::kTitlePeriodMs);
    m_timers->SetTimer(ViewTimer::Tick, ViewTimer::kTickPeriodMs);
    m_iconA = QIcon(":/icons/app176.svg");
    m_iconB = QIcon(":/icons/app178.svg");
    RestoreWindowStyle();
    LayoutChildren();
}

void CRizeDUZuzerIvazidView::SetPaneSizes() {
    if (!m_services.frame) {
        return;
    }
    for (int pane = 0; pane < StatusPane::kCount; ++pane) {
        m_services.frame->SetPaneWidth(pane, kPaneSizes[pane].width, kPaneSizes[pane].stretch);
    }
}

void CRizeDUZuzerIvazidView::CreateEditorWithControls() {
    m_editor = m_services.engine->CreateEditor();
    m_sink = std::make_unique<CEditorCallback>(this);
    // Events can arrive from here on, before the progress bar exists; OnEditorEvent checks for
    // that.
    m_editor->Advise(m_sink.get());
    m_display = new echoloop::display::WaveformView(*m_editor, this);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName("progress");
    m_progress->setAccessibleName(tr("进度"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);

    m_volumeSlider = new QSlider(Qt::Vertical, this);
    m_volumeSlider->setObjectName("volume");
    m_volumeSlider->setAccessibleName(tr("音量"));
    m_volumeSlider->setRange(0, kMaxVolume);
    m_volumeSlider->setSingleStep(kVolumeStep);
    m_volumeSlider->setPageStep(kVolumeStep);
    // The slider's value is the volume itself, so top is loud, Up and the wheel make it louder
    // and a screen reader reads the volume; the handler takes the position counted from the top.
    connect(m_volumeSlider, &QSlider::valueChanged, this,
            [this](int volume) { OnVolumeSlider(kMaxVolume - volume); });

    m_editor->GetOutputLine().SetMute(false);
    m_volume = m_editor->GetOutputLine().GetVolume();
    // Showing the volume just read must not trigger OnVolumeSlider, which would write it back to
    // the output line.
    QSignalBlocker block(m_volumeSlider);
    m_volumeSlider->setValue(m_volume);
}

void CRizeDUZuzerIvazidView::CreateRecorder() {
    m_recorder = m_services.engine->CreateEditor();
    m_recorder->GetOutputLine().SetMute(false);
    m_recorder->GetInputLine().SetMute(false);
    m_recorder->GetInputLine().SetVolume(kMaxVolume);
    // The recording volume is stored as a percentage of the playback volume: 40000 at 150 gives
    // 60000, and at 200 the 80000 is capped at 65535. The cast to uint32_t turns a negative stored
    // value into a huge one, which ends at the cap too for a playback volume above 0.
    const uint64_t recPercent = static_cast<uint32_t>(m_services.settings->Read(Keys::ViewRecVolume));
    m_recVolume = static_cast<int>(std::min<uint64_t>(uint64_t(m_volume) * recPercent / 100, kMaxVolume));
    m_recorder->SetStartupOption(0);
    m_recorder->SetFormat(kRecorderRate, kRecorderChannels);
}

void CRizeDUZuzerIvazidView::CreateSpeedPlayer() {
    m_speedPlayer = m_services.engine->CreateEditor();
    m_speedPlayer->SetStartupOption(0);
    m_speedPlayer->GetOutputLine().SetMute(false);
}

void CRizeDUZuzerIvazidView::ReadDisplaySettings() {
    auto& settings = *m_services.settings;
    using echoloop::subtitles::DecodeLogFont;
    using echoloop::subtitles::DefaultLogFont;
    // A value that does not decode gives the default font, and colorOr below does the same for
    // colours.
    m_barLogFont = DecodeLogFont(settings.Read(Keys::ViewBarFont)).value_or(DefaultLogFont());
    m_editLogFont = DecodeLogFont(settings.Read(Keys::ViewEditFont)).value_or(DefaultLogFont());
    m_barFont = echoloop::subtitles::FontFromLogFont(m_barLogFont);
    m_editFont = echoloop::subtitles::FontFromLogFont(m_editLogFont);
    const auto colorOr = [&settings](const BinaryKey& key, unsigned fallback) {
        return echoloop::subtitles::DecodeColorRef(settings.Read(key)).value_or(fallback);
    };
    m_barColor = colorOr(Keys::ViewBarColor, Keys::kDefaultTextColor);
    m_editColor = colorOr(Keys::ViewEditColor, Keys::kDefaultTextColor);
    m_backColor = colorOr(Keys::ViewBackColor, Keys::kDefaultBackColor);
    m_barBackColor = colorOr(Keys::ViewBarBackColor, Keys::kDefaultBackColor);
}

// The state with no recording: there are no marks, the sentence number starts at 1, and a clear
// m_marksDirty keeps OnDestroy from asking to save.
void CRizeDUZuzerIvazidView::ResetPlayerState() {
    m_idle = 1;
    m_playState = PlayState::Stopped;
    m_repeatMode = 0;
    m_marksDirty = 0;
    m_editor->SetDisplayOptionB(1);
    m_editor->SetDisplayOptionA(1);
    m_editor->SetStartupOption(0);
    m_markCount = 0;
    m_marks[0] = 0;
    m_sentence = 1;
}

void CRizeDUZuzerIvazidView::ReadSettings() {
    auto& settings = *m_services.settings;
    m_followRead = settings.Read(Keys::RecordFollow);
    m_visualType = settings.Read(Keys::ViewType);
    // Kept so that WriteExitSettings stores the type just when it has changed.
    m_visualTypeAtStart = m_visualType;
    m_noiseLevel = settings.Read(Keys::MarksSilence);
    m_repeatTimes = settings.Read(Keys::IterateTimes);
    m_pausePercent = settings.Read(Keys::IterateInterval);
    m_repeatCount = 0;
    m_autoAdapt = settings.Read(Keys::PrefAutoAdapt);
    m_saying = settings.Read(Keys::TitleSaying);
    m_recordPrompt = settings.Read(Keys::PrefRecPrompt);
    m_unicodeText = settings.Read(Keys::PrefUnicode);
    m_globalSpeed = settings.Read(Keys::PrefGlobalSpeed);
    m_speedStep = settings.Read(Keys::PrefRatio);
    m_openFavouritesAtStart = settings.Read(Keys::PrefAutoCollect);
    m_closeSubtitleWithDictation = settings.Read(Keys::PrefCloseLyric);
    m_transcriptImport = settings.Read(Keys::LearnerTranscript) != 0;
    m_dictationCheck = settings.Read(Keys::LearnerCheckDictation) != 0;
    m_showPlace = settings.Read(Keys::LearnerShowPlace) != 0;
    if (m_visualType != 1) {
        m_editor->SetVisualization(1);
    }
}

void CRizeDUZuzerIvazidView::RestoreWindowStyle() {
    const WindowStyle style =
        WindowStyle::FromStored(static_cast<uint32_t>(m_services.settings->Read(Keys::PrefWinStyle)));
    m_rememberWindowStyle = style.remember;
    // Without the remember flag the values from ResetPlayerState stand, and while it stays off
    // WriteExitSettings leaves the stored style alone.
    if (!style.remember) {
        return;
    }
    m_repeatMode = style.repeatMode;
    // Dictation takes the subtitle bar flag along in its own call, so the bar is toggled here just
    // when dictation is off.
    if (style.dictation) {
        ToggleDictation(false, style.subtitleBar, m_repeatMode);
    } else if (style.subtitleBar) {
        ToggleSubtitleBar();
    }
}

// Closing goes from what needs the open recording to what does not: row edit, features and
// dictation sheet, then timers, engines, marks and settings. Messages about losses are gathered on
// the way and shown in one box at the end.
void CRizeDUZuzerIvazidView::OnDestroy() {
    // A row still being typed into counts as typed: the question below must know of it.
    EndRowEdit();
    // The place is read while the recording is still open and the cursor where the learner left it.
    // The window is closing: what could not be kept is told in a box, not its status bar.
    QStringList notKept = TellClosing();
    SaveDictationSheetAsking();
    // Stopped before the editors close, so no tick works on a closed recording.
    for (int id = ViewTimer::kFirst; id <= ViewTimer::kLast; ++id) {
        KillTimerIfRunning(id);
    }
    if (m_editor) {
        m_editor->Stop();
        m_editor->Close();
        // Detached after Stop and Close, so events they raise can still reach the view.
        m_editor->Advise(nullptr);
    }
    if (m_recorder) {
        m_recorder->Stop();
        m_recorder->Close();
    }
    if (m_speedPlayer) {
        m_speedPlayer->Stop();
        m_speedPlayer->Close();
    }
    // A save that did not happen asks again, so space can be freed or another place chosen; only
    // the learner's No lets the marks go.
    while (m_marksDirty && m_markCount > 0 && m_services.prompts->AskYesNo(tr("要保存断点和文本吗？"))) {
        if (SaveMarks() != MarksSave::NotSaved) {
            break;
        }
    }
    if (const QString lost = WriteExitSettings(); !lost.isEmpty()) {
        notKept << lost;
    }
    if (!notKept.isEmpty()) {
        m_services.prompts->Message(notKept.join(u'\n'), {}, IPrompts::Icon::Warning);
    }
}

QString CRizeDUZuzerIvazidView::WriteExitSettings() {
    auto& settings = *m_services.settings;
    if (m_visualType != m_visualTypeAtStart) {
        settings.Write(Keys::ViewType, m_visualType);
    }
    // The inverse of the sum in CreateRecorder: 60000 against 40000 is stored as 150. At volume 0
    // there is no ratio and the division would fail, so the old percentage stays.
    if (m_volume != 0) {
        settings.Write(Keys::ViewRecVolume,
                       static_cast<int>(uint64_t(m_recVolume) * 100 / uint64_t(m_volume)));
    }
    // While the slider adjusts the recording volume, the follow-read setting to keep is the one in
    // m_followReadSaved, not the current m_followRead.
    settings.Write(Keys::RecordFollow, m_adjustRecVolume ? m_followReadSaved : m_followRead);
    if (m_rememberWindowStyle) {
        WindowStyle style;
        style.dictation = m_dictationMode != 0;
        style.subtitleBar = m_subtitleBar != 0;
        style.repeatMode = m_repeatMode != 0;
        settings.Write(Keys::PrefWinStyle, static_cast<int>(style.ToStored()));
    }
    return m_playlist->SaveAtExit(settings);
}

// position counts from the top, so 0 means full volume, 65535. While the recording volume is being
// adjusted, the value goes to m_recVolume and the playback volume and output line stay as they
// are.
void CRizeDUZuzerIvazidView::OnVolumeSlider(int position) {
    if (m_adjustRecVolume) {
        m_recVolume = kMaxVolume - position;
        return;
    }
    m_volume = kMaxVolume - position;
    m_editor->GetOutputLine().SetVolume(m_volume);
}

void CRizeDUZuzerIvazidView::OnEditorEvent(int id, int /*arg*/) {
    // Events during opening are dropped, not held back for later.
    if (m_opening) {
        return;
    }
    switch (id) {
    case EditorEvent::InsertMark:
        InsertMark();
        break;
    case EditorEvent::SelectSentence:
        SelectCurrentSentence();
        break;
    case EditorEvent::Progress:
        ShowProgress();
        break;
    case EditorEvent::Stopped:
        if (m_progress) {
            m_progress->setValue(0);
        }
        if (m_takeAfterSentence) {
            // Cleared before ReplayTake, so a Stopped event raised inside it cannot replay the
            // take again.
            m_takeAfterSentence = false;
            ReplayTake();
        }
        break;
    case EditorEvent::SoundLost:
        if (m_services.frame) {
            m_services.frame->ShowStatusMessage(
                tr("声音服务已断开：暂时无声播放，声音服务恢复后的下一次播放会重新出声。"));
        }
        break;
    default:
        break;
    }
}

void CRizeDUZuzerIvazidView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutChildren();
}

void CRizeDUZuzerIvazidView::LayoutChildren() {
    // A resize can come before OnInitialUpdate has made the children.
    if (!m_display) {
        return;
    }
    ViewLayoutInput input;
    input.client = rect();
    input.barFontHeight = m_barLogFont.height;
    input.dictationMode = m_dictationMode != 0;
    input.splitDisplay = m_services.frame && m_services.frame->IsSplitDisplay();
    input.waveShare = m_waveShare;
    const ViewLayout layout = LayOutView(input);
    m_listShare = layout.listShare;
    // When this layout has no subtitle rectangle, the earlier one is kept.
    if (layout.subtitleRect) {
        m_subtitleRect = *layout.subtitleRect;
    }
    m_display->setGeometry(layout.display);
    m_progress->setGeometry(layout.progress);
    m_volumeSlider->setGeometry(layout.slider);
    for (const auto& feature : m_features) {
        feature->ChildrenPlaced(layout);
    }
}

// ---- play-state operations ----

void CRizeDUZuzerIvazidView::StartPlayback() {
    m_idle = 0;
    m_editor->Play(1);
    // ResumePlayback leaves this count alone, so a sentence that was paused and resumed is not
    // counted twice.
    m_repeatCount += 1;
    m_playState = PlayState::Playing;
    StartSubtitleTimer();
    SetPane(StatusPane::PlayStatus, QCoreApplication::translate("StatusPane", "播放"));
}

// The subtitle timer belongs to playing: StartPlayback and ResumePlayback start it, this and
// PausePlayback kill it. KillTimerIfRunning makes a stop harmless to the timer when nothing plays.
void CRizeDUZuzerIvazidView::StopPlayback() {
    m_idle = 1;
    m_editor->Stop();
    m_playState = PlayState::Stopped;
    KillTimerIfRunning(ViewTimer::Subtitle);
}

void CRizeDUZuzerIvazidView::PausePlayback() {
    m_idle = 1;
    m_editor->Pause();
    KillTimerIfRunning(ViewTimer::Subtitle);
    m_playState = PlayState::Paused;
}

void CRizeDUZuzerIvazidView::ResumePlayback() {
    m_idle = 0;
    if (m_repeatMode) {
        const uint32_t end = m_selection->GetSelEnd();
        // In repeat mode a resume near the end would play almost nothing. With a selection from
        // 88200 to 132300, position 131500 is past 131300 and goes back to 88200, while 131000
        // resumes in place. Signed 64-bit arithmetic keeps an end below 1000 from wrapping.
        if (int64_t(m_selection->GetPosition()) > int64_t(end) - kResumeNearEndFrames) {
            m_selection->SetPosition(m_selection->GetSelStart());
        }
    }
    m_editor->Resume();
    StartSubtitleTimer();
    m_playState = PlayState::Playing;
}

void CRizeDUZuzerIvazidView::EmptyRecorder() {
    // The format is set anew after Close, with the values CreateRecorder used, so the recorder is
    // ready for another take.
    m_recorder->Close();
    m_recorder->SetFormat(kRecorderRate, kRecorderChannels);
}
