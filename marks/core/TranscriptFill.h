#pragma once

#include <QStringList>
#include <QVector>

#include "subtitles/core/CLyric.h"

namespace echoloop::marks {

/// What giving a transcript to the sentences of a recording did.
struct TranscriptFill {
    int transcriptSentences = 0; ///< sentences the transcript was cut into
    int recordingSentences = 0;  ///< sentences between the recording's marks
    int filled = 0;              ///< sentences whose text now comes from the transcript

    /// The learner is told when the two counts differ: then some texts may sit on the wrong
    /// sentences, and it is for the learner to re-cut or edit.
    bool CountsDiffer() const { return transcriptSentences != recordingSentences; }
};

/// Gives the transcript's sentences to the recording's sentences in order: sentence k (between
/// marks k-1 and k, its text in lyric line k-1) gets transcript sentence k, for every k that the
/// transcript, the marks and the lyric list all have. Times, marks and the number of lines stay
/// as they are; sentences beyond the transcript keep their texts, surplus transcript sentences
/// are left out. markCount is the number of marks (sentences are one fewer). Any thread.
TranscriptFill FillSentenceTexts(const QStringList& transcript, int markCount, QVector<CLyric>& lyrics);

} // namespace echoloop::marks
