#pragma once

#include <QString>

namespace echoloop::engine {

/// Throws EngineError, with a message for the user, unless path names a regular, readable,
/// non-empty file. Checked before anything opens it: opening a FIFO would wait for a writer for
/// ever. Any thread.
void CheckReadableMediaFile(const QString& path);

} // namespace echoloop::engine
