/*
 * Checks how a whole LRC text turns into a time-ordered list of lyrics and one header string. Read
 * hands a short text to ReadLrcText and bundles its three outputs, and Lyrics builds the list to
 * compare with. The texts mix line ends, offsets and unordered times on purpose.
 */
#include <gtest/gtest.h>

#include "subtitles/core/LrcCodec.h"

namespace {

struct ReadResult {
    QVector<CLyric> lyrics;
    QString header;
    bool hasLyrics = false;
};

ReadResult Read(const char* utf8) {
    ReadResult r;
    // Starting from true shows that ReadLrcText itself clears the flag when no line has a time.
    r.hasLyrics = true;
    ReadLrcText(QString::fromUtf8(utf8), r.lyrics, r.header, r.hasLyrics);
    return r;
}

QVector<CLyric> Lyrics(std::initializer_list<std::pair<int32_t, const char*>> lines) {
    QVector<CLyric> lyrics;
    for (const auto& [time, text] : lines) {
        lyrics.append(CLyric{time, QString::fromUtf8(text)});
    }
    return lyrics;
}

TEST(ReadLrcText, TitleLineBecomesHeaderWithOneBlank) {
    const ReadResult r = Read("[ti:Lesson 1]\r\n[00:01.00]Hello\r\n");
    EXPECT_EQ(r.header, QStringLiteral("[ti:Lesson 1] "));
    EXPECT_EQ(r.lyrics, Lyrics({{1000, "Hello"}}));
    EXPECT_TRUE(r.hasLyrics);
}

TEST(ReadLrcText, HeaderLinesJoinAndUntaggedLinesAreDropped) {
    const ReadResult r = Read("[ti:A]\r\nplain words\r\n[ar:B]\r\n[re:Tool]\r\n");
    // Each header line is followed by one blank, the last one too. The "re" line comes without its
    // brackets, just as ParseLrcLine returns it.
    EXPECT_EQ(r.header, QStringLiteral("[ti:A] [ar:B] re:Tool "));
    EXPECT_TRUE(r.lyrics.isEmpty());
    EXPECT_FALSE(r.hasLyrics);
}

TEST(ReadLrcText, OffsetShiftsOnlyTheLinesAfterIt) {
    const ReadResult r = Read("[00:02.00]before\r\n[offset:500]\r\n[00:01.00]after\r\n");
    // The offset is subtracted: 1000 - 500 = 500. The line read before it keeps 2000.
    EXPECT_EQ(r.lyrics, Lyrics({{500, "after"}, {2000, "before"}}));
}

TEST(ReadLrcText, LinesInAnyOrderComeOutAscendingWithEqualTimesJoinedInFileOrder) {
    // The three texts at 2000 are apart in the input, so joining them as "b1b2b3" needs a sort
    // that keeps the order of equal times.
    const ReadResult r =
        Read("[00:03.00]c\n[00:02.00]b1\n[00:01.00]a\n[00:02.00]b2\n[00:03.00]c2\n[00:02.00]b3\n");
    EXPECT_EQ(r.lyrics, Lyrics({{1000, "a"}, {2000, "b1b2b3"}, {3000, "cc2"}}));
}

TEST(ReadLrcText, EqualTimesJoinTheirTexts) {
    // The last line has no line end and must still be read.
    const ReadResult r = Read("[00:03]one\r\n[00:01]two\r\n[00:03]three");
    EXPECT_EQ(r.lyrics, Lyrics({{1000, "two"}, {3000, "onethree"}}));
}

TEST(ReadLrcText, LinesAreSortedByTime) {
    // A line with two tags yields one lyric for each, so "d" appears at 6000 and at 1000.
    const ReadResult r = Read("[00:05]a\r\n[00:07]b\r\n[00:02]c\r\n[00:06][00:01]d\r\n");
    EXPECT_EQ(r.lyrics, Lyrics({{1000, "d"}, {2000, "c"}, {5000, "a"}, {6000, "d"}, {7000, "b"}}));
}

TEST(ReadLrcText, ReadsLineFeedAndCrLfEndingsWhole) {
    const ReadResult r = Read("[ti:T]\n[00:01.00]one\r\n[00:02.00]two\n[00:03.00]three");
    EXPECT_EQ(r.header, QStringLiteral("[ti:T] "));
    EXPECT_EQ(r.lyrics, Lyrics({{1000, "one"}, {2000, "two"}, {3000, "three"}}));
}

TEST(ReadLrcText, ReadsPastEmptyLines) {
    const ReadResult r = Read("\r\n[00:01]a\r\n\r\n\n[00:02]b\n\n");
    EXPECT_EQ(r.lyrics, Lyrics({{1000, "a"}, {2000, "b"}}));
    EXPECT_TRUE(r.header.isEmpty());
}

TEST(ReadLrcText, KeepsChineseText) {
    const ReadResult r = Read("[00:01.000]你好，世界\r\n");
    EXPECT_EQ(r.lyrics, Lyrics({{1000, "你好，世界"}}));
}

} // namespace
