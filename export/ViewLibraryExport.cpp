// The sentence-library export of the open recording.
#include <algorithm>

#include <QScopeGuard>

#include "engine/IFileInfo.h"
#include "engine/ISelection.h"
#include "export/ExportProgress.h"
#include "export/core/LibraryExportRun.h"
#include "export/core/LibraryStart.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IDesktopShell.h"
#include "player/IPrompts.h"

namespace {
constexpr int kRecorderRate = 44100;
constexpr int kRecorderChannels = 1;
} // namespace

namespace library = echoloop::library;

void CRizeDUZuzerIvazidView::OnExportLibrary() {
    if (m_markCount < 1) {
        return;
    }
    OnStop();

    library::LibrarySource source;
    source.mediaPath = m_mediaPath;
    source.title = m_fileInfo->GetTitle();
    source.formatText = m_fileInfo->GetFormatText();
    source.rate = m_fileInfo->GetSampleRate();
    source.channels = m_fileInfo->GetChannels();
    source.marks = m_marks.data();
    source.markCount = m_markCount;
    source.lyrics = m_lyrics;
    library::LibrarySettings settings;
    settings.pausePercent = m_pausePercent;
    settings.copies = std::min(m_repeatTimes, library::kMaxCopies);
    settings.lrcNaming = m_lrcNaming != 0;
    settings.unicodeText = m_unicodeText != 0;

    library::LibraryStart start = library::PrepareLibrary(source, settings);
    const QString folder = start.plan.location.folder;
    if (start.folder == library::FolderState::HoldsMp3) {
        m_services.prompts->Message(tr("该句库的文件夹已经含有文件\n，请您确认并删空后再操作。"),
                                    tr("提示:"));
        if (m_services.shell) {
            m_services.shell->OpenFolder(folder);
        }
        return;
    }
    if (start.folder == library::FolderState::CannotCreate) {
        m_services.prompts->Message(tr("无法创建句库文件夹：\n%1").arg(folder), {}, IPrompts::Icon::Warning);
        return;
    }

    // The workers read the decoded recording in place; holding the sample array keeps it there.
    const uint32_t length = m_selection->GetLength();
    m_selection->SetSelectionMode(true);
    m_selection->SetSelStart(0);
    m_selection->SetSelEnd(length);
    const std::unique_ptr<echoloop::engine::SampleArray> samples = m_editor->GetSamples(length);
    const library::RecordingPcm pcm{samples->data(), samples->size() / uint64_t(source.channels), source.rate,
                                    source.channels};
    m_exporting = true;
    const auto commandsBack = qScopeGuard([this] { m_exporting = false; });
    library::LibraryExportRun run(std::move(start.plan), pcm);
    library::ExportProgress(this, run).Wait();

    if (!run.Error().empty()) {
        m_services.prompts->Message(tr("句库没有生成完：\n%1").arg(QString::fromStdString(run.Error())), {},
                                    IPrompts::Icon::Warning);
    } else if (m_openLibraryFolder && !run.Cancelled() && m_services.shell) {
        m_services.shell->OpenFolder(folder);
    }
    OnStop();
    // The recorder is left empty in its recording format, as after any export.
    m_recorder->Close();
    m_recorder->SetFormat(kRecorderRate, kRecorderChannels);
}
