#pragma once

#include <QString>

#include "timedtext/core/SubtitleCue.h"

namespace echoloop::timedtext {

/// The cues of an ASS or SSA script: the Dialogue lines of its [Events] section, read by the
/// section's Format line (the standard fields when it has none), in the file's order, their texts
/// made plain (PlainTextOfAssCue). Comment lines, other sections and lines whose times cannot be
/// read are passed over. Any thread.
SubtitleCues ReadAss(const QString& text);

} // namespace echoloop::timedtext
