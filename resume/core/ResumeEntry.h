#pragma once

#include <cstdint>

#include "resume/core/FileIdentity.h"

namespace echoloop::resume {

/// Where the learner left a recording.
struct ResumePlace {
    int sentence = 1; ///< counted from 1
    int speed = 100;  ///< percent, 60-140; other than 100 only in repeat mode
    bool repeatMode = false;
    uint32_t cursor = 0; ///< frames; what normal mode goes back to

    bool operator==(const ResumePlace&) const = default;
};

/// One line of the memory: a recording and where it was left.
struct ResumeEntry {
    FileIdentity file;
    ResumePlace place;

    bool operator==(const ResumeEntry&) const = default;
};

} // namespace echoloop::resume
