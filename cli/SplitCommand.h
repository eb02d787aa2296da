#pragma once

#include <QStringList>

namespace echoloop::cli {

/// `echoloop-cli split FILE... [--noise N] [--no-adapt] [--unicode] [--force]`: cuts each file
/// into sentences as the program's automatic split does and writes the marks file beside it, as
/// the program's save would. An existing marks file is kept unless --force. Prints one line per
/// file, "FILE: N sentences" or "FILE: failed: reason", and goes on after a bad file. args holds
/// what follows "split". Returns 0, or 1 when any file failed or the arguments are wrong.
int SplitCommand(const QStringList& args);

} // namespace echoloop::cli
