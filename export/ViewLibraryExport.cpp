// The sentence-library export of the open recording.
#include <algorithm>

#include <QScopeGuard>

#include "engine/IFileInfo.h"
#include "engine/ISelection.h"
#include "export/ExportProgress.h"
#include "export/core/LibraryExportRun.h"
#include "export/core/LibraryStart.h"
#include "marks/core/MarkList.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IDesktopShell.h"
#include "player/IFrameHost.h"
#include "player/IPrompts.h"

namespace {
// OnExportLibrary ends by setting the recorder to this format, 44100 Hz mono, whatever rate and
// channels the exported recording has.
constexpr int kRecorderRate = 44100;
constexpr int kRecorderChannels = 1;
} // namespace

namespace library = echoloop::library;
using echoloop::marks::kMaxMarks;

void CRizeDUZuzerIvazidView::OnExportLibrary() {
    if (m_markCount < 1) {
        return;
    }
    // A row still being typed into holds a sentence's text: the library is named and subtitled
    // with it.
    EndRowEdit();
    OnStop();

    library::LibrarySource source;
    source.mediaPath = m_mediaPath;
    source.title = m_fileInfo->GetTitle();
    source.formatText = m_fileInfo->GetFormatText();
    source.rate = m_fileInfo->GetSampleRate();
    source.channels = m_fileInfo->GetChannels();
    // Borrowed, not copied: PrepareLibrary reads the marks through this pointer, a second time
    // after the question below, so m_marks must keep its storage until then. The lyrics are held
    // by value.
    source.marks = m_marks.data();
    source.markCount = m_markCount;
    source.lyrics = m_lyrics;
    library::LibrarySettings settings;
    settings.pausePercent = m_pausePercent;
    settings.copies = m_repeatTimes;
    settings.lrcNaming = m_lrcNaming != 0;
    settings.unicodeText = m_unicodeText != 0;

    library::LibraryStart start = library::PrepareLibrary(source, settings);
    // A copy of its own, because start is assigned anew when an earlier library is replaced and
    // its plan is moved into the run, while the messages up to the end still name the folder.
    const QString folder = start.plan.location.folder;
    if (start.folder == library::FolderState::HoldsLibrary) {
        // An earlier library of this recording, perhaps cut short by a full disk: replacing it
        // deletes the learner's files, so only a deliberate Yes does.
        if (!m_services.prompts->Confirm(
                tr("句库文件夹里已经有这个录音的句库：\n%1\n要删除这些句库文件，重新生成句库吗？")
                    .arg(folder),
                tr("提示:"))) {
            if (m_services.shell) {
                m_services.shell->OpenFolder(folder);
            }
            return;
        }
        // The folder is examined afresh, not assumed unchanged since the question: an MP3 file of
        // another name that arrived meanwhile gives HoldsMp3, and nothing is deleted.
        start = library::PrepareLibrary(source, settings, library::EarlierLibrary::Replace);
    }
    switch (start.folder) {
    case library::FolderState::Ready:
        break;
    // After a Yes, PrepareLibrary turns HoldsLibrary into Ready or CannotEmpty, and a No has
    // already returned, so in practice this message answers HoldsMp3.
    case library::FolderState::HoldsLibrary:
    case library::FolderState::HoldsMp3:
        m_services.prompts->Message(
            tr("该句库的文件夹已经含有文件，请您确认并删空后再操作。\n%1").arg(folder), tr("提示:"));
        if (m_services.shell) {
            m_services.shell->OpenFolder(folder);
        }
        return;
    case library::FolderState::CannotCreate:
        m_services.prompts->Message(tr("无法创建句库文件夹：\n%1").arg(folder), {}, IPrompts::Icon::Warning);
        return;
    // Removal stops at the first file that resists, so part of the earlier library may already be
    // gone.
    case library::FolderState::CannotEmpty:
        m_services.prompts->Message(
            tr("旧的句库文件没能删除：\n%1\n%2").arg(start.unremoved.path, start.unremoved.cause), {},
            IPrompts::Icon::Warning);
        return;
    }

    // The workers read the decoded recording in place; holding the sample array keeps it there.
    const uint32_t length = m_selection->GetLength();
    m_selection->SetSelectionMode(true);
    m_selection->SetSelStart(0);
    m_selection->SetSelEnd(length);
    const std::unique_ptr<echoloop::engine::SampleArray> samples = m_editor->GetSamples(length);
    // The size counts the samples of all channels together: 88200 samples in stereo are 44100 per
    // channel.
    const library::RecordingPcm pcm{samples->data(), samples->size() / uint64_t(source.channels), source.rate,
                                    source.channels};
    // Read now, since the plan is moved away below.
    const bool marksPastLimit = start.plan.marksPastLimit;
    m_exporting = true;
    // Clears the flag on every way out, an exception included. Locals are destroyed in reverse
    // order, so run joins its workers first, then the flag drops, and samples, which the workers
    // read, goes last. Keep the declarations in this order.
    const auto commandsBack = qScopeGuard([this] { m_exporting = false; });
    library::LibraryExportRun run(std::move(start.plan), pcm);
    library::ExportProgress(this, run).Wait();

    // Three endings are possible: a failure is reported with its first error, a complete library
    // is announced, and a cancelled run ends without a message. A Cancel that comes after the last
    // file was written still counts as complete.
    const std::string error = run.Error();
    if (!error.empty()) {
        m_services.prompts->Message(tr("句库没有生成完：\n%1").arg(QString::fromStdString(error)), {},
                                    IPrompts::Icon::Warning);
    } else if (run.Done() == run.Total()) {
        if (m_services.frame) {
            m_services.frame->ShowStatusMessage(
                marksPastLimit
                    ? tr("句库已生成：%1（断点多于%2个，其后的句子没有生成）").arg(folder).arg(kMaxMarks)
                    : tr("句库已生成：%1").arg(folder));
        }
        if (m_openLibraryFolder && m_services.shell) {
            m_services.shell->OpenFolder(folder);
        }
    }
    OnStop();
    // The recorder is left empty in its recording format, as after any export.
    m_recorder->Close();
    m_recorder->SetFormat(kRecorderRate, kRecorderChannels);
}
