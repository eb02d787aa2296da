#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis/core/MonoSignal.h"

namespace echoloop::analysis {

// Finds where each sentence of a transcript is spoken in a recording (forced alignment): the
// sentences are spoken by the speech synthesiser one after another, the MFCCs of that rendering
// are aligned to the recording's sound by the DTW (the silence around it trimmed; the rendering's
// pauses take up a tone or music there), each sentence's and word's bounds are carried
// over by the path, and each sentence boundary is moved to the quietest moment within 250 ms.

struct SentencePlace {
    double startMs = 0.0;
    double endMs = 0.0;
    std::vector<double> wordStartsMs; // in the recording, in order
    // How well the recording there sounds like the sentence: 1 alike, 0 no more than any two
    // unrelated moments.
    float confidence = 0.0f;
    // False when the sentence does not seem to be in the recording (its bounds are then a guess).
    bool found = false;
};

// Called now and then with the share done (0 to 1); false stops the alignment.
using AlignmentProgress = std::function<bool(double done)>;

/// Aligns the sentences (UTF-8) to the recording; one place per sentence, in order. Throws
/// std::runtime_error when the recording's rate is under 8000 Hz, it holds no speech, the
/// synthesiser cannot speak the text, or progress said stop. Any thread.
std::vector<SentencePlace> AlignTranscript(const MonoSignal& recording,
                                           const std::vector<std::string>& sentences,
                                           const AlignmentProgress& progress = {});

} // namespace echoloop::analysis
