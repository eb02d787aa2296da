// An engine error or any other exception escaping an event handler reaches the learner as a
// message box, and the program goes on. The application object must be the process's one
// QApplication, so this test has an executable of its own.
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/CRizeDUZuzerIvazidApp.h"
#include "engine/EngineError.h"

using echoloop::engine::EngineError;

namespace {

// Throws from its event handler, as a command handler calling a failing engine would.
class Thrower : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw EngineError("The file \"lesson.mp3\" cannot be decoded.");
        }
        if (e->type() == QEvent::User + 1) {
            throw std::runtime_error("something else went wrong");
        }
        if (e->type() == QEvent::User + 2) {
            ++handled;
            return true;
        }
        return QObject::event(e);
    }
    int handled = 0;
};

// Runs the event loop for a while, closing every message box as it shows and noting its caption
// and text.
QStringList AnswerBoxes() {
    QStringList seen;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.append(box->windowTitle() + "|" + box->text());
            box->accept();
        }
    });
    closer.start(50);
    QEventLoop wait;
    QTimer::singleShot(1500, &wait, &QEventLoop::quit);
    wait.exec();
    return seen;
}

} // namespace

TEST(ErrorReport, EscapingExceptionsAreShownAndTheProgramGoesOn) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "echoloop";
    static char* argv[] = {name, nullptr};
    CRizeDUZuzerIvazidApp app(argc, argv);

    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    EXPECT_EQ(AnswerBoxes(), QStringList{"Echoloop|The file \"lesson.mp3\" cannot be decoded."});
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::Type(QEvent::User + 1)));
    EXPECT_EQ(AnswerBoxes(), QStringList{"Echoloop|something else went wrong"});
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::Type(QEvent::User + 2)));
    QCoreApplication::processEvents();
    EXPECT_EQ(thrower.handled, 1); // events after the failures are still delivered
}
