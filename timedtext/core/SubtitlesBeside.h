#pragma once

#include <optional>

#include <QString>
#include <QVector>

#include "subtitles/core/CLyric.h"

namespace echoloop::timedtext {

/// A recording's sentence marks and texts as its subtitles give them, and where they came from.
struct SubtitleSentences {
    QVector<CLyric> lyrics; ///< SentencesFromCues: the lines of a marks file
    QString file;           ///< the subtitle file read; empty when they came from a track inside
    int track = 0;          ///< the subtitle track inside the recording read; 0 for a file
};

/// The sentences of the first subtitles found for recording that hold a cue: the files beside it
/// (SubtitleFilesBeside, best first), else its own default text subtitle track. Nothing when it has
/// none. What the window asks after opening a recording without a marks file. Never throws.
/// Any thread.
std::optional<SubtitleSentences> SubtitlesBeside(const QString& recording);

} // namespace echoloop::timedtext
