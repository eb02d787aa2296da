#pragma once

#include "analysis/core/SpeechSpan.h"
#include "analysis/core/WarpMap.h"

namespace echoloop::analysis {

// Sentence time to take time, in ms from the start of each recording. Within the speech it follows
// the alignment of the two speech spans; before and after it, the silence is carried over at the
// take's overall pace (its speech's length over the sentence's), so a moment 100 ms before the
// sentence's first word lands as far before the take's at a slow take's pace.
class TakeTimeMap {
public:
    TakeTimeMap() = default;
    /// warp maps the frames of sentenceSpeech (from 0) to those of takeSpeech (from 0).
    TakeTimeMap(WarpMap warp, const SpeechSpan& sentenceSpeech, const SpeechSpan& takeSpeech);

    /// The take's ms for the sentence's ms; never before 0.
    double TakeMs(double sentenceMs) const;
    /// The take's speech length over the sentence's: above 1 for a slower take.
    double Pace() const { return m_pace; }
    const WarpMap& Warp() const { return m_warp; }

private:
    WarpMap m_warp;
    double m_sentenceBegin = 0.0; // frames
    double m_takeBegin = 0.0;     // frames
    double m_pace = 1.0;
};

} // namespace echoloop::analysis
