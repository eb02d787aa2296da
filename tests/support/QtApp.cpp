#include "tests/support/QtApp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace echoloop::test {

void EnsureQtApp() {
    if (QCoreApplication::instance()) {
        return;
    }
    static int argc = 1;
    static char name[] = "echoloop-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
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
