#pragma once

#include <QString>

namespace echoloop::resume {

/// The memory file: $XDG_STATE_HOME/echoloop/resume, or ~/.local/state/echoloop/resume when
/// XDG_STATE_HOME is unset, empty or not absolute (as the base-directory rules ask). Empty when
/// neither gives an absolute folder: then nothing is remembered. Any thread.
QString ResumeFilePath(const QString& stateHome, const QString& home);

} // namespace echoloop::resume
