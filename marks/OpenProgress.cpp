#include "marks/OpenProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

OpenProgress::OpenProgress(QWidget* parent, QString fileName)
    : m_parent(parent), m_fileName(std::move(fileName)) {
    m_clock.start();
}

OpenProgress::~OpenProgress() {
    delete m_dialog;
}

bool OpenProgress::OnOpenProgress(int percent) {
    if (!m_dialog && m_clock.elapsed() >= kShowAfterMs) {
        m_dialog =
            new QProgressDialog(QCoreApplication::translate("OpenProgress", "正在打开 %1 …").arg(m_fileName),
                                QCoreApplication::translate("OpenProgress", "取消"), 0, 100, m_parent);
        m_dialog->setWindowTitle("Echoloop");
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        QObject::connect(m_dialog, &QProgressDialog::canceled, [this] { m_cancelled = true; });
        m_dialog->show();
    }
    if (m_dialog) {
        m_dialog->setValue(percent);
    }
    // The decode runs on another thread; meanwhile the window must keep painting. Keys and clicks
    // wait for the open to end, except on the (modal) progress dialog, whose Cancel must work.
    QCoreApplication::processEvents(m_dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents,
                                    20);
    return !m_cancelled;
}

void OpenProgress::OnOpenDone() {
    if (m_dialog) {
        m_dialog->hide();
    }
}
