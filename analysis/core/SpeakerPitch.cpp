/*
 * Turns the tracker's raw Hz values into a melody curve that can be compared between speakers.
 * Frames that pass the loudness, confidence and range tests move to a log scale, are smoothed by a
 * short running median and then have the speaker's median subtracted. The result keeps the length
 * of the pitch track, with NaN for the frames that failed.
 */
#include "analysis/core/SpeakerPitch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace echoloop::analysis {
namespace {

constexpr float kLowestHz = 60.0f;
constexpr float kHighestHz = 500.0f;
constexpr float kLeastConfidence = 0.5f;
constexpr size_t kMedianReach = 2; // frames either side

float Median(std::vector<float> values) {
    // Needs at least one value; an even count gives the upper middle one, so four values yield the
    // third smallest.
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    return values[middle];
}

} // namespace

Semitones VoicedSemitones(const PitchTrack& track, const std::vector<float>& levelsDb,
                          const SpeechSpan& speech) {
    const size_t frames = std::min(track.hz.size(), levelsDb.size());
    const float unvoiced = std::numeric_limits<float>::quiet_NaN();
    Semitones semitones(track.hz.size(), unvoiced);
    std::vector<float> voicedHz;
    for (size_t k = speech.begin; k < std::min(speech.end, frames); ++k) {
        const float hz = track.hz[k];
        if (levelsDb[k] >= speech.thresholdDb && track.confidence[k] >= kLeastConfidence && hz >= kLowestHz &&
            hz <= kHighestHz) {
            semitones[k] = 12.0f * std::log2(hz);
            voicedHz.push_back(hz);
        }
    }
    if (voicedHz.empty()) {
        return semitones;
    }
    // Smoothing writes to a copy so that each window still reads unsmoothed neighbours.
    Semitones smoothed = semitones;
    for (size_t k = 0; k < semitones.size(); ++k) {
        if (std::isnan(semitones[k])) {
            continue;
        }
        std::vector<float> around;
        // The test on k keeps the unsigned subtraction from wrapping; a voiced frame exists by
        // now, so frames is at least 1.
        for (size_t j = k > kMedianReach ? k - kMedianReach : 0; j <= std::min(k + kMedianReach, frames - 1);
             ++j) {
            if (!std::isnan(semitones[j])) {
                around.push_back(semitones[j]);
            }
        }
        smoothed[k] = Median(around);
    }
    const float median = 12.0f * std::log2(Median(voicedHz));
    for (float& value : smoothed) {
        value -= median; // NaN stays NaN
    }
    return smoothed;
}

} // namespace echoloop::analysis
