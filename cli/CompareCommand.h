#pragma once

#include <QStringList>

namespace echoloop::cli {

/// `echoloop-cli compare SENTENCE TAKE [--map MS]...`: sets a learner's take against the sentence
/// it repeats. For each --map it prints "map MS TAKE_MS", where in the take the sentence's moment
/// MS is said, in the order given; then "score completeness N", "score timing N",
/// "score intonation N" and "score overall N", each 0-100. args holds what follows "compare".
/// Returns 0 when compared; 1 when the arguments are wrong, a file cannot be decoded or either
/// recording holds no speech (said on stderr).
int CompareCommand(const QStringList& args);

} // namespace echoloop::cli
