#include "analysis/core/TakeComparison.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/core/AnalysisFrames.h"
#include "tests/analysis/TakeFixtures.h"

namespace {

using echoloop::analysis::CompareTake;
using echoloop::analysis::ComparisonOutcome;
using echoloop::analysis::MonoSignal;
using echoloop::analysis::TakeComparison;
using echoloop::analysis::test::LoadTake;

// The variants are compared once for the whole suite: each comparison is real work.
class TakeComparisonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_sentence = new MonoSignal(LoadTake("sentence.wav"));
        for (const char* name : {"take-stretched.wav", "take-shifted.wav", "take-half.wav",
                                 "take-other-voice.wav", "other-sentence.wav"}) {
            s_results.push_back(CompareTake(*s_sentence, LoadTake(name)));
        }
    }
    static void TearDownTestSuite() {
        delete s_sentence;
        s_results.clear();
    }

    enum Variant { kStretched, kShifted, kHalf, kOtherVoice, kOtherSentence };
    static const TakeComparison& Result(Variant v) { return s_results[v]; }

    static MonoSignal* s_sentence;
    static std::vector<TakeComparison> s_results;
};

MonoSignal* TakeComparisonTest::s_sentence = nullptr;
std::vector<TakeComparison> TakeComparisonTest::s_results;

TEST_F(TakeComparisonTest, StretchedTakeWithSilenceAndNoiseMapsWithin40Ms) {
    const TakeComparison& result = Result(kStretched);
    ASSERT_EQ(result.outcome, ComparisonOutcome::Compared);
    // made as: 0.3 s of silence, then the sentence at 80 % speed, noise under all of it
    for (double ms = 0.0; ms <= s_sentence->DurationMs(); ms += 10.0) {
        EXPECT_NEAR(result.map.TakeMs(ms), 300.0 + ms / 0.8, 40.0) << "sentence ms " << ms;
    }
    EXPECT_NEAR(result.takeSpeech.beginMs - result.sentenceSpeech.beginMs / 0.8, 300.0, 40.0);
}

TEST_F(TakeComparisonTest, ScoresOrderTheVariantsAsAListenerWould) {
    const auto& stretched = Result(kStretched).scores;
    const auto& shifted = Result(kShifted).scores;
    const auto& half = Result(kHalf).scores;
    const auto& otherVoice = Result(kOtherVoice).scores;
    const auto& otherSentence = Result(kOtherSentence).scores;
    // a melody sung three semitones higher is the same melody
    EXPECT_GE(shifted.intonation, 80);
    // a slower take at an even pace keeps its timing; the whole sentence is there
    EXPECT_GE(stretched.timing, 80);
    EXPECT_GE(stretched.completeness, 90);
    // half a sentence is at most 60 % complete, and less complete than any whole take
    EXPECT_LE(half.completeness, 60);
    for (const auto* whole : {&stretched, &shifted, &otherVoice}) {
        EXPECT_GT(whole->completeness, half.completeness + 20);
    }
    // the same words in another voice beat other words in that voice by 25 points or more
    EXPECT_GE(otherVoice.overall, otherSentence.overall + 25);
    EXPECT_GT(otherVoice.completeness, otherSentence.completeness);
    EXPECT_GT(otherVoice.intonation, otherSentence.intonation);
    for (const auto* s : {&stretched, &shifted, &half, &otherVoice, &otherSentence}) {
        for (int score : {s->completeness, s->timing, s->intonation, s->overall}) {
            EXPECT_GE(score, 0);
            EXPECT_LE(score, 100);
        }
    }
}

TEST_F(TakeComparisonTest, WorstStretchOfAHalfTakeIsTheMissingHalf) {
    const TakeComparison& result = Result(kHalf);
    ASSERT_FALSE(result.worst.empty());
    const double half = s_sentence->DurationMs() / 2.0;
    for (const auto& stretch : result.worst) {
        EXPECT_EQ(stretch.kind, echoloop::analysis::DepartureKind::Missing);
        EXPECT_GE(stretch.sentence.beginMs, half - 100.0);
        EXPECT_LE(stretch.take.beginMs, stretch.take.endMs);
    }
    EXPECT_TRUE(Result(kStretched).worst.empty() || Result(kStretched).worst.front().amount < 0.5f);
}

TEST_F(TakeComparisonTest, PanelCurvesLieOnTheSentenceTimeline) {
    const TakeComparison& result = Result(kShifted);
    const size_t frames = result.sentenceLevelsDb.size();
    ASSERT_GT(frames, 0u);
    EXPECT_EQ(result.takeLevelsDb.size(), frames);
    EXPECT_EQ(result.sentencePitch.size(), frames);
    EXPECT_EQ(result.takePitch.size(), frames);
    // both pitch curves are on each speaker's own scale: a take three semitones up draws level
    int voicedInBoth = 0;
    double gap = 0.0;
    for (size_t k = 0; k < frames; ++k) {
        if (!std::isnan(result.sentencePitch[k]) && !std::isnan(result.takePitch[k])) {
            ++voicedInBoth;
            gap += std::abs(result.sentencePitch[k] - result.takePitch[k]);
        }
    }
    ASSERT_GT(voicedInBoth, 50);
    EXPECT_LT(gap / voicedInBoth, 1.0);
}

TEST(TakeComparisonEdgeTest, SilenceOnEitherSideIsSaidNotScored) {
    const MonoSignal sentence = LoadTake("sentence.wav");
    MonoSignal silence;
    silence.rate = 22050;
    silence.samples.assign(22050, 0.0f);
    const TakeComparison noTake = CompareTake(sentence, silence);
    EXPECT_EQ(noTake.outcome, ComparisonOutcome::NoSpeechInTake);
    EXPECT_EQ(noTake.scores.overall, 0);
    EXPECT_EQ(CompareTake(silence, sentence).outcome, ComparisonOutcome::NoSpeechInSentence);
    MonoSignal tooSlow{{0.0f, 0.1f}, 4000};
    EXPECT_THROW(CompareTake(tooSlow, sentence), std::runtime_error);
}

} // namespace
