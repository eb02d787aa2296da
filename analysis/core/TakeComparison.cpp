/*
 * Compares a take with its sentence in one pass from raw audio to drawable results. Both
 * recordings are first analysed independently; if either has no speech, the comparison stops there
 * with the levels and pitch found so far. Otherwise the speech features are aligned, and the
 * resulting path yields one AlignedFrame per frame of the sentence's speech. Scores and worst
 * stretches are computed from those frames, while the time map carries the take's levels and pitch
 * onto the sentence's timeline. Alignment indices count from the start of each speech span,
 * whereas levels and pitch count from the start of the recording.
 */
#include "analysis/core/TakeComparison.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <stdexcept>

#include "analysis/core/AnalysisFrames.h"
#include "analysis/core/Dtw.h"
#include "analysis/core/FrameLevels.h"
#include "analysis/core/Mfcc.h"
#include "analysis/core/PitchTrack.h"
#include "analysis/core/SpeechSpan.h"

namespace echoloop::analysis {
namespace {

constexpr size_t kSlopeReach = 20;  // frames either side: the pace over 400 ms
constexpr size_t kDeltaReach = 2;   // frames either side of a feature's slope
constexpr size_t kSoundReach = 10;  // frames either side over which a match is judged
constexpr size_t kWorstLength = 30; // frames: a departing stretch is 300 ms
constexpr size_t kWorstCount = 3;
constexpr size_t kBackgroundSamples = 64; // take frames each sentence frame is set against

// What one recording yields on its own.
struct Analysed {
    // Without speech, energies stays default-constructed and pitch is all NaN, so check speech
    // before using energies.
    std::vector<float> levels;
    SpeechSpan speech;
    MelEnergies energies;
    Semitones pitch;
};

Analysed Analyse(const MonoSignal& signal) {
    Analysed out;
    out.levels = FrameLevelsDb(signal);
    out.speech = FindSpeech(out.levels);
    if (out.speech.Empty()) {
        out.pitch.assign(out.levels.size(), std::numeric_limits<float>::quiet_NaN());
        return out;
    }
    out.energies = ComputeMelEnergies(signal);
    out.pitch = VoicedSemitones(TrackPitch(signal), out.levels, out.speech);
    return out;
}

// The cepstra of the speech only, mean-normalised.
FeatureMatrix SpeechFeatures(const Analysed& analysed, float floorDb) {
    // Slicing comes before the means are taken, so the silence around the speech does not weigh on
    // them.
    FeatureMatrix features =
        CepstraOf(analysed.energies, floorDb).Slice(analysed.speech.begin, analysed.speech.Frames());
    features.SubtractColumnMeans();
    return features.WithDeltas(kDeltaReach);
}

TimeRange RangeOf(const SpeechSpan& span) {
    return {double(span.begin) * kFrameMs, double(span.end) * kFrameMs};
}

// The typical distance between unrelated frames of the two: the yardstick of a good match.
double TypicalDistance(const FeatureMatrix& a, const FeatureMatrix& b) {
    // Sampling keeps the cost down: 300 take frames give a stride of 4, so each sentence frame
    // meets 75 of them. The starting offset shifts with i (0, 3, 2, 1 for that stride) to spread
    // the pairs over the take.
    const size_t stride = std::max<size_t>(1, b.Rows() / kBackgroundSamples);
    double sum = 0.0;
    size_t pairs = 0;
    for (size_t i = 0; i < a.Rows(); ++i) {
        for (size_t j = (i * 7) % stride; j < b.Rows(); j += stride) {
            sum += RowDistance(a.Row(i), b.Row(j), a.Columns());
            ++pairs;
        }
    }
    // The callers divide by this value, so having no pairs gives 1 rather than 0.
    return pairs > 0 ? sum / double(pairs) : 1.0;
}

// Each frame's ratio replaced by the mean over reach frames either side.
void AverageSoundRatios(std::vector<AlignedFrame>& frames, size_t reach) {
    // The running sums are complete before any ratio is overwritten, so the averages use the
    // original values. With a reach of 10, frame 3 of a long sentence averages frames 0 to 13.
    std::vector<double> prefix(frames.size() + 1, 0.0);
    for (size_t i = 0; i < frames.size(); ++i) {
        prefix[i + 1] = prefix[i] + frames[i].soundRatio;
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        const size_t from = i > reach ? i - reach : 0;
        const size_t to = std::min(frames.size(), i + reach + 1);
        frames[i].soundRatio = static_cast<float>((prefix[to] - prefix[from]) / double(to - from));
    }
}

float ValueAt(const std::vector<float>& values, double position, float outside) {
    // The range is tested on the rounded double, before the cast, because casting a negative value
    // to size_t is undefined. A position of -0.4 still reads the first value, while -0.5 rounds to
    // -1 and gives outside.
    const double rounded = std::round(position);
    if (rounded < 0.0 || rounded >= double(values.size())) {
        return outside;
    }
    return values[static_cast<size_t>(rounded)];
}

} // namespace

TakeComparison CompareTake(const MonoSignal& sentence, const MonoSignal& take) {
    if (sentence.rate < kLowestRate || take.rate < kLowestRate) {
        throw std::runtime_error("the audio analysis needs a rate of at least 8000 Hz");
    }
    // The two recordings are analysed side by side: each is a few ms of aubio on its own.
    std::future<Analysed> takeAnalysis = std::async(std::launch::async, [&take] { return Analyse(take); });
    const Analysed a = Analyse(sentence);
    const Analysed b = takeAnalysis.get();

    TakeComparison result;
    result.sentenceLevelsDb = a.levels;
    result.sentencePitch = a.pitch;
    result.takeOwnLevelsDb = b.levels;
    result.takeOwnPitch = b.pitch;
    result.sentenceSpeech = RangeOf(a.speech);
    result.takeSpeech = RangeOf(b.speech);
    const size_t sentenceFrames = a.levels.size();
    // Filled before the early returns, so the curves on the sentence's timeline have its full
    // length whatever the outcome.
    result.takeLevelsDb.assign(sentenceFrames, kSilenceDb);
    result.takePitch.assign(sentenceFrames, std::numeric_limits<float>::quiet_NaN());
    if (a.speech.Empty()) {
        result.outcome = ComparisonOutcome::NoSpeechInSentence;
        return result;
    }
    if (b.speech.Empty()) {
        result.outcome = ComparisonOutcome::NoSpeechInTake;
        return result;
    }

    // Both sides share one floor, the higher of the two backgrounds, so that their cepstra are
    // computed on the same terms.
    const float floorDb = std::max(a.energies.BackgroundDb(), b.energies.BackgroundDb());
    const FeatureMatrix featuresA = SpeechFeatures(a, floorDb);
    const FeatureMatrix featuresB = SpeechFeatures(b, floorDb);
    WarpMap warp(AlignSequences(featuresA, featuresB));
    const std::vector<double> slopes = LocalSlopes(warp, kSlopeReach);
    const double typical = TypicalDistance(featuresA, featuresB);
    std::vector<AlignedFrame> frames(a.speech.Frames());
    for (size_t i = 0; i < frames.size(); ++i) {
        AlignedFrame& frame = frames[i];
        frame.takeFrame = warp.ToB(double(i));
        frame.slope = slopes[i];
        // A fractional position has no feature row of its own, so the distance uses the nearest
        // row.
        const auto matched = static_cast<size_t>(std::lround(frame.takeFrame));
        frame.soundRatio = static_cast<float>(
            RowDistance(featuresA.Row(i), featuresB.Row(matched), featuresA.Columns()) / typical);
        frame.sentencePitch = a.pitch[a.speech.begin + i];
        // The position counts from the start of the take's speech; adding its begin turns it into
        // a frame of the whole take.
        frame.takePitch = ValueAt(b.pitch, frame.takeFrame + double(b.speech.begin),
                                  std::numeric_limits<float>::quiet_NaN());
    }
    // Must come before the scores and departures, which judge coverage and sound by the averaged
    // ratio.
    AverageSoundRatios(frames, kSoundReach);
    // This moves warp away, so the slopes and matched positions have to be read from it
    // beforehand.
    result.map = TakeTimeMap(std::move(warp), a.speech, b.speech);

    TakeScores& scores = result.scores;
    scores.completeness = CompletenessScore(frames);
    scores.timing = TimingScore(frames);
    scores.intonation = IntonationScore(frames);
    scores.overall = OverallScore(scores, frames);

    for (size_t k = 0; k < sentenceFrames; ++k) {
        // Goes through milliseconds at the frame's centre, because this loop covers the whole
        // sentence and not just its speech. Moments that fall outside the take get silence and
        // NaN.
        const double takeFrame = FrameAtMs(result.map.TakeMs(FrameCentreMs(double(k))));
        result.takeLevelsDb[k] = ValueAt(b.levels, takeFrame, kSilenceDb);
        result.takePitch[k] = ValueAt(b.pitch, takeFrame, std::numeric_limits<float>::quiet_NaN());
    }

    // The same pace that TimingScore uses, so the stretches shown agree with the score.
    const double pace = CoveredPace(frames);
    std::vector<Departure> departures;
    departures.reserve(frames.size());
    for (const AlignedFrame& frame : frames) {
        departures.push_back(FrameDeparture(frame, pace));
    }
    for (const FrameStretch& stretch : WorstStretches(departures, kWorstLength, kWorstCount)) {
        DepartingStretch shown;
        // Stretches count from the start of the speech: with speech beginning at frame 15, stretch
        // 30 to 60 covers frames 45 to 75, or 450 to 750 ms at 10 ms a frame.
        shown.sentence = {double(a.speech.begin + stretch.begin) * kFrameMs,
                          double(a.speech.begin + stretch.end) * kFrameMs};
        shown.take = {result.map.TakeMs(shown.sentence.beginMs), result.map.TakeMs(shown.sentence.endMs)};
        shown.kind = stretch.departure.kind;
        shown.amount = stretch.departure.amount;
        result.worst.push_back(shown);
    }
    return result;
}

} // namespace echoloop::analysis
