#include "app/QuestionBox.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace echoloop::app {

QuestionBox::QuestionBox(const QString& caption, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent) {}

void QuestionBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void QuestionBox::closeEvent(QCloseEvent* event) {
    // A click on Yes or No closes the box through done(), never through here.
    event->ignore();
}

} // namespace echoloop::app
