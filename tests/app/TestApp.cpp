/*
 * Creates the QApplication once; argc and argv are static because QApplication requires them to
 * outlive it.
 */
#include "tests/app/TestApp.h"

#include <QApplication>

namespace echoloop::test {
QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "echoloop_app_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
} // namespace echoloop::test
