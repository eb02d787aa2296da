#include "export/core/LibraryPlan.h"

#include <algorithm>

#include "export/core/LibraryBitRate.h"
#include "export/core/SentenceLrc.h"

namespace echoloop::library {

LibraryPlan PlanLibrary(const LibrarySource& source, const LibrarySettings& settings) {
    LibraryPlan plan;
    plan.location = LibraryLocationFor(source.mediaPath);
    plan.mp3 = LibraryMp3Params(source.formatText, source.rate, source.channels);
    plan.copies = std::clamp(settings.copies, 1, kMaxCopies);
    for (int k = 1; k < source.markCount; ++k) {
        const QString text = k - 1 < source.lyrics.size() ? source.lyrics[k - 1].m_text : QString();
        const SentenceNames names =
            NamesForSentence(plan.location, k, source.markCount, text, settings.lrcNaming);
        SentenceJob job;
        job.cut = CutSentence(source.marks[k - 1], source.marks[k], settings.pausePercent, source.rate);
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

} // namespace echoloop::library
