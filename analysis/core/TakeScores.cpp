/*
 * Turns aligned frames into scores and into the stretches that depart most. Coverage comes first:
 * a frame counts as said when its slope and sound ratio pass fixed limits, and completeness, pace
 * and timing all build on that test. Intonation instead uses the frames voiced on both sides,
 * covered or not. The overall score combines the three and scales them by sound match. Separately,
 * each frame gets a departure measured against the covered pace, and a greedy search picks the
 * worst windows of those. The functions share no state, but slopes and averaged sound ratios must
 * be filled in beforehand.
 */
#include "analysis/core/TakeScores.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace echoloop::analysis {
namespace {

constexpr double kLeastCoveringSlope = 0.3;
constexpr float kMostCoveringSoundRatio = 0.7f;
constexpr double kUnnoticedOctaves = 0.15;
constexpr double kTimingZeroOctaves = 0.5;
constexpr size_t kLeastVoicedPairs = 20;
constexpr float kDepartingSemitones = 6.0f;
constexpr float kLeastWorstDeparture = 0.25f;

int Percent(double fraction) {
    return static_cast<int>(std::lround(100.0 * std::clamp(fraction, 0.0, 1.0)));
}

// Octaves between a stretch's pace and the take's own beyond what nobody hears (about 10 %),
// capped where the path stalls.
double PaceOctaves(double slope, double pace) {
    // The pace must be above 0. Half the pace is 1 octave and counts as 0.85; a slope of 0 is
    // raised to 0.001 to keep the logarithm finite, then capped at 2 octaves, which leaves 1.85.
    const double ratio = std::max(slope, 1e-3) / pace;
    return std::max(0.0, std::min(2.0, std::abs(std::log2(ratio))) - kUnnoticedOctaves);
}

// How unlike the matched sounds are, 0 (the same) to 1 (as unlike as unrelated frames).
double SoundMismatch(float soundRatio) {
    // Ratios up to 0.5 count as a full match, 0.75 gives 0.5, and 1 or more gives 1.
    return std::clamp((double(soundRatio) - 0.5) / 0.5, 0.0, 1.0);
}

} // namespace

std::vector<double> LocalSlopes(const WarpMap& warp, size_t reach) {
    const size_t frames = warp.FramesA();
    std::vector<double> slopes(frames, 1.0);
    for (size_t k = 0; k < frames; ++k) {
        const size_t from = k > reach ? k - reach : 0;
        const size_t to = std::min(frames - 1, k + reach);
        if (to > from) {
            // Divides by the real width of the window: with a reach of 20, frame 5 of a long
            // sentence uses frames 0 to 25 and divides by 25. A path of a single frame keeps the
            // default slope of 1.
            slopes[k] = (warp.ToB(double(to)) - warp.ToB(double(from))) / double(to - from);
        }
    }
    return slopes;
}

bool Covered(const AlignedFrame& frame) {
    return frame.slope >= kLeastCoveringSlope && frame.soundRatio <= kMostCoveringSoundRatio;
}

int CompletenessScore(std::span<const AlignedFrame> frames) {
    if (frames.empty()) {
        return 0;
    }
    const auto covered = std::count_if(frames.begin(), frames.end(), Covered);
    return Percent(double(covered) / double(frames.size()));
}

double CoveredPace(std::span<const AlignedFrame> frames) {
    std::vector<double> slopes;
    for (const AlignedFrame& frame : frames) {
        if (Covered(frame)) {
            slopes.push_back(frame.slope);
        }
    }
    if (slopes.empty()) {
        return 0.0;
    }
    // The upper middle value for an even count. Covered slopes are at least 0.3, so a result of 0
    // can only mean that nothing was covered.
    const auto middle = slopes.begin() + static_cast<std::ptrdiff_t>(slopes.size() / 2);
    std::nth_element(slopes.begin(), middle, slopes.end());
    return *middle;
}

int TimingScore(std::span<const AlignedFrame> frames) {
    const double pace = CoveredPace(frames);
    if (pace <= 0.0) {
        return 0;
    }
    double octaves = 0.0;
    size_t covered = 0;
    for (const AlignedFrame& frame : frames) {
        if (Covered(frame)) {
            octaves += PaceOctaves(frame.slope, pace);
            ++covered;
        }
    }
    // A positive pace implies at least one covered frame, so the division is defined. A mean of
    // 0.1 octave gives 1 - 0.1 / 0.5, a score of 80.
    return Percent(1.0 - octaves / double(covered) / kTimingZeroOctaves);
}

int IntonationScore(std::span<const AlignedFrame> frames) {
    double n = 0.0, sumA = 0.0, sumB = 0.0, sumAA = 0.0, sumBB = 0.0, sumAB = 0.0;
    for (const AlignedFrame& frame : frames) {
        if (std::isnan(frame.sentencePitch) || std::isnan(frame.takePitch)) {
            continue;
        }
        const double a = frame.sentencePitch;
        const double b = frame.takePitch;
        n += 1.0;
        sumA += a;
        sumB += b;
        sumAA += a * a;
        sumBB += b * b;
        sumAB += a * b;
    }
    if (n < double(kLeastVoicedPairs)) {
        return 0;
    }
    // Pearson correlation from running sums. It ignores scale and offset, so a take with half the
    // sentence's pitch range but the same contour still scores 100.
    const double covariance = sumAB - sumA * sumB / n;
    const double spread = std::sqrt((sumAA - sumA * sumA / n) * (sumBB - sumB * sumB / n));
    // A flat curve has no spread and scores 0; the comparison also rejects a NaN, should rounding
    // push a variance just below zero.
    return spread > 0.0 ? Percent(covariance / spread) : 0;
}

int OverallScore(const TakeScores& scores, std::span<const AlignedFrame> frames) {
    if (frames.empty()) {
        return 0;
    }
    double mismatch = 0.0;
    for (const AlignedFrame& frame : frames) {
        mismatch += SoundMismatch(frame.soundRatio);
    }
    const double match = 1.0 - mismatch / double(frames.size());
    // Scores of 80, 60 and 40 weigh to (160 + 60 + 40) / 4 = 65; a sound match of 0.8 then brings
    // the result to 52.
    const double weighed = (2.0 * scores.completeness + scores.timing + scores.intonation) / 4.0;
    return Percent(weighed / 100.0 * match);
}

Departure FrameDeparture(const AlignedFrame& frame, double pace) {
    // A pace of 0 means no frame was covered, so every frame is reported missing; the test also
    // protects the division in PaceOctaves.
    if (frame.slope < kLeastCoveringSlope || pace <= 0.0) {
        return {1.0f, DepartureKind::Missing};
    }
    // Order matters: max_element keeps the first of equal amounts, so ties go to timing, then
    // intonation, then sound. Intonation stays at 0 when either side is unvoiced.
    std::array<Departure, 3> kinds = {
        Departure{static_cast<float>(PaceOctaves(frame.slope, pace) / kTimingZeroOctaves),
                  DepartureKind::Timing},
        Departure{0.0f, DepartureKind::Intonation},
        Departure{static_cast<float>(SoundMismatch(frame.soundRatio)), DepartureKind::Sound},
    };
    if (!std::isnan(frame.sentencePitch) && !std::isnan(frame.takePitch)) {
        kinds[1].amount = std::abs(frame.sentencePitch - frame.takePitch) / kDepartingSemitones;
    }
    Departure worst =
        *std::max_element(kinds.begin(), kinds.end(),
                          [](const Departure& x, const Departure& y) { return x.amount < y.amount; });
    // Capped after the choice, so that amounts above 1 still compete: 9 semitones give 1.5 and
    // lose to a stalled pace at 3.7.
    worst.amount = std::min(worst.amount, 1.0f);
    return worst;
}

std::vector<FrameStretch> WorstStretches(std::span<const Departure> departures, size_t length, size_t count) {
    std::vector<FrameStretch> worst;
    const size_t frames = departures.size();
    if (frames == 0 || count == 0) {
        return worst;
    }
    // A sentence of 12 frames shortens a length of 30 to 12, leaving a single window. Later
    // windows use this shortened length as well.
    length = std::clamp<size_t>(length, 1, frames);
    std::vector<double> prefix(frames + 1, 0.0);
    for (size_t k = 0; k < frames; ++k) {
        prefix[k + 1] = prefix[k] + departures[k].amount;
    }
    std::vector<bool> taken(frames, false);
    while (worst.size() < count) {
        double best = -1.0;
        size_t bestBegin = 0;
        for (size_t begin = 0; begin + length <= frames; ++begin) {
            // Checking the two ends is enough: all stretches have the same length, so one already
            // taken cannot lie strictly inside a free window.
            if (taken[begin] || taken[begin + length - 1]) {
                continue;
            }
            const double mean = (prefix[begin + length] - prefix[begin]) / double(length);
            if (mean > best) {
                best = mean;
                bestBegin = begin;
            }
        }
        // When no free window is left, best is still -1 and the search ends here too.
        if (best < kLeastWorstDeparture) {
            break;
        }
        // One slot per DepartureKind, indexed by its value; a new kind needs a larger array. On a
        // tie the kind declared first wins.
        std::array<size_t, 4> kindCounts{};
        for (size_t k = bestBegin; k < bestBegin + length; ++k) {
            taken[k] = true;
            ++kindCounts[static_cast<size_t>(departures[k].kind)];
        }
        const auto kind = static_cast<DepartureKind>(std::max_element(kindCounts.begin(), kindCounts.end()) -
                                                     kindCounts.begin());
        worst.push_back(
            FrameStretch{bestBegin, bestBegin + length, Departure{static_cast<float>(best), kind}});
    }
    return worst;
}

} // namespace echoloop::analysis
