#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVector>

#include "engine/encode/MediaEncoder.h"
#include "export/core/LibraryNaming.h"
#include "export/core/SentenceCut.h"
#include "subtitles/core/CLyric.h"

namespace echoloop::library {

/// Most copies of a sentence file a library holds.
inline constexpr int kMaxCopies = 5;
/// Longest pause after a sentence, in percent of its length, as the repeat settings allow it.
inline constexpr int kMaxPausePercent = 500;

/// The recording a library is cut from.
struct LibrarySource {
    QString mediaPath;
    QString title;      ///< from its tags, may be empty
    QString formatText; ///< as IFileInfo::GetFormatText gives it
    int rate = 44100;
    int channels = 2;
    const uint32_t* marks = nullptr; ///< sentence k is [marks[k-1], marks[k])
    int markCount = 0;
    QVector<CLyric> lyrics; ///< line k-1 holds sentence k's text
};

/// The learner's choices that shape a library. Stored values may lie outside their ranges: the
/// plan clamps them.
struct LibrarySettings {
    int pausePercent = 0; ///< adaptive pause, percent of the sentence's length; 0..kMaxPausePercent
    int copies = 1;       ///< clamped to 1..kMaxCopies
    bool lrcNaming = false;
    bool unicodeText = false;
};

/// One sentence file with its copies and, unless named after its text, their LRC files.
struct SentenceJob {
    SentenceCut cut;
    QString stem;
    QString title;
    bool writeLrc = false;
    QByteArray lrc;
};

struct LibraryPlan {
    LibraryLocation location;
    engine::Mp3Params mp3;
    int copies = 1;
    std::vector<SentenceJob> jobs; ///< in sentence order
    /// The marks file holds more marks than a recording keeps (marks::kMaxMarks): the sentences
    /// past the last kept mark are not in the library.
    bool marksPastLimit = false;
};

/// Everything an export writes, decided before any audio is touched. Any thread.
LibraryPlan PlanLibrary(const LibrarySource& source, const LibrarySettings& settings);

/// The names, within the library folder, of every file an export of source may write, whichever
/// naming and number of copies it is given: an earlier library of the same recording is made of
/// these. Any thread.
QSet<QString> LibraryFileNames(const LibrarySource& source);

} // namespace echoloop::library
