#pragma once

#include <QStringList>

namespace echoloop::cli {

/// `echoloop-cli align FILE TEXT [--unicode] [--force]`: finds where each sentence of the
/// plain-text transcript TEXT is spoken in FILE (the transcript's sentences spoken by the speech
/// synthesiser and aligned to the recording) and writes FILE's marks file with those marks and
/// the sentences as their texts. Prints one line per sentence, "START_MS END_MS CONFIDENCE TEXT",
/// and on stderr each sentence that does not seem to be in the recording (left out of the
/// marks file). A marks file FILE has
/// already is replaced only with --force. args holds what follows "align". Returns 0 when the marks
/// file was written, 1 otherwise.
int AlignCommand(const QStringList& args);

} // namespace echoloop::cli
