#pragma once

class QApplication;

namespace echoloop::test {
/// The one QApplication of the app tests (offscreen platform), created on first use.
QApplication& TestApp();
} // namespace echoloop::test
