/*
 * Loads the marks file beside a recording and turns its lyrics into sample positions. Callers read
 * first, may then insist that the file was read to its end, and convert once the recording is
 * decoded, since the conversion needs its rate and length.
 */
#include "cli/RecordingMarks.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "marks/core/MarkList.h"
#include "marks/core/MarksFile.h"
#include "subtitles/core/LrcCodec.h"

namespace echoloop::cli {

RecordingMarks ReadRecordingMarks(const QString& recording) {
    RecordingMarks read;
    read.path = marks::MarksPathFor(recording);
    const auto bytes = marks::ReadMarksFile(read.path);
    if (!bytes) {
        throw std::runtime_error("no marks file " + read.path.toStdString() + " (split the file first)");
    }
    read.bytes = *bytes;
    const marks::MarksText text = marks::DecodeMarksFile(read.bytes);
    read.stoppedOnLine = text.stoppedOnLine;
    bool hasLyrics = false;
    ReadLrcText(text.text, read.lyrics, read.header, hasLyrics);
    return read;
}

void RequireWholeMarksFile(const RecordingMarks& read, bool force) {
    if (read.stoppedOnLine == 0 || force) {
        return;
    }
    throw std::runtime_error("the marks file " + read.path.toStdString() + " was read only up to line " +
                             std::to_string(read.stoppedOnLine) +
                             ", where a zero byte stops it, and what follows would be lost "
                             "(--force goes on with what was read)");
}

int MarksOfRecording(const QVector<CLyric>& lyrics, const engine::PcmBuffer& pcm, uint32_t* markList) {
    // Marks are 32-bit sample positions, which at 44100 Hz reach a little over 27 hours.
    if (pcm.frames() > std::numeric_limits<uint32_t>::max()) {
        throw std::runtime_error("too long for marks");
    }
    const int64_t rate = pcm.rate();
    // Milliseconds become samples, rounded down: 1500 ms at 44100 Hz is 66150. The 64-bit product
    // matters, as 32 signed bits would overflow after about 48 seconds.
    return marks::MarksFromLyrics(
        lyrics, static_cast<uint32_t>(pcm.frames()), [rate](int64_t ms) { return ms * rate / 1000; },
        markList, marks::kMaxMarks);
}

} // namespace echoloop::cli
