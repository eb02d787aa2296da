#pragma once

#include <optional>
#include <vector>

#include "resume/core/ResumeEntry.h"

namespace echoloop::resume {

/// Where the most recently left recordings were left, most recent first. One entry per path: a
/// recording that changed on disk replaces the entry of its old self.
class ResumeMemory {
public:
    /// The most recordings remembered; the one left longest ago goes first.
    static constexpr std::size_t kMaxFiles = 500;

    ResumeMemory() = default;
    /// The entries as read, most recent first; later entries for a path already held and those past
    /// the bound are dropped.
    explicit ResumeMemory(std::vector<ResumeEntry> entries);

    /// The place of exactly this recording: same path, size and modification time.
    std::optional<ResumePlace> Find(const FileIdentity& file) const;
    /// Puts file first with place, replacing any entry of the same path, and drops the oldest past
    /// the bound.
    void Remember(const FileIdentity& file, const ResumePlace& place);

    /// Counts a take's overall score for sentence of exactly this recording (the last, and the best
    /// when it beats it); the recording is remembered from then on, first, as by Remember.
    void RecordScore(const FileIdentity& file, int sentence, int overall);
    /// The scores of sentence of exactly this recording; none when no take of it was compared.
    std::optional<SentenceScores> ScoresOf(const FileIdentity& file, int sentence) const;
    const std::vector<ResumeEntry>& Entries() const { return m_entries; }

private:
    /// Puts entry first, replacing any entry of the same path, within the bound.
    void PutFirst(ResumeEntry entry);
    std::vector<ResumeEntry> m_entries;
};

} // namespace echoloop::resume
