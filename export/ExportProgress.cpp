#include "export/ExportProgress.h"

#include <chrono>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include "export/core/LibraryExportRun.h"

namespace echoloop::library {

ExportProgress::ExportProgress(QWidget* parent, LibraryExportRun& run) : m_parent(parent), m_run(run) {}

void ExportProgress::Wait() {
    // The dialog shows itself only when the run lasts; a short export just finishes.
    QProgressDialog dialog(QCoreApplication::translate("ExportProgress", "正在生成句库…"),
                           QCoreApplication::translate("ExportProgress", "取消"), 0, m_run.Total(), m_parent);
    dialog.setWindowTitle(QStringLiteral("Echoloop"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(kShowAfterMs);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, [this] { m_run.Cancel(); });

    // Not an event loop of its own: the application quitting ends every loop at once, and the
    // workers must be done before anything reads their outcome or the recording goes. Events are
    // handled at least once: a click queued while the export began meets the export's guard.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] { dialog.setValue(m_run.Done()); });
    poll.start(kPollMs);
    do {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } while (!m_run.WaitFor(std::chrono::milliseconds(0)));
}

} // namespace echoloop::library
