#pragma once

#include <functional>

#include <QLineEdit>

#include "shortcuts/core/ShortcutRecords.h"

// A key field: it shows one key ("Ctrl + A") and takes the next key typed into it, modifiers and
// all, instead of text. Enter is a key like any other here; Tab and Shift + Tab still move the
// focus, Escape still closes the dialog, and Backspace on its own empties the field (no key).
// Alt, Shift + Alt and Ctrl + Shift + Alt are taken as the key alone. GUI thread.
class CMyHotKeyCtrl : public QLineEdit {
    Q_OBJECT

public:
    explicit CMyHotKeyCtrl(QWidget* parent = nullptr);

    void SetKey(const echoloop::shortcuts::ShortcutRecord& key);
    const echoloop::shortcuts::ShortcutRecord& Key() const { return m_key; }
    /// Asked before a typed key is taken; a key it refuses leaves the field as it was.
    void SetKeyCheck(std::function<bool(const echoloop::shortcuts::ShortcutRecord&)> check) {
        m_check = std::move(check);
    }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    echoloop::shortcuts::ShortcutRecord m_key;
    std::function<bool(const echoloop::shortcuts::ShortcutRecord&)> m_check;
};
