#pragma once

#include <QStringList>

namespace echoloop::cli {

/// `echoloop-cli info FILE`: decodes FILE and prints its format text, rate, channels, length in
/// samples and seconds, and title, one "key: value" per line. args holds what follows "info".
/// Returns the exit code: 0, or 1 with the error on stderr.
int InfoCommand(const QStringList& args);

} // namespace echoloop::cli
