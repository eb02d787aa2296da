#pragma once

#include <cstdint>
#include <vector>

#include <QString>

namespace echoloop::timedtext {

/// One timed subtitle: when it shows and its plain text (markup stripped, lines joined).
struct SubtitleCue {
    int64_t startMs = 0;
    int64_t endMs = 0; ///< equal to startMs when the source does not tell
    QString text;

    bool operator==(const SubtitleCue&) const = default;
};

using SubtitleCues = std::vector<SubtitleCue>;

} // namespace echoloop::timedtext
