#pragma once

#include <QApplication>

namespace echoloop::display::testing {

// gtest_main owns main(), so the widget tests create the one QApplication on first use. It is
// never destroyed: as a static it would die after Qt's own input-device statics and crash at exit.
inline void EnsureApp() {
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "echoloop_display_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

} // namespace echoloop::display::testing
