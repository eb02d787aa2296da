#include "shortcuts/CMyHotKeyCtrl.h"

#include <QKeyEvent>

#include "shortcuts/core/AccelTable.h"
#include "shortcuts/core/VirtualKeys.h"

using namespace echoloop::shortcuts;

CMyHotKeyCtrl::CMyHotKeyCtrl(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setPlaceholderText(tr("无"));
}

void CMyHotKeyCtrl::SetKey(const ShortcutRecord& key) {
    m_key = key;
    setText(KeyText(key));
}

bool CMyHotKeyCtrl::event(QEvent* event) {
    // Every key typed here is meant for the field, not for a shortcut of some window.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CMyHotKeyCtrl::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        event->ignore(); // the dialog's cancel
        return;
    }
    if (event->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
        SetKey({});
        return;
    }
    const ShortcutRecord typed = RecordForTypedKey(event->keyCombination());
    if (typed.vk != 0) {
        const ShortcutRecord key = KeyFieldRule(typed);
        if (!m_check || m_check(key)) {
            SetKey(key);
        }
    }
    event->accept();
}
