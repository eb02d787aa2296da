#include "subtitles/CBackEdit.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include "subtitles/core/SubtitleFollow.h"

CBackEdit::CBackEdit(Handlers handlers, QWidget* parent)
    : QLineEdit(parent), m_handlers(std::move(handlers)) {
    setObjectName(QStringLiteral("dictationEdit"));
    setAccessibleName(QCoreApplication::translate("CBackEdit", "听写"));
    setMaxLength(kMaxLength);
}

bool CBackEdit::IsCommandShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    const QWidget* top = window();
    for (const QAction* action : top->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            return true;
        }
    }
    for (const QAction* action : top->actions()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            return true;
        }
    }
    return false;
}

bool CBackEdit::event(QEvent* event) {
    // A line edit claims every printable key before the window's shortcuts see it; the learner's
    // keys for playing and stepping ("\", "[", "]", ...) must keep working while typing.
    if (event->type() == QEvent::ShortcutOverride && IsCommandShortcut(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void CBackEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier && m_handlers.stepBack &&
        echoloop::subtitles::BackspaceStepsBack(cursorPosition(), hasSelectedText())) {
        event->accept();
        // Stepping closes this editor (later, through the event loop) and opens the previous row's.
        m_handlers.stepBack();
        return;
    }
    // A line edit has no use for Up and Down; left to the list, they would close the editor and
    // leave the learner's next keys to the list's type-ahead search, where they are lost.
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (arrow && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && m_handlers.moveRow) {
        event->accept();
        m_handlers.moveRow(event->key() == Qt::Key_Down);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
