/*
 * Turns a recording's marks, lyric lines and settings into the list of sentence files to write.
 * PlanLibrary settles folder, MP3 format and copies once, then makes a job for each pair of
 * neighbouring marks; LibraryFileNames walks the same sentences under both namings. Both must keep
 * taking texts from SentenceText and names from NamesForSentence, because PrepareLibraryFolder
 * recognizes an earlier library by these names.
 */
#include "export/core/LibraryPlan.h"

#include <algorithm>

#include "export/core/LibraryBitRate.h"
#include "export/core/SentenceLrc.h"
#include "marks/core/MarkList.h"

namespace echoloop::library {

namespace {

// There may be fewer lyric lines than sentences; those beyond the last line get an empty text.
QString SentenceText(const LibrarySource& source, int k) {
    return k - 1 < source.lyrics.size() ? source.lyrics[k - 1].m_text : QString();
}

} // namespace

LibraryPlan PlanLibrary(const LibrarySource& source, const LibrarySettings& settings) {
    LibraryPlan plan;
    plan.location = LibraryLocationFor(source.mediaPath);
    plan.mp3 = LibraryMp3Params(source.formatText, source.rate, source.channels);
    plan.copies = std::clamp(settings.copies, 1, kMaxCopies);
    // A full mark list alone is not enough: only lyric lines beyond it show that sentences were
    // left out.
    plan.marksPastLimit = source.markCount >= marks::kMaxMarks && source.lyrics.size() > source.markCount;
    // A stored pause beyond the range would make each file hours of silence.
    const int pausePercent = std::clamp(settings.pausePercent, 0, kMaxPausePercent);
    // Sentences lie between marks, so 5 marks give 4 jobs, and 0 or 1 mark gives none.
    for (int k = 1; k < source.markCount; ++k) {
        const QString text = SentenceText(source, k);
        const SentenceNames names =
            NamesForSentence(plan.location, k, source.markCount, text, settings.lrcNaming);
        SentenceJob job;
        job.cut = CutSentence(source.marks[k - 1], source.marks[k], pausePercent, source.rate);
        job.stem = names.stem;
        job.title = SentenceTitle(source.title, names);
        job.writeLrc = !settings.lrcNaming;
        if (job.writeLrc) {
            job.lrc = SentenceLrcBytes(text, settings.unicodeText);
        }
        plan.jobs.push_back(std::move(job));
    }
    return plan;
}

QSet<QString> LibraryFileNames(const LibrarySource& source) {
    const LibraryLocation location = LibraryLocationFor(source.mediaPath);
    QSet<QString> names;
    for (int k = 1; k < source.markCount; ++k) {
        for (const bool lrcNaming : {false, true}) {
            // The stem is cut only after the folder and its slash.
            const QString stem =
                NamesForSentence(location, k, source.markCount, SentenceText(source, k), lrcNaming)
                    .stem.mid(location.folder.size() + 1);
            // Goes to kMaxCopies, not the current setting, since the earlier library may have had
            // more copies: "unit5" sentence 1 gives "unit5010.mp3" to "unit5014.mp3".
            for (int copy = 0; copy < kMaxCopies; ++copy) {
                names.insert(CopyPath(stem, copy, "mp3"));
                if (!lrcNaming) {
                    names.insert(CopyPath(stem, copy, "lrc"));
                }
            }
        }
    }
    return names;
}

} // namespace echoloop::library
