#pragma once

#include <QString>

#include "engine/file/AtomicFile.h"
#include "resume/core/ResumeMemory.h"

namespace echoloop::resume {

/// The memory file of path: what could be understood of it. A missing, unreadable or damaged
/// file, or one that is no regular file, reads as an empty memory or as the lines that were whole.
/// At most a few MiB are read. Paths go through FileSystemName. Any thread.
ResumeMemory LoadResumeMemory(const QString& path);

/// Replaces the memory file of path as a whole (AtomicFile), creating its folder (mode 0700) when
/// it is missing. A failure leaves the old file as it was and says why. Any thread.
engine::AtomicFile::Outcome SaveResumeMemory(const QString& path, const ResumeMemory& memory);

} // namespace echoloop::resume
