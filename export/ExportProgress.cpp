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

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        dialog.setValue(m_run.Done());
        if (m_run.WaitFor(std::chrono::milliseconds(0))) {
            loop.quit();
        }
    });
    poll.start(kPollMs);
    loop.exec();
}

} // namespace echoloop::library
