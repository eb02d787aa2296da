#pragma once

#include <cstdint>

#include <QString>
#include <QVector>

#include "marks/core/SilenceScan.h"
#include "subtitles/core/CLyric.h"

namespace echoloop::marks {

/// A whole automatic split of one recording: the scan, its finished marks and the lyric lines
/// that go with them. The player and echoloop-cli both cut through this, so a file split in
/// either place gets the same marks file.
struct SentenceSplit {
    /// The scan with its window sizes; scan.marks are finished: the end mark appended, or empty
    /// when the split failed or the recording was too short.
    SilenceScanResult scan;
    /// Too few pauses were found to be of use (never set when scan.tooShort).
    bool failed = false;
    /// The header of the lyric list the split makes (kMarksHeader).
    QString header;
    /// One line with an empty text per mark, its time in milliseconds at the recording's rate.
    QVector<CLyric> lyrics;
};

/// Scans input for pauses, finishes the marks and builds the lyric lines. The first
/// min(input.frames, 2^32 − 1) frames make the recording's length. Pure, any thread.
SentenceSplit SplitIntoSentences(const SilenceScanInput& input);

} // namespace echoloop::marks
