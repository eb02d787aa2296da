#include "player/OpenProgress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressDialog>

namespace {

// What a learner does with keys, mouse buttons and the wheel; moving the pointer acts on nothing.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

bool IsWithin(const QObject* object, const QObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

OpenProgress::OpenProgress(QWidget* parent, QString fileName)
    : m_parent(parent), m_fileName(std::move(fileName)) {
    m_clock.start();
    // The window system's own queue cannot hold input back and still let a close request through
    // (both are user input to it); so every event is taken and input is dropped here instead.
    QCoreApplication::instance()->installEventFilter(this);
}

OpenProgress::~OpenProgress() {
    QCoreApplication::instance()->removeEventFilter(this);
    delete m_dialog;
}

bool OpenProgress::OnOpenProgress(int percent) {
    if (!m_dialog && m_clock.elapsed() >= kShowAfterMs) {
        m_dialog =
            new QProgressDialog(QCoreApplication::translate("OpenProgress", "正在打开 %1 …").arg(m_fileName),
                                QCoreApplication::translate("OpenProgress", "取消"), 0, 100, m_parent);
        m_dialog->setWindowTitle("Echoloop");
        // Not modal: a modal dialog would keep the window's close request from the window.
        m_dialog->setWindowModality(Qt::NonModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        QObject::connect(m_dialog, &QProgressDialog::canceled, [this] { m_cancelled = true; });
        m_dialog->show();
    }
    if (m_dialog) {
        m_dialog->setValue(percent);
    }
    // The decode runs on another thread; meanwhile the window must keep painting.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !m_cancelled;
}

void OpenProgress::OnOpenDone() {
    if (m_dialog) {
        m_dialog->hide();
    }
}

bool OpenProgress::eventFilter(QObject* watched, QEvent* event) {
    if (!IsUserInput(event->type())) {
        return false;
    }
    // Input reaches a window first and is handed on to its widgets; it is held at the widgets, so
    // that only the progress dialog (its Cancel) answers while the file opens. A key's shortcut
    // goes to an action, never the dialog's.
    if (watched->isWidgetType()) {
        return !(m_dialog && IsWithin(watched, m_dialog));
    }
    return event->type() == QEvent::Shortcut;
}
