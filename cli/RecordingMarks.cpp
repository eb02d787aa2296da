#include "cli/RecordingMarks.h"

#include <limits>
#include <stdexcept>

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
    bool hasLyrics = false;
    ReadLrcText(marks::DecodeMarksBytes(read.bytes), read.lyrics, read.header, hasLyrics);
    return read;
}

int MarksOfRecording(const QVector<CLyric>& lyrics, const engine::PcmBuffer& pcm, uint32_t* markList) {
    if (pcm.frames() > std::numeric_limits<uint32_t>::max()) {
        throw std::runtime_error("too long for marks");
    }
    const int64_t rate = pcm.rate();
    return marks::MarksFromLyrics(
        lyrics, static_cast<uint32_t>(pcm.frames()), [rate](int64_t ms) { return ms * rate / 1000; },
        markList, marks::kMaxMarks);
}

} // namespace echoloop::cli
