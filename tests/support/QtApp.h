#pragma once

#include <functional>

namespace echoloop::test {

/// Makes sure the process's one Qt application exists: a QApplication, so widget tests and
/// engine tests alike can use it, on the offscreen platform unless the runner chose another.
/// gtest_main owns main() and creates none; an application created first is reused.
void EnsureQtApp();

/// Runs the event loop until done() holds or about timeoutMs of wall time have passed; returns
/// done(). For waiting on timers and queued events, never for measuring time.
bool PumpEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);

/// Runs the event loop for about ms milliseconds.
void PumpEventsFor(int ms);

} // namespace echoloop::test
