#include "tests/support/QtApp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

namespace echoloop::test {

void EnsureQtApp() {
    if (QCoreApplication::instance()) {
        return;
    }
    // Tests never need a screen; a runner that chose a platform (Xvfb, say) keeps it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "echoloop-tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: as a static it would die after Qt's own input-device statics and crash at
    // exit.
    new QApplication(argc, argv);
}

bool PumpEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    EnsureQtApp();
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

void PumpEventsFor(int ms) {
    EnsureQtApp();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

} // namespace echoloop::test
