/*
 * Checks the calculations behind a library export without writing a file: the bit rate read from a
 * format text, the cut and pause of a sentence, the plan made from marks and settings, and the
 * bytes of a subtitle file. Most tests are tables of inputs and results placed around the limits,
 * where rounding, clamping and overflow show.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "export/core/LibraryBitRate.h"
#include "export/core/LibraryPlan.h"
#include "export/core/SentenceCut.h"
#include "export/core/SentenceLrc.h"

namespace {

using namespace echoloop::library;

// The result is held between 16 and 1000000: 8 kbps and a text without a 'K' both give 16, and a
// number too large for 32 bits gives the upper limit. Of a range such as 32-320 the upper end
// counts, and the case of the letters does not matter.
TEST(LibraryBitRateTest, BitRateIsTheNumberBeforeTheLastK) {
    struct Case {
        const char* format;
        int kbps;
    };
    const Case cases[] = {
        {"MPEG-1 Layer 3; 44100 Hz; stereo; 128 kbps", 128},
        {"MPEG-1 Layer 3; 44100 Hz; stereo; VBR 32-320 kbps", 320},
        {"MPEG-2 Layer 3; 22050 Hz; mono; 32-320 KBPS", 320},
        {"PCM; 44100 Hz; stereo; 1411 kbps", 1411},
        {"Vorbis; 44100 Hz; stereo", 16}, // no 'K'
        {"MPEG-2.5 Layer 3; 8000 Hz; mono; 8 kbps", 16},
        {"x; -64 kbps", 64}, // a '-' after the first character starts the upper end
        {"-64 kbps", 16},    // a leading '-' is a sign
        {"; 99999999999999 kbps", 1000000},
        {"", 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KbpsFromFormatText(QString::fromUtf8(c.format)), c.kbps) << c.format;
    }
}

TEST(LibraryBitRateTest, FallbackIsTheSmallestTableEntryAtOrAbove) {
    // A value between two entries goes up, 17 to 24 and 100 to 112; above the last entry there is
    // nothing to go up to, so 351 and 1411 give 350.
    const std::pair<int, int> cases[] = {{16, 16},   {17, 24},   {100, 112}, {128, 128}, {320, 320},
                                         {321, 350}, {350, 350}, {351, 350}, {1411, 350}};
    for (const auto& [kbps, expected] : cases) {
        EXPECT_EQ(FallbackKbps(kbps), expected) << kbps;
    }
}

TEST(LibraryBitRateTest, ExactFormatsAreKeptOthersFallBackAtTheOwnRate) {
    const auto exact = LibraryMp3Params("MPEG-1 Layer 3; 44100 Hz; stereo; 128 kbps", 44100, 2);
    EXPECT_EQ(exact.rate, 44100);
    EXPECT_EQ(exact.kbps, 128);
    EXPECT_EQ(exact.channels, 2);
    const auto pcm = LibraryMp3Params("PCM; 22050 Hz; mono; 352 kbps", 22050, 1);
    // A text that is not MP3 gives rate 0 in place of a fixed rate, and 352 lies above the table's
    // last entry, 350.
    EXPECT_EQ(pcm.rate, 0);
    EXPECT_EQ(pcm.kbps, 350);
    EXPECT_EQ(pcm.channels, 1);
}

TEST(SentenceCutTest, LeadInOfAHundredFramesWhereThereIsRoom) {
    // The lead-in is all or nothing: a start of 100 stays at 100, and 101 is the first start to
    // move back, to 1.
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 0}, {1, 1}, {100, 100}, {101, 1}, {5000, 4900}};
    for (const auto& [start, from] : cases) {
        const SentenceCut cut = CutSentence(start, start + 1000, 0, 44100);
        EXPECT_EQ(cut.from, from) << start;
        EXPECT_EQ(cut.to, start + 1000);
    }
}

TEST(SentenceCutTest, PauseIsTruncatedToWholeStepsOf200Ms) {
    struct Case {
        uint32_t length;
        int percent;
        int rate;
        int64_t ms;
    };
    const Case cases[] = {
        {44100, 0, 44100, 0},      // no pause
        {44100, 19, 44100, 0},     // 190 ms: below one step
        {44100, 50, 44100, 400},   // 500 ms
        {44100, 100, 44100, 1000}, // exactly five steps
        {22050, 500, 22050, 5000}, // the largest percentage
        {10000, 130, 8000, 1600},  // 1625 ms
    };
    for (const Case& c : cases) {
        const SentenceCut cut = CutSentence(1000, 1000 + c.length, c.percent, c.rate);
        EXPECT_EQ(cut.silenceMs, c.ms) << c.length << " " << c.percent;
        // The frames follow from the truncated milliseconds, not from the exact pause: 1600 ms at
        // 8000 Hz are 12800 frames.
        EXPECT_EQ(cut.silenceFrames, uint64_t(c.ms) * uint64_t(c.rate) / 1000);
    }
}

TEST(SentenceCutTest, ALongSentenceAtFiveHundredPercentDoesNotWrap) {
    // 4e9 frames × 500 overflows 32 bits; the pause must still be five times the sentence.
    const SentenceCut cut = CutSentence(0, 4000000000u, 500, 44100);
    // 4e9 × 5 / 44100 is 453514739 ms, and whole steps of 200 ms leave 453514600.
    EXPECT_EQ(cut.silenceMs, 453514600);
}

// The repeat settings are read from the store, where anything may stand.
TEST(LibraryPlanTest, PauseAndCopiesAreClampedToTheRepeatSettingsRanges) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int pausePercent;
        int copies;
        int64_t silenceMs;
        int planned;
    };
    // The pause is held to 0 to 500 percent and the copies to 1 to 5, each on its own. The
    // sentence lasts exactly one second, so 500 percent shows as 5000 ms.
    const Case cases[] = {
        {kMax, kMax, 5000, 5}, {501, 6, 5000, 5}, {500, 5, 5000, 5},  {100, 3, 1000, 3},
        {0, 1, 0, 1},          {-1, 0, 0, 1},     {kMin, kMin, 0, 1},
    };
    const uint32_t marks[] = {0, 22050};
    for (const Case& c : cases) {
        LibrarySource source;
        source.mediaPath = "/s/u.wav";
        source.rate = 22050;
        source.channels = 1;
        source.marks = marks;
        // Two marks enclose one sentence, hence the single job; the source holds a bare pointer,
        // so marks must outlive it.
        source.markCount = 2;
        const LibraryPlan plan = PlanLibrary(source, {c.pausePercent, c.copies, false, false});
        ASSERT_EQ(plan.jobs.size(), 1u);
        EXPECT_EQ(plan.jobs[0].cut.silenceMs, c.silenceMs) << c.pausePercent;
        EXPECT_EQ(plan.copies, c.planned) << c.copies;
    }
}

TEST(LibraryPlanTest, MarksPastTheLimitAreNoted) {
    struct Case {
        int lines;
        int markCount;
        bool pastLimit;
    };
    const Case cases[] = {
        {901, 900, true},  // the marks file held more than a recording keeps
        {900, 900, false}, // every line has its mark
        {899, 900, false}, // ... and the end mark after them
        {950, 899, false}, // lines beyond the recording's end, not the limit
    };
    // Only the counts matter here, so all marks may stand at 0. The note needs both a full set of
    // 900 marks and more lines than marks.
    const std::vector<uint32_t> marks(900, 0);
    for (const Case& c : cases) {
        LibrarySource source;
        source.mediaPath = "/s/u.wav";
        source.marks = marks.data();
        source.markCount = c.markCount;
        source.lyrics.resize(c.lines);
        EXPECT_EQ(PlanLibrary(source, {}).marksPastLimit, c.pastLimit) << c.lines << " " << c.markCount;
    }
}

TEST(SentenceLrcTest, OneLineWithoutLineEnd) {
    EXPECT_EQ(SentenceLrcBytes("Where is it?", false), QByteArray("[00:00.00]Where is it?"));
    // A sentence without text still gets its time tag.
    EXPECT_EQ(SentenceLrcBytes("", false), QByteArray("[00:00.00]"));
    const QByteArray unicode = SentenceLrcBytes(QString::fromUtf8("好"), true);
    // The Unicode form is UTF-16 with the low byte first, after the byte order mark FF FE: '[' is
    // 5b00 and 好, U+597D, is 7d59.
    EXPECT_EQ(unicode, QByteArray::fromHex("fffe5b00300030003a00300030002e00300030005d007d59"));
}

} // namespace
