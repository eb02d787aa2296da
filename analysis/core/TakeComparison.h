#pragma once

#include <vector>

#include "analysis/core/MonoSignal.h"
#include "analysis/core/SpeakerPitch.h"
#include "analysis/core/TakeScores.h"
#include "analysis/core/TakeTimeMap.h"

namespace echoloop::analysis {

// A learner's take set against the sentence it repeats: where the take says what, how the two
// melodies compare, the scores and the stretches that depart most. Everything a panel draws is
// here, on the sentence's timeline (frames of kFrameMs from the sentence's start) unless named
// otherwise.

struct TimeRange {
    double beginMs = 0.0;
    double endMs = 0.0;
};

struct DepartingStretch {
    TimeRange sentence; // the stretch in the sentence
    TimeRange take;     // where the take says it
    DepartureKind kind = DepartureKind::Sound;
    float amount = 0.0f; // 0-1
};

enum class ComparisonOutcome {
    Compared,
    NoSpeechInSentence, // the sentence is silence or noise: nothing to compare with
    NoSpeechInTake,     // the take is silence or noise: every score 0
};

struct TakeComparison {
    ComparisonOutcome outcome = ComparisonOutcome::Compared;
    TakeScores scores;
    TimeRange sentenceSpeech; // where the speech is in each recording
    TimeRange takeSpeech;
    TakeTimeMap map; // sentence ms to take ms

    std::vector<float> sentenceLevelsDb; // per sentence frame: the sentence's envelope
    std::vector<float> takeLevelsDb;     // per sentence frame: the take's level at the matched moment
    Semitones sentencePitch;             // per sentence frame, the sentence speaker's scale
    Semitones takePitch;                 // per sentence frame: the take's at the matched moment
    std::vector<DepartingStretch> worst; // worst first

    std::vector<float> takeOwnLevelsDb; // per take frame, on the take's own timeline
    Semitones takeOwnPitch;             // per take frame
};

/// Compares take with sentence (any rates from 8000 Hz). Any thread; uses a second thread of its
/// own for the take's analysis. Throws std::runtime_error for a rate the analysis cannot take.
TakeComparison CompareTake(const MonoSignal& sentence, const MonoSignal& take);

} // namespace echoloop::analysis
