/*
 * Checks how positions map to sentences and how the times of a marks file become marks and back.
 * Times pass through kMsToSamples on the way in and kSamplesToMs on the way out, both at one fixed
 * rate. The caller supplies the mark array with its capacity, and MarksFromLyrics returns how many
 * entries it filled.
 */
#include "marks/core/MarkList.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "marks/core/MarksFile.h"
#include "subtitles/core/LrcCodec.h"

namespace echoloop::marks {
namespace {

constexpr int64_t kRate = 44100;
const std::function<int64_t(int64_t)> kMsToSamples = [](int64_t ms) { return ms * kRate / 1000; };
// Drops the fraction, so sample 1 becomes 0 ms and does not come back as 1.
const std::function<int64_t(int64_t)> kSamplesToMs = [](int64_t n) { return n * 1000 / kRate; };

QVector<CLyric> LinesAt(std::initializer_list<int32_t> times) {
    QVector<CLyric> lyrics;
    for (int32_t t : times) {
        lyrics.append(CLyric{t, QString()});
    }
    return lyrics;
}

// A sentence includes its start mark and excludes its end mark: 99 is in sentence 1, 100 in
// sentence 2. Before the first mark, from the last one on, or with fewer than two marks the answer
// is 0. The values above 0x7FFFFFFF would go wrong in a signed comparison.
TEST(FindSentence, MapsPositionsToSentences) {
    const uint32_t marks[] = {1, 100, 200, 0x90000000u};
    const std::tuple<int, uint32_t, int> cases[] = {
        {4, 0, 0},   {4, 1, 1},           {4, 99, 1},          {4, 100, 2},         {4, 199, 2},
        {4, 200, 3}, {4, 0x80000000u, 3}, {4, 0x90000000u, 0}, {4, 0xFFFFFFFFu, 0}, {3, 200, 0},
        {1, 1, 0},   {1, 50, 0},          {0, 1, 0},
    };
    for (const auto& [count, position, sentence] : cases) {
        EXPECT_EQ(FindSentence(marks, count, position), sentence) << count << " marks, position " << position;
    }
}

TEST(MarksFromLyrics, EndRuleAddsAMarkOnlyForAGapOverFifteenThousandSamples) {
    const int32_t lastMs = 9000;
    const uint32_t lastMark = 396900;
    const std::pair<uint32_t, bool> cases[] = {
        {20000, true}, {15001, true}, {15000, false}, {10000, false}, {0, false}};
    for (const auto& [gap, endMark] : cases) {
        const uint32_t length = lastMark + gap;
        std::array<uint32_t, kMaxMarks> marks{};
        const int count =
            MarksFromLyrics(LinesAt({0, 1000, lastMs}), length, kMsToSamples, marks.data(), kMaxMarks);
        ASSERT_EQ(count, endMark ? 4 : 3) << gap;
        EXPECT_EQ(marks[2], lastMark);
        if (endMark) {
            EXPECT_EQ(marks[3], length - 200);
        } else {
            // Without an end mark the last line only closes sentence 2 and starts none.
            EXPECT_EQ(FindSentence(marks.data(), count, lastMark - 1), 2);
            EXPECT_EQ(FindSentence(marks.data(), count, lastMark), 0);
        }
    }
}

TEST(MarksFromLyrics, StopsAtTheFirstTimeBeyondTheEnd) {
    std::array<uint32_t, kMaxMarks> marks{};
    // 20000 ms is sample 882000, past the length of 441000. Reading ends there, so the later 5000
    // ms is not used although it would fit, and the end mark lands at 441000 - 200.
    const int count =
        MarksFromLyrics(LinesAt({0, 1000, 20000, 5000}), 441000, kMsToSamples, marks.data(), kMaxMarks);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(marks[0], 0u);
    EXPECT_EQ(marks[1], 44100u);
    EXPECT_EQ(marks[2], 440800u);
}

TEST(MarksFromLyrics, NeverWritesPastTheCapacity) {
    const uint32_t kSentinel = 0xDEADBEEF;
    const uint32_t length = 100000000;
    for (int lines : {899, 900, 1000}) {
        QVector<CLyric> lyrics;
        for (int i = 0; i < lines; ++i) {
            lyrics.append(CLyric{i * 100, QString()});
        }
        std::vector<uint32_t> marks(kMaxMarks + 1, kSentinel);
        const int count = MarksFromLyrics(lyrics, length, kMsToSamples, marks.data(), kMaxMarks);
        EXPECT_EQ(count, kMaxMarks) << lines;
        EXPECT_EQ(marks[kMaxMarks], kSentinel) << lines;
        // 899 lines leave one slot, which takes the end mark; from 900 lines on it holds the line
        // at 89900 ms, sample 3964590.
        EXPECT_EQ(marks[kMaxMarks - 1], lines == 899 ? length - 200 : 89900u * 441 / 10) << lines;
    }
}

TEST(MarksFromLyrics, MarksSurviveAWriteAndReadOfTheMarksFile) {
    const uint32_t length = 441000;
    const std::array<uint32_t, 4> original{1, 44100, 88200, length};
    const QVector<CLyric> lyrics = LyricsFromMarks(original.data(), 4, kSamplesToMs);
    EXPECT_EQ(lyrics, LinesAt({0, 1000, 2000, 10000}));

    for (bool unicode : {true, false}) {
        const QByteArray bytes =
            EncodeMarksText(MarksFileText(QString::fromUtf16(kMarksHeader), lyrics), unicode);
        QVector<CLyric> read;
        QString header;
        bool hasLyrics = false;
        ReadLrcText(DecodeMarksBytes(bytes), read, header, hasLyrics);
        EXPECT_EQ(header, QStringLiteral("[Echoloop:03.01.00] "));
        EXPECT_TRUE(hasLyrics);

        std::array<uint32_t, kMaxMarks> marks{};
        // The last time maps to exactly the length, which is not beyond the end, and with no gap
        // left no fifth mark is added.
        ASSERT_EQ(MarksFromLyrics(read, length, kMsToSamples, marks.data(), kMaxMarks), 4);
        EXPECT_EQ(marks[0], 0u);
        EXPECT_EQ(marks[1], 44100u);
        EXPECT_EQ(marks[2], 88200u);
        EXPECT_EQ(marks[3], length);
    }
}

TEST(MarkList, TheLimitMessagesNameTheLimit) {
    // The 900 is spelled out here and not taken from kMaxMarks, so the two have to be kept in step
    // by hand.
    EXPECT_EQ(MarkListFullText(), QStringLiteral("断句数量超过900句，无法再插入断点。"));
    EXPECT_EQ(SplitStoppedAtLimitText(),
              QStringLiteral("断句数量超过900句，可能声音文件太长\n或者背景噪音参数值设得太大。"));
}

} // namespace
} // namespace echoloop::marks
