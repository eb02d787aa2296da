#pragma once

#include <QApplication>

namespace echoloop::display::testing {

// gtest_main owns main(), so the widget tests create the one QApplication on first use.
inline void EnsureApp() {
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "echoloop_display_tests";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
    }
}

} // namespace echoloop::display::testing
