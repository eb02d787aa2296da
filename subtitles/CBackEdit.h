#pragma once

#include <functional>

#include <QLineEdit>

// The in-place editor of a dictation row. Backspace with the caret at the very start steps to
// the previous sentence instead of doing nothing, so a learner who typed ahead can go back
// without the mouse; and the program's shortcut keys reach the program rather than the text, as
// the window's accelerators always have.
class CBackEdit : public QLineEdit {
    Q_OBJECT

public:
    /// stepBack: called, instead of the key's default handling, for Backspace at the start.
    CBackEdit(std::function<void()> stepBack, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Whether key is the shortcut of one of the window's commands.
    bool IsCommandShortcut(const QKeyEvent& key) const;

    std::function<void()> m_stepBack;
};
