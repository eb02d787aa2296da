#pragma once

#include <QMessageBox>

namespace echoloop::app {

// A Yes/No question that only its two buttons answer. "No" to a question such as "save the marks?"
// throws the learner's work away, so neither Escape nor the window's close button may stand for it.
class QuestionBox : public QMessageBox {
    Q_OBJECT

public:
    QuestionBox(const QString& caption, const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace echoloop::app
