#pragma once

#include <functional>

#include <QLineEdit>

// The in-place editor of a dictation row. Backspace with the caret at the very start steps to
// the previous sentence instead of doing nothing, so a learner who typed ahead can go back
// without the mouse; Up and Down go to the row above or below, as in any list; and the program's
// shortcut keys reach the program rather than the text, as the window's accelerators always have.
class CBackEdit : public QLineEdit {
    Q_OBJECT

public:
    struct Handlers {
        std::function<void()> stepBack;         // Backspace at the very start
        std::function<void(bool down)> moveRow; // Up (false) or Down (true)
    };

    /// The most characters a row's text may have to be edited here: a line edit cuts a longer
    /// text to this length, and what was cut would be lost when the edit is kept.
    static constexpr int kMaxLength = 32767;
    static bool Fits(const QString& text) { return text.size() <= kMaxLength; }

    /// The handlers are called instead of the keys' default handling.
    CBackEdit(Handlers handlers, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Whether key is the shortcut of one of the window's commands.
    bool IsCommandShortcut(const QKeyEvent& key) const;

    Handlers m_handlers;
};
