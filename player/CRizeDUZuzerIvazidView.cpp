#include "player/CRizeDUZuzerIvazidView.h"

#include <algorithm>

#include <QProgressBar>
#include <QResizeEvent>
#include <QSlider>
#include <QtEndian>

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
#include "player/core/ViewLayout.h"
#include "settings/ISettingsStore.h"

namespace EditorEvent = echoloop::engine::EditorEvent;

namespace {
constexpr int kSliderWidth = 18;
constexpr int kProgressHeight = 10;

// The height field of a stored LOGFONT (its first 32-bit little-endian word).
int LogFontHeight(const QByteArray& logFont) {
    if (logFont.size() < 4) {
        return 0;
    }
    return qFromLittleEndian<qint32>(logFont.constData());
}

unsigned ColorOr(const QByteArray& colorRef, unsigned fallback) {
    return colorRef.size() == 4 ? qFromLittleEndian<quint32>(colorRef.constData()) : fallback;
}
} // namespace

CRizeDUZuzerIvazidView::CRizeDUZuzerIvazidView(const ViewServices& services, QWidget* parent)
    : QWidget(parent), m_services(services) {
    setObjectName("view");
    setAccessibleName("播放器");
    m_timers = services.timers;
    if (!m_timers) {
        auto timers = std::make_unique<QtViewTimers>(this);
        m_timers = timers.get();
        m_ownTimers = std::move(timers);
    }
    m_timers->SetHandler([this](int id) { OnTimer(id); });
}

CRizeDUZuzerIvazidView::~CRizeDUZuzerIvazidView() {
    // The timers' handler points back at us; a Qt timer must not fire into a half-destroyed view.
    m_timers->SetHandler({});
    // The display reads instance 1, which as a member dies before the widget's children would.
    delete m_display;
    m_display = nullptr;
    if (m_editor) {
        m_editor->Advise(nullptr);
    }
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

void CRizeDUZuzerIvazidView::OnInitialUpdate() {
    if (m_services.frame) {
        m_services.frame->SetPaneWidth(0, 188, true);
        m_services.frame->SetPaneWidth(1, 125, true);
        m_services.frame->SetPaneWidth(2, 105, false);
        m_services.frame->SetPaneWidth(3, 75, false);
        m_services.frame->SetPaneWidth(4, 27, false);
    }

    auto& engine = *m_services.engine;
    m_editor = engine.CreateEditor();
    m_sink = std::make_unique<CEditorCallback>(this);
    m_editor->Advise(m_sink.get());
    auto* display = new echoloop::display::WaveformView(*m_editor, this);
    m_display = display;

    m_progress = new QProgressBar(this);
    m_progress->setObjectName("progress");
    m_progress->setAccessibleName("进度");
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);

    m_volumeSlider = new QSlider(Qt::Vertical, this);
    m_volumeSlider->setObjectName("volume");
    m_volumeSlider->setAccessibleName("音量");
    m_volumeSlider->setRange(0, 65535);
    m_volumeSlider->setSingleStep(7282);
    m_volumeSlider->setPageStep(7282);
    // Position 0 at the top: the slider reads upside down, top is loud.
    m_volumeSlider->setInvertedAppearance(true);
    connect(m_volumeSlider, &QSlider::valueChanged, this, &CRizeDUZuzerIvazidView::OnVolumeSlider);

    m_editor->GetOutputLine().SetMute(false);
    m_volume = m_editor->GetOutputLine().GetVolume();
    {
        QSignalBlocker block(m_volumeSlider);
        m_volumeSlider->setValue(65535 - m_volume);
    }

    auto& settings = *m_services.settings;
    m_recorder = engine.CreateEditor();
    m_recorder->GetOutputLine().SetMute(false);
    m_recorder->GetInputLine().SetMute(false);
    m_recorder->GetInputLine().SetVolume(65535);
    const uint64_t recPercent = static_cast<uint32_t>(settings.Read(Keys::ViewRecVolume));
    m_recVolume = static_cast<int>(std::min<uint64_t>(uint64_t(m_volume) * recPercent / 100, 65535));
    m_recorder->SetStartupOption(0);
    m_recorder->SetFormat(44100, 1);

    m_followRead = settings.Read(Keys::RecordFollow);

    m_speedPlayer = engine.CreateEditor();
    m_speedPlayer->SetStartupOption(0);
    m_speedPlayer->GetOutputLine().SetMute(false);

    const QByteArray barFont = settings.Read(Keys::ViewBarFont);
    m_barFontHeight = barFont.isEmpty() ? -16 : LogFontHeight(barFont);
    m_barColor = ColorOr(settings.Read(Keys::ViewBarColor), Keys::kDefaultTextColor);
    m_editColor = ColorOr(settings.Read(Keys::ViewEditColor), Keys::kDefaultTextColor);
    m_backColor = ColorOr(settings.Read(Keys::ViewBackColor), Keys::kDefaultBackColor);
    m_barBackColor = ColorOr(settings.Read(Keys::ViewBarBackColor), Keys::kDefaultBackColor);

    m_selection = &m_editor->GetSelection();
    m_fileInfo = &m_editor->GetFileInfo();

    for (int pane = 0; pane < 5; ++pane) {
        SetPane(pane, " ");
    }

    m_idle = 1;
    m_playState = 1;
    m_repeatMode = 0;
    m_marksDirty = 0;
    m_editor->SetDisplayOptionB(1);
    m_editor->SetDisplayOptionA(1);
    m_editor->SetStartupOption(0);
    m_markCount = 0;
    m_marks[0] = 0;
    m_sentence = 1;

    ReadSettings();
    // Children made after the view was shown stay hidden until told otherwise.
    m_display->show();
    m_progress->show();
    m_volumeSlider->show();

    m_timers->SetTimer(1, 15000);
    m_timers->SetTimer(2, 50);
    m_iconA = QIcon(":/icons/app176.svg");
    m_iconB = QIcon(":/icons/app178.svg");

    // The remembered window style: byte 0 says whether it is remembered at all.
    const uint32_t winStyle = static_cast<uint32_t>(settings.Read(Keys::PrefWinStyle));
    m_rememberWindowStyle = (winStyle & 0xFF) != 0;
    if (m_rememberWindowStyle) {
        m_repeatMode = ((winStyle >> 24) & 0xFF) != 0;
        if ((winStyle >> 8) & 0xFF) {
            ToggleDictation(false, ((winStyle >> 16) & 0xFF) != 0, m_repeatMode);
        } else if ((winStyle >> 16) & 0xFF) {
            ToggleSubtitleBar();
        }
    }
    LayoutChildren();
}

void CRizeDUZuzerIvazidView::ReadSettings() {
    auto& settings = *m_services.settings;
    m_visualType = settings.Read(Keys::ViewType);
    m_visualTypeAtStart = m_visualType;
    m_noiseLevel = settings.Read(Keys::MarksSilence);
    m_repeatTimes = settings.Read(Keys::IterateTimes);
    m_pausePercent = settings.Read(Keys::IterateInterval);
    m_repeatCount = 0;
    m_lrcNaming = settings.Read(Keys::WalkmanLrcName);
    m_downloadTool = settings.Read(Keys::WalkmanTool);
    m_autoJump = settings.Read(Keys::PrefAutoJump);
    m_autoAdapt = settings.Read(Keys::PrefAutoAdapt);
    m_saying = settings.Read(Keys::TitleSaying);
    m_recordPrompt = settings.Read(Keys::PrefRecPrompt);
    m_unicodeText = settings.Read(Keys::PrefUnicode);
    m_globalSpeed = settings.Read(Keys::PrefGlobalSpeed);
    m_speedStep = settings.Read(Keys::PrefRatio);
    m_openLibraryFolder = settings.Read(Keys::PrefJuku);
    m_openFavouritesAtStart = settings.Read(Keys::PrefAutoCollect);
    m_closeSubtitleWithDictation = settings.Read(Keys::PrefCloseLyric);
    if (m_visualType != 1) {
        m_editor->SetVisualization(1);
    }
}

void CRizeDUZuzerIvazidView::OnDestroy() {
    for (int id = 1; id <= 5; ++id) {
        KillTimerIfRunning(id);
    }
    if (m_editor) {
        m_editor->Stop();
        m_editor->Close();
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
    if (m_marksDirty && m_markCount > 0 && m_services.prompts->AskYesNo("要保存断点和文本吗？")) {
        SaveMarks();
    }
    WriteExitSettings();
}

void CRizeDUZuzerIvazidView::WriteExitSettings() {
    auto& settings = *m_services.settings;
    if (m_visualType != m_visualTypeAtStart) {
        settings.Write(Keys::ViewType, m_visualType);
    }
    if (m_volume != 0) {
        settings.Write(Keys::ViewRecVolume,
                       static_cast<int>(uint64_t(m_recVolume) * 100 / uint64_t(m_volume)));
    }
    settings.Write(Keys::RecordFollow, m_adjustRecVolume ? m_followReadSaved : m_followRead);
    if (m_rememberWindowStyle) {
        uint32_t style = 0xFF;
        if (m_dictationMode) {
            style |= 0xFF00;
        }
        if (m_subtitleBar) {
            style |= 0xFF0000;
        }
        if (m_repeatMode) {
            style |= 0xFF000000u;
        }
        settings.Write(Keys::PrefWinStyle, static_cast<int>(style));
    }
    settings.Flush();
}

void CRizeDUZuzerIvazidView::OnVolumeSlider(int position) {
    if (m_adjustRecVolume) {
        m_recVolume = 65535 - position;
        return;
    }
    m_volume = 65535 - position;
    m_editor->GetOutputLine().SetVolume(m_volume);
}

void CRizeDUZuzerIvazidView::OnEditorEvent(int id, int arg) {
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
        if (m_speed == 100 && m_progress) {
            m_progress->setValue(arg);
        }
        break;
    case EditorEvent::Stopped:
        if (m_progress) {
            m_progress->setValue(0);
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
    if (!m_display) {
        return;
    }
    const QRect client = rect();
    const int left = client.left(), top = client.top();
    const int right = client.left() + client.width(), bottom = client.top() + client.height();
    const int h = echoloop::player::SubtitleBarHeight(m_barFontHeight);
    const bool split = m_services.frame && m_services.frame->IsSplitDisplay();
    m_listShare = !m_dictationMode ? 0 : (split ? 1000 : 800);

    int engineTop = top;
    int y = bottom;
    if (!m_dictationMode) {
        y = (split && m_waveShare == 820) ? bottom - h : top + (bottom - top) * m_waveShare / 1000;
        m_subtitleRect = QRect(QPoint(left, y), QPoint(right, bottom));
    } else {
        const int listBottom = bottom * m_listShare / 1000;
        if (m_waveShare == 820) {
            m_subtitleRect = QRect(QPoint(left, top), QPoint(right, top + h));
        }
        engineTop = listBottom;
    }
    m_display->setGeometry(left, engineTop, std::max(0, right - kSliderWidth - left),
                           std::max(0, y - kProgressHeight - engineTop));
    m_progress->setGeometry(left, y - kProgressHeight, right - left, kProgressHeight);
    m_volumeSlider->setGeometry(right - kSliderWidth, engineTop, kSliderWidth,
                                std::max(0, y - kProgressHeight - engineTop));
}

// ---- play-state operations ----

void CRizeDUZuzerIvazidView::StartPlayback() {
    m_idle = 0;
    m_editor->Play(1);
    m_repeatCount += 1;
    m_playState = 0;
    StartSubtitleTimer();
    SetPane(4, "播放");
}

void CRizeDUZuzerIvazidView::StopPlayback() {
    m_idle = 1;
    m_editor->Stop();
    m_playState = 1;
    KillTimerIfRunning(3);
}

void CRizeDUZuzerIvazidView::PausePlayback() {
    m_idle = 1;
    m_editor->Pause();
    KillTimerIfRunning(3);
    m_playState = 2;
}

void CRizeDUZuzerIvazidView::ResumePlayback() {
    m_idle = 0;
    if (m_repeatMode) {
        const uint32_t end = m_selection->GetSelEnd();
        if (int64_t(m_selection->GetPosition()) > int64_t(end) - 1000) {
            m_selection->SetPosition(m_selection->GetSelStart());
        }
    }
    m_editor->Resume();
    StartSubtitleTimer();
    m_playState = 0;
}
