#include "marks/core/TranscriptFill.h"

#include <ostream>

#include <gtest/gtest.h>

namespace echoloop::marks {
namespace {

// Four lines at 0, 2, 4 and 6 s; their texts are the marks file's before the import.
QVector<CLyric> Lines(int count) {
    QVector<CLyric> lines;
    for (int i = 0; i < count; ++i) {
        lines.append({i * 2000, QStringLiteral("old %1").arg(i + 1)});
    }
    return lines;
}

QStringList Transcript(int count) {
    QStringList sentences;
    for (int i = 0; i < count; ++i) {
        sentences << QStringLiteral("new %1").arg(i + 1);
    }
    return sentences;
}

struct FillCase {
    const char* name;
    int transcript; // sentences in the transcript
    int marks;      // marks of the recording (sentences: one fewer)
    int lines;      // lines of the lyric list
    int filled;
    bool differ;
    QStringList texts; // the lines' texts afterwards
};

std::ostream& operator<<(std::ostream& os, const FillCase& c) {
    return os << c.name;
}

class TranscriptFillTest : public testing::TestWithParam<FillCase> {};

TEST_P(TranscriptFillTest, GivesSentencesInOrderAndNeverMovesAMark) {
    const FillCase& c = GetParam();
    QVector<CLyric> lyrics = Lines(c.lines);
    const TranscriptFill fill = FillSentenceTexts(Transcript(c.transcript), c.marks, lyrics);
    EXPECT_EQ(fill.transcriptSentences, c.transcript);
    EXPECT_EQ(fill.recordingSentences, std::max(c.marks - 1, 0));
    EXPECT_EQ(fill.filled, c.filled);
    EXPECT_EQ(fill.CountsDiffer(), c.differ);
    ASSERT_EQ(lyrics.size(), c.lines);
    QStringList texts;
    for (int i = 0; i < lyrics.size(); ++i) {
        EXPECT_EQ(lyrics[i].m_time, i * 2000) << "line " << i;
        texts << lyrics[i].m_text;
    }
    EXPECT_EQ(texts, c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, TranscriptFillTest,
    testing::Values(
        // Four marks, three sentences; the line at the end mark keeps what follows the last one.
        FillCase{"Equal", 3, 4, 4, 3, false, {"new 1", "new 2", "new 3", "old 4"}},
        FillCase{"MoreInTheTranscript", 5, 4, 4, 3, true, {"new 1", "new 2", "new 3", "old 4"}},
        FillCase{"FewerInTheTranscript", 2, 4, 4, 2, true, {"new 1", "new 2", "old 3", "old 4"}},
        // The end mark added by the reading rule has no line: every line is a sentence's text.
        FillCase{"EndMarkWithoutALine", 4, 5, 4, 4, false, {"new 1", "new 2", "new 3", "new 4"}},
        // Lines beyond the end of the audio have no mark and are no sentence.
        FillCase{"LinesPastTheAudio", 4, 3, 4, 2, true, {"new 1", "new 2", "old 3", "old 4"}},
        FillCase{"NoSentences", 2, 1, 1, 0, true, {"old 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace echoloop::marks
