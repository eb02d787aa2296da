// A memory file of any content: reading it never fails, keeps at most the bound of distinct,
// absolute paths, and what is written back reads as the same entries.
#include <cstdlib>

#include <QSet>

#include "resume/core/ResumeFileFormat.h"
#include "resume/core/ResumeMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace echoloop::resume;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ResumeMemory memory(ParseResumeFile(bytes));
    if (memory.Entries().size() > ResumeMemory::kMaxFiles) {
        std::abort();
    }
    QSet<QByteArray> paths;
    for (const ResumeEntry& entry : memory.Entries()) {
        if (!entry.file.path.startsWith('/') || paths.contains(entry.file.path) ||
            UnescapePath(EscapePath(entry.file.path)) != entry.file.path) {
            std::abort();
        }
        paths.insert(entry.file.path);
    }
    if (ParseResumeFile(FormatResumeFile(memory.Entries())) != memory.Entries()) {
        std::abort();
    }
    return 0;
}
