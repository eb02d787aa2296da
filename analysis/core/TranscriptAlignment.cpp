#include "analysis/core/TranscriptAlignment.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <stdexcept>

#include "analysis/core/AlignmentBounds.h"
#include "analysis/core/AnalysisFrames.h"
#include "analysis/core/Dtw.h"
#include "analysis/core/FrameLevels.h"
#include "analysis/core/Mfcc.h"
#include "analysis/core/SpeechRendering.h"
#include "analysis/core/SpeechSpan.h"

namespace echoloop::analysis {
namespace {

constexpr double kRenderedPauseMs = 300.0; // between two rendered sentences
constexpr size_t kSnapReach = 25;          // frames: a boundary moves at most 250 ms
constexpr size_t kDeltaReach = 2;
constexpr size_t kTypicalSamples = 4096; // frame pairs the typical distance is measured on
// A sentence is taken as found when its frames match clearly better than unrelated frames and
// its length in the recording is within these factors of the synthesiser's.
constexpr float kFoundConfidence = 0.2f;
constexpr double kShortestPace = 0.4;
constexpr double kLongestPace = 3.0;

// The sentences spoken one after another, with where each one's speech and words lie.
struct Rendering {
    MonoSignal audio;
    std::vector<FrameRange> sentences; // frames of audio
    std::vector<std::vector<size_t>> wordFrames;
};

Rendering RenderAll(const std::vector<std::string>& sentences, const AlignmentProgress& progress) {
    std::string whole;
    for (const std::string& sentence : sentences) {
        whole += sentence + ' ';
    }
    const std::string voice = VoiceForText(whole);
    Rendering out;
    for (size_t i = 0; i < sentences.size(); ++i) {
        if (progress && !progress(0.5 * double(i) / double(sentences.size()))) {
            throw std::runtime_error("the alignment was stopped");
        }
        RenderedSentence rendered = RenderSentence(sentences[i], voice);
        out.audio.rate = rendered.audio.rate;
        std::vector<float>& samples = out.audio.samples;
        const auto pause = static_cast<size_t>(kRenderedPauseMs * out.audio.rate / 1000.0);
        samples.insert(samples.end(), pause, 0.0f);
        const double startMs = out.audio.DurationMs();
        samples.insert(samples.end(), rendered.audio.samples.begin(), rendered.audio.samples.end());
        const double endMs = out.audio.DurationMs();
        out.sentences.push_back(
            {size_t(startMs / kFrameMs), std::max(size_t(startMs / kFrameMs) + 1, size_t(endMs / kFrameMs))});
        std::vector<size_t> words;
        for (const double wordMs : rendered.wordStartsMs) {
            words.push_back(size_t((startMs + wordMs) / kFrameMs));
        }
        out.wordFrames.push_back(std::move(words));
    }
    const auto tail = static_cast<size_t>(kRenderedPauseMs * out.audio.rate / 1000.0);
    out.audio.samples.insert(out.audio.samples.end(), tail, 0.0f);
    return out;
}

// The mean-normalised cepstra with their deltas, of frames [first, first + count).
FeatureMatrix Features(const MelEnergies& energies, float floorDb, size_t first, size_t count) {
    FeatureMatrix features = CepstraOf(energies, floorDb).Slice(first, count);
    features.SubtractColumnMeans();
    return features.WithDeltas(kDeltaReach);
}

// The mean distance between frames of the two taken at spread-out places: what "unrelated" means.
double TypicalDistance(const FeatureMatrix& a, const FeatureMatrix& b) {
    double sum = 0.0;
    for (size_t k = 0; k < kTypicalSamples; ++k) {
        const size_t i = (k * 7919) % a.Rows();
        const size_t j = (k * 104729 + 17) % b.Rows();
        sum += RowDistance(a.Row(i), b.Row(j), a.Columns());
    }
    return std::max(sum / double(kTypicalSamples), 1e-6);
}

// The mean distance of the path's steps over A's frames [range.begin, range.end).
double MeanStepDistance(std::span<const DtwStep> steps, FrameRange range) {
    double sum = 0.0;
    size_t count = 0;
    for (const DtwStep& step : steps) {
        if (step.a >= range.begin && step.a < range.end) {
            sum += step.distance;
            ++count;
        }
    }
    return count ? sum / double(count) : 0.0;
}

} // namespace

std::vector<SentencePlace> AlignTranscript(const MonoSignal& recording,
                                           const std::vector<std::string>& sentences,
                                           const AlignmentProgress& progress) {
    if (recording.rate < kLowestRate) {
        throw std::runtime_error("the audio analysis needs a rate of at least 8000 Hz");
    }
    if (sentences.empty()) {
        return {};
    }
    // The recording's analysis runs beside the synthesiser.
    std::future<MelEnergies> recordingEnergies =
        std::async(std::launch::async, [&recording] { return ComputeMelEnergies(recording); });
    const std::vector<float> levels = FrameLevelsDb(recording);
    const SpeechSpan speech = FindSpeech(levels);
    if (speech.Empty()) {
        recordingEnergies.wait();
        throw std::runtime_error("the recording holds no speech");
    }
    const Rendering rendering = RenderAll(sentences, progress);
    const MelEnergies renderedEnergies = ComputeMelEnergies(rendering.audio);
    const MelEnergies energies = recordingEnergies.get();
    const float floorDb = std::max(renderedEnergies.BackgroundDb(), energies.BackgroundDb());
    const FeatureMatrix a = Features(renderedEnergies, floorDb, 0, renderedEnergies.bands.Rows());
    // Only the recording's sound is aligned, the rendering whole to it: with both ends fixed no
    // path shape is favoured, and the rendering's pauses before, between and after the sentences
    // take up whatever the recording has there (a tone, music, a long silence).
    const size_t recordingFrames = std::min(speech.end, energies.bands.Rows());
    const FeatureMatrix b = Features(energies, floorDb, speech.begin, recordingFrames - speech.begin);
    if (progress && !progress(0.6)) {
        throw std::runtime_error("the alignment was stopped");
    }
    DtwPath path = AlignSequences(a, b);
    for (DtwStep& step : path.steps) {
        step.b += speech.begin;
    }
    const double typical = TypicalDistance(a, b);

    std::vector<FrameRange> placed;
    for (const FrameRange& sentence : rendering.sentences) {
        placed.push_back(MapThroughPath(path.steps, sentence.begin, sentence.end));
    }
    SnapBounds(levels, placed, kSnapReach, speech.thresholdDb);

    std::vector<SentencePlace> places(placed.size());
    std::vector<bool> found(placed.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        const FrameRange& rendered = rendering.sentences[i];
        SentencePlace& place = places[i];
        place.confidence =
            static_cast<float>(std::clamp(1.0 - MeanStepDistance(path.steps, rendered) / typical, 0.0, 1.0));
        const double pace = double(placed[i].end - placed[i].begin) / double(rendered.end - rendered.begin);
        place.found = place.confidence >= kFoundConfidence && pace >= kShortestPace && pace <= kLongestPace;
        found[i] = place.found;
    }
    CollapseUnfound(placed, found);
    for (size_t i = 0; i < placed.size(); ++i) {
        SentencePlace& place = places[i];
        place.startMs = double(placed[i].begin) * kFrameMs;
        place.endMs = double(placed[i].end) * kFrameMs;
        for (const size_t word : rendering.wordFrames[i]) {
            const FrameRange at = MapThroughPath(path.steps, word, word + 1);
            place.wordStartsMs.push_back(std::clamp(double(at.begin) * kFrameMs, place.startMs, place.endMs));
        }
    }
    if (progress) {
        progress(1.0);
    }
    return places;
}

} // namespace echoloop::analysis
