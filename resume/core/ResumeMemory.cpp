/*
 * Keeps a list of recordings, most recently left first, with one entry per path and at most
 * kMaxFiles in all. Remember and RecordScore each build a whole entry and hand it to PutFirst,
 * which does the replacing, ordering and trimming. Lookups compare the full identity but
 * replacement compares the path alone, so a file that changed on disk is no longer found, yet its
 * old entry still gives way to the new one.
 */
#include "resume/core/ResumeMemory.h"

#include <algorithm>

#include <QSet>

namespace echoloop::resume {

ResumeMemory::ResumeMemory(std::vector<ResumeEntry> entries) {
    QSet<QByteArray> paths;
    for (ResumeEntry& entry : entries) {
        // Counts the entries kept, not those read, so duplicates use up no room.
        if (m_entries.size() == kMaxFiles) {
            break;
        }
        if (!paths.contains(entry.file.path)) {
            // The path must be copied into the set before the move empties entry.
            paths.insert(entry.file.path);
            m_entries.push_back(std::move(entry));
        }
    }
}

std::optional<ResumePlace> ResumeMemory::Find(const FileIdentity& file) const {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&file](const ResumeEntry& entry) { return entry.file == file; });
    if (it == m_entries.end()) {
        return std::nullopt;
    }
    return it->place;
}

void ResumeMemory::PutFirst(ResumeEntry entry) {
    // Erasing comes first, so with 500 entries a known path goes 499, then 500, and nothing is
    // lost; a new path makes 501 and the last one drops out.
    std::erase_if(m_entries, [&entry](const ResumeEntry& old) { return old.file.path == entry.file.path; });
    m_entries.insert(m_entries.begin(), std::move(entry));
    if (m_entries.size() > kMaxFiles) {
        m_entries.resize(kMaxFiles);
    }
}

void ResumeMemory::Remember(const FileIdentity& file, const ResumePlace& place) {
    ResumeEntry entry{file, place, {}};
    // The scores belong to this very recording: a changed file starts its history anew.
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&file](const ResumeEntry& old) { return old.file == file; });
    if (it != m_entries.end()) {
        // Moving out of the old entry is fine because PutFirst erases it by its path.
        entry.scores = std::move(it->scores);
    }
    PutFirst(std::move(entry));
}

void ResumeMemory::RecordScore(const FileIdentity& file, int sentence, int overall) {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&file](const ResumeEntry& old) { return old.file == file; });
    // A recording not yet known gets a default place; a known one keeps its place and other
    // scores.
    ResumeEntry entry = it != m_entries.end() ? *it : ResumeEntry{file, {}, {}};
    const auto known = entry.scores.find(sentence);
    SentenceScores scores{overall, overall};
    if (known != entry.scores.end()) {
        // With best 80 and last 70, a take of 75 gives best 80 and last 75.
        scores.best = std::max(known->second.best, overall);
    }
    entry.scores[sentence] = scores;
    PutFirst(std::move(entry));
}

std::optional<SentenceScores> ResumeMemory::ScoresOf(const FileIdentity& file, int sentence) const {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&file](const ResumeEntry& entry) { return entry.file == file; });
    if (it == m_entries.end()) {
        return std::nullopt;
    }
    const auto found = it->scores.find(sentence);
    if (found == it->scores.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace echoloop::resume
