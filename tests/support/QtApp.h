#pragma once

#include <functional>

namespace echoloop::test {

/// Makes sure a QCoreApplication exists (the tests link gtest_main, which creates none).
/// An application another fixture created first is reused.
void EnsureQtApp();

/// Runs the event loop until done() holds or about timeoutMs of wall time have passed; returns
/// done(). For waiting on timers and queued events, never for measuring time.
bool PumpEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);

/// Runs the event loop for about ms milliseconds.
void PumpEventsFor(int ms);

} // namespace echoloop::test
