#pragma once

#include <cstdint>
#include <map>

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

/// The overall scores of a sentence's compared takes, 0-100.
struct SentenceScores {
    int best = 0;
    int last = 0;

    bool operator==(const SentenceScores&) const = default;
};

/// One line of the memory: a recording, where it was left and how its sentences' takes scored.
struct ResumeEntry {
    FileIdentity file;
    ResumePlace place;
    std::map<int, SentenceScores> scores; ///< by sentence, counted from 1

    bool operator==(const ResumeEntry&) const = default;
};

} // namespace echoloop::resume
