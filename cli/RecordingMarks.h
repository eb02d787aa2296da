#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QVector>

#include "engine/pcm/PcmBuffer.h"
#include "subtitles/core/CLyric.h"

namespace echoloop::cli {

// A recording's marks file as the player reads it when it opens the recording.
struct RecordingMarks {
    QString path;     // NAME.lrc beside the recording
    QByteArray bytes; // as stored, for callers that keep its encoding
    QVector<CLyric> lyrics;
    QString header;
};

/// Reads the marks file of recording; throws, naming the file, when there is none.
RecordingMarks ReadRecordingMarks(const QString& recording);

/// The marks the player makes of lyrics for the decoded recording pcm, written to markList (room
/// for marks::kMaxMarks); returns their count. Throws when the recording is too long for marks.
int MarksOfRecording(const QVector<CLyric>& lyrics, const engine::PcmBuffer& pcm, uint32_t* markList);

} // namespace echoloop::cli
