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
    int stoppedOnLine = 0; // where a zero byte ended the reading; 0 when it reached the end
};

/// Reads the marks file of recording; throws, naming the file, when there is none.
RecordingMarks ReadRecordingMarks(const QString& recording);

/// Throws, naming the file and the line, when a zero byte stopped the reading of read's marks file
/// before its end, unless force: whatever is made of it would lack the rest.
void RequireWholeMarksFile(const RecordingMarks& read, bool force);

/// The marks the player makes of lyrics for the decoded recording pcm, written to markList (room
/// for marks::kMaxMarks); returns their count. Throws when the recording is too long for marks.
int MarksOfRecording(const QVector<CLyric>& lyrics, const engine::PcmBuffer& pcm, uint32_t* markList);

} // namespace echoloop::cli
