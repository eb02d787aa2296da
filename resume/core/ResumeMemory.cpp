#include "resume/core/ResumeMemory.h"

#include <algorithm>

#include <QSet>

namespace echoloop::resume {

ResumeMemory::ResumeMemory(std::vector<ResumeEntry> entries) {
    QSet<QByteArray> paths;
    for (ResumeEntry& entry : entries) {
        if (m_entries.size() == kMaxFiles) {
            break;
        }
        if (!paths.contains(entry.file.path)) {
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

void ResumeMemory::Remember(const FileIdentity& file, const ResumePlace& place) {
    std::erase_if(m_entries, [&file](const ResumeEntry& entry) { return entry.file.path == file.path; });
    m_entries.insert(m_entries.begin(), ResumeEntry{file, place});
    if (m_entries.size() > kMaxFiles) {
        m_entries.resize(kMaxFiles);
    }
}

} // namespace echoloop::resume
