// Opening a recording, the one way in: what becomes of the open recording's unsaved marks, the
// decode into instance 1, and the marks, texts and regions brought into line with the marks file
// beside the new one.
#include <QFileInfo>

#include "engine/IFileInfo.h"
#include "engine/ISelection.h"
#include "engine/file/LocalFile.h"
#include "marks/core/MarksFile.h"
#include "marks/core/MediaExtensions.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/IPrompts.h"
#include "player/OpenProgress.h"
#include "player/core/OpenRules.h"
#include "player/core/StatusPanes.h"
#include "subtitles/core/LrcCodec.h"

using echoloop::engine::EngineCancelled;
using echoloop::engine::EngineError;
using echoloop::player::OpenOrigin;
using echoloop::player::OpenOutcome;
using echoloop::player::UnsavedMarks;
namespace PlayState = echoloop::player::PlayState;
namespace StatusPane = echoloop::player::StatusPane;

void CRizeDUZuzerIvazidView::ShowFileInfo() {
    SetPane(StatusPane::FormatText, m_fileInfo->GetFormatText());
    SetPane(StatusPane::FilePath, m_mediaPath);
    const uint32_t length = m_selection->GetLength();
    SetPane(StatusPane::LengthInSamples, QString::asprintf("nSamples: %d", static_cast<int>(length)));
    SetPane(StatusPane::LengthInSeconds,
            QString::asprintf("Time: %.2f s", m_selection->SamplesToMs(length) / 1000.0));
}

void CRizeDUZuzerIvazidView::ClearSentenceStructures() {
    m_lyrics.clear();
    m_lyricIndex = 0;
    m_hasLyrics = 0;
    m_subtitleText.clear();
    m_lyricHeader.clear();
    ClearRegions();
}

bool CRizeDUZuzerIvazidView::CancelOpening() {
    if (!m_opening || !m_openProgress) {
        return false;
    }
    m_openProgress->Cancel();
    return true;
}

bool CRizeDUZuzerIvazidView::DecodeIntoEditor() {
    OpenProgress progress(this, QFileInfo(m_mediaPath).fileName());
    m_editor->SetOpenObserver(&progress);
    // The window keeps painting while the file decodes; until it is done, commands, timers and
    // engine events wait (see m_opening), so nothing acts on a half-opened file.
    m_opening = true;
    m_openProgress = &progress;
    const auto done = [this] {
        m_opening = false;
        m_openProgress = nullptr;
        m_editor->SetOpenObserver(nullptr);
    };
    try {
        m_editor->Open(m_mediaPath, 0);
    } catch (const EngineCancelled&) {
        done();
        return false;
    } catch (const EngineError& error) {
        done();
        m_services.prompts->Message(tr("无法打开该文件。\n%1").arg(QString::fromUtf8(error.what())),
                                    tr("提示："), IPrompts::Icon::Information);
        return false;
    }
    done();
    return true;
}

bool CRizeDUZuzerIvazidView::OpenMediaFile() {
    if (m_opening) {
        return false;
    }
    // A row still being typed into belongs to the file open now.
    EndRowEdit();
    // Where the learner leaves the open recording, read before anything stops or moves.
    // Losing the place is a small thing: the learner is told, the open goes on.
    if (const QStringList lost = TellClosing(); !lost.isEmpty() && m_services.frame) {
        m_services.frame->ShowStatusMessage(lost.join(u' '));
    }
    SaveDictationSheetAsking();
    StopPlayback();
    StopRecorder();

    // On failure the path goes back to the file still loaded, so nothing points at the wrong file.
    const auto fail = [this] {
        m_mediaPath = m_loadedMediaPath;
        return false;
    };
    if (!echoloop::engine::IsReadableRegularFile(m_mediaPath)) {
        m_services.prompts->Message(tr("无法打开该文件，请检查该文件是否存在。"), tr("提示："),
                                    IPrompts::Icon::Information);
        return fail();
    }

    // Decode before anything of the open file is let go: a file that cannot be decoded leaves
    // the learner's current recording, marks and texts exactly as they were.
    m_speedPlayer->Stop();
    m_speedPlayState = PlayState::Stopped;
    if (!DecodeIntoEditor()) {
        return fail();
    }
    m_loadedMediaPath = m_mediaPath;
    // The speed player's copy belongs to the old recording; it takes this one's format below.
    m_speedPlayer->Close();

    m_markCount = 0;
    m_speedPlayState = PlayState::Stopped;
    m_speed = 100;
    m_clipCopied = 0;
    ShowFileInfo();
    if (m_services.frame) {
        m_services.frame->SetTitle("Echoloop");
    }
    m_fileLoaded = 1;
    m_toldPauseTooShort = false;
    SyncMicrophone();
    m_marksPath = echoloop::marks::MarksPathFor(m_mediaPath);
    LoadDictationSheet();
    ClearSentenceStructures();
    RefillDictationRows();

    m_marksReadUpToLine = 0;
    const auto bytes = echoloop::marks::ReadMarksFile(m_marksPath);
    // Without a marks file, the recording's timed subtitles give the sentences.
    const std::optional<QString> subtitlesUsed = bytes ? std::nullopt : LyricsFromSubtitlesBeside();
    if (bytes || subtitlesUsed) {
        if (bytes) {
            const echoloop::marks::MarksText read = echoloop::marks::DecodeMarksFile(*bytes);
            m_marksReadUpToLine = read.stoppedOnLine;
            bool hasLyrics = false;
            ReadLrcText(read.text, m_lyrics, m_lyricHeader, hasLyrics);
            m_hasLyrics = hasLyrics;
        }
        m_subtitleText = m_lyricHeader;
        MarksFromLyrics();
        AddSentenceRegions();
        m_editedItem = 0;
        m_sentence = 1;
        if (m_repeatMode && m_markCount >= 1 && !m_regionIds.isEmpty()) {
            m_selection->SelectRegion(1);
        }
        m_selection->SetSelectionMode(m_repeatMode != 0);
        m_selection->SetPosition(0);
        if (m_visualType != 1) {
            m_editor->SetVisualization(1);
        }
        RefillDictationRows();
        if (m_marksReadUpToLine > 0) {
            m_services.prompts->Message(
                tr("断点文件 %1 只读到了第 %2 行：那里有一个零字节，后面的断点和字幕没有读入。\n"
                   "保存断点会覆盖整个文件，保存之前会先问您。")
                    .arg(m_marksPath)
                    .arg(m_marksReadUpToLine),
                {}, IPrompts::Icon::Warning);
        }
    }
    if (m_dictationChecking && !DictationCheckAvailable()) {
        EndDictationCheck(); // a recording without texts has nothing to check against
    }
    // The bar starts with the marks file's header (or nothing) until the follow timer moves on.
    ShowSubtitle(m_subtitleText);
    if (subtitlesUsed) {
        TellSubtitlesUsed(*subtitlesUsed);
    }

    if (m_services.frame) {
        m_services.frame->AddRecentFile(m_mediaPath);
    }
    m_speedPlayer->SetFormat(m_fileInfo->GetSampleRate(), m_fileInfo->GetChannels());
    for (const auto& feature : m_features) {
        feature->RecordingOpened();
    }
    return true;
}

bool CRizeDUZuzerIvazidView::SaveMarksUnasked() {
    if (!m_marksDirty) {
        return true;
    }
    // A save that did not happen keeps the marks in memory and the file open.
    if (SaveMarks() == MarksSave::NotSaved) {
        return false;
    }
    m_marksDirty = 0;
    return true;
}

OpenOutcome CRizeDUZuzerIvazidView::OpenRecording(const QString& path, OpenOrigin origin) {
    if (m_opening) {
        return OpenOutcome::Failed;
    }
    const echoloop::player::OpenRules rules = echoloop::player::OpenRulesFor(origin);
    const auto setPlaylist = [this](std::optional<bool> active) {
        if (active) {
            m_playlist->SetActive(*active);
        }
    };
    const bool marksSettled =
        rules.unsavedMarks == UnsavedMarks::Ask ? PromptSaveMarks() : SaveMarksUnasked();
    if (!marksSettled) {
        setPlaylist(rules.playlistWhenNot);
        return OpenOutcome::MarksKept;
    }
    m_mediaPath = path;
    if (!OpenMediaFile()) {
        setPlaylist(rules.playlistWhenNot);
        return OpenOutcome::Failed;
    }
    setPlaylist(rules.playlistWhenOpened);
    return OpenOutcome::Opened;
}

void CRizeDUZuzerIvazidView::OnOpenFile() {
    // The learner decides about the open recording's marks before choosing the next one.
    if (!PromptSaveMarks()) {
        return;
    }
    const auto choice = m_services.prompts->OpenFile(echoloop::marks::MediaOpenFilter());
    if (!choice) {
        return;
    }
    repaint();
    OpenRecording(choice->path, OpenOrigin::Learner);
}

void CRizeDUZuzerIvazidView::OpenRecentFile(const QString& path) {
    OpenRecording(path, OpenOrigin::RecentFile);
}
