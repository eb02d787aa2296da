/*
 * Runs the sentence-library commands: exporting the open recording, switching the naming, and
 * choosing and starting the download tool. An export commits typed text and stops playback, takes
 * a snapshot of the content, has a plan and folder prepared from it, then runs the plan behind a
 * progress dialog and reports the outcome. The naming, tool and open-folder settings are read once
 * at construction; the first two are written back when a command changes them, while the third
 * follows the preferences.
 */
#include "export/ExportController.h"

#include <QFileInfo>
#include <QScopeGuard>

#include "app/core/Preferences.h"
#include "engine/IEditor.h"
#include "export/ExportProgress.h"
#include "export/core/LibraryExportRun.h"
#include "export/core/LibraryStart.h"
#include "marks/core/MarkList.h"
#include "player/CommandRegistry.h"
#include "player/IDesktopShell.h"
#include "player/IFrameHost.h"
#include "player/IPlayback.h"
#include "player/IPrompts.h"
#include "player/core/CommandIds.h"
#include "settings/ISettingsStore.h"

namespace echoloop::library {

using marks::kMaxMarks;

ExportController::ExportController(IPlayback& playback, const ViewServices& services, QWidget* window)
    : m_playback(playback), m_services(services), m_window(window) {
    // Without a settings store the defaults from the header stand: naming off, no tool, folder not
    // opened.
    if (const ISettingsStore* settings = services.settings) {
        m_lrcNaming = settings->Read(Keys::WalkmanLrcName);
        m_downloadTool = settings->Read(Keys::WalkmanTool);
        m_openLibraryFolder = settings->Read(Keys::PrefJuku);
    }
}

// The handlers capture this, so the controller must outlive their use by the registry. The second
// function of LrcNaming reports whether the naming is on.
void ExportController::RegisterCommands(CommandRegistry& r) {
    namespace Cmd = player::Cmd;
    r.Add(Cmd::MakeSentenceLibrary, {[this] { OnExportLibrary(); }});
    r.Add(Cmd::LrcNaming, {[this] { OnLrcNamingToggle(); }, [this] { return m_lrcNaming == 1; }});
    r.Add(Cmd::DownloadToolSettings, {[this] { ChooseDownloadTool(); }});
    r.Add(Cmd::DownloadSentenceLibrary, {[this] { OnDownloadLibrary(); }});
}

void ExportController::PreferencesChanged(const app::Preferences& values) {
    m_openLibraryFolder = values.openLibraryFolder;
}

// Refuses a recording without marks before anything is disturbed. The returns up to the folder
// switch leave the recorder as it was; once the run has started, the function goes through to the
// cleanup at the end.
void ExportController::OnExportLibrary() {
    if (m_playback.OpenContent().markCount < 1) {
        return;
    }
    // A row still being typed into holds a sentence's text: the library is named and subtitled
    // with it.
    m_playback.CommitTypedText();
    m_playback.OnStop();

    // Read afresh rather than kept from the check above, so that the text just committed is part
    // of what gets exported.
    const IPlayback::Content content = m_playback.OpenContent();
    LibrarySource source;
    source.mediaPath = content.path;
    source.title = content.title;
    source.formatText = content.formatText;
    source.rate = content.rate;
    source.channels = content.channels;
    source.marks = content.marks;
    source.markCount = content.markCount;
    source.lyrics = content.lyrics;
    LibrarySettings settings;
    settings.pausePercent = content.pausePercent;
    settings.copies = content.repeatTimes;
    settings.lrcNaming = m_lrcNaming != 0;
    settings.unicodeText = content.unicodeText;

    LibraryStart start = PrepareLibrary(source, settings);
    // Copied out because start is replaced below and its plan is later moved into the run, while
    // the messages still need the path.
    const QString folder = start.plan.location.folder;
    if (start.folder == FolderState::HoldsLibrary) {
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
        start = PrepareLibrary(source, settings, EarlierLibrary::Replace);
    }
    // HoldsLibrary can arrive here only from the second preparation, since declining the
    // replacement has already returned. Only Ready goes on to the export.
    switch (start.folder) {
    case FolderState::Ready:
        break;
    case FolderState::HoldsLibrary:
    case FolderState::HoldsMp3:
        m_services.prompts->Message(
            tr("该句库的文件夹已经含有文件，请您确认并删空后再操作。\n%1").arg(folder), tr("提示:"));
        if (m_services.shell) {
            m_services.shell->OpenFolder(folder);
        }
        return;
    case FolderState::CannotCreate:
        m_services.prompts->Message(tr("无法创建句库文件夹：\n%1").arg(folder), {}, IPrompts::Icon::Warning);
        return;
    case FolderState::CannotEmpty:
        m_services.prompts->Message(
            tr("旧的句库文件没能删除：\n%1\n%2").arg(start.unremoved.path, start.unremoved.cause), {},
            IPrompts::Icon::Warning);
        return;
    }

    // The workers read the decoded recording in place; holding the sample array keeps it there.
    const std::unique_ptr<engine::SampleArray> samples = m_playback.WholeRecording();
    // The view counts single values and the run wants frames: 882000 values in stereo are 441000
    // frames.
    const RecordingPcm pcm{samples->data(), samples->size() / uint64_t(source.channels), source.rate,
                           source.channels};
    // Saved before the plan is moved away, for the status message after the run.
    const bool marksPastLimit = start.plan.marksPastLimit;
    // The progress dialog handles events while it waits, so a command could otherwise start in the
    // middle of the export. The guard gives commands back on every way out, an exception included.
    m_playback.HoldCommands(true);
    const auto commandsBack = qScopeGuard([this] { m_playback.HoldCommands(false); });
    // Declared after samples, so it is destroyed first and the recording outlasts the run that
    // reads it.
    LibraryExportRun run(std::move(start.plan), pcm);
    ExportProgress(m_window, run).Wait();

    // Wait returns only once the run has ended, so its outcome is final here. A run that stopped
    // short without an error, as after Cancel, matches neither branch and ends without a message.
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
    // Reached after success, failure and cancelling alike, with commands still held until the
    // guard goes out of scope.
    m_playback.OnStop();
    m_playback.EmptyRecorder();
}

void ExportController::OnLrcNamingToggle() {
    m_lrcNaming = !m_lrcNaming;
    m_services.settings->Write(Keys::WalkmanLrcName, m_lrcNaming);
}

// Cancelling the dialog or picking something that cannot be run leaves the earlier tool in place,
// both in memory and in the settings.
void ExportController::ChooseDownloadTool() {
    m_playback.ModalDialogClosed();
    // A download tool is any program; Linux marks programs by permission, not by name.
    const auto choice = m_services.prompts->OpenFile(tr("随身听下载工具|*|"));
    if (!choice) {
        return;
    }
    const QFileInfo chosen(choice->path);
    if (!chosen.isFile() || !chosen.isExecutable()) {
        m_services.prompts->Message(tr("所选文件不是可以运行的程序：\n%1").arg(choice->path), {},
                                    IPrompts::Icon::Warning);
        return;
    }
    m_downloadTool = choice->path;
    m_services.settings->Write(Keys::WalkmanTool, m_downloadTool);
}

void ExportController::OnDownloadLibrary() {
    if (m_downloadTool.isEmpty()) {
        ChooseDownloadTool();
    }
    // Tested again because the choice just offered may have been cancelled or turned down, which
    // leaves the path empty.
    if (m_downloadTool.isEmpty() || !m_services.shell) {
        return;
    }
    if (!m_services.shell->StartProgram(m_downloadTool)) {
        m_services.prompts->Message(tr("无法启动下载工具：\n%1").arg(m_downloadTool), {},
                                    IPrompts::Icon::Warning);
    }
}

} // namespace echoloop::library
