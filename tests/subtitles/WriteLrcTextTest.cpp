/*
 * Pins, character for character, the LRC text that FormatTimeTag and WriteLrcText produce. The
 * last test feeds the written text back through ReadLrcText.
 */
#include <gtest/gtest.h>

#include "subtitles/core/LrcCodec.h"

namespace {

TEST(FormatTimeTag, PadsMinutesSecondsAndMillis) {
    // Every part of a negative time carries its own sign, as division toward zero gives them:
    // -61005 ms is -1 minute, -1 second and -5 ms. Minutes don't roll over into hours, so 6000000
    // ms gives 100.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "[00:00.000]"},        {75004, "[01:15.004]"}, {59999, "[00:59.999]"},
        {6000000, "[100:00.000]"}, {-300, "[00:00.-300]"}, {-61005, "[-1:-1.-5]"},
    };
    for (const auto& [ms, tag] : cases) {
        EXPECT_EQ(FormatTimeTag(ms), QString::fromUtf8(tag)) << ms;
    }
}

TEST(WriteLrcText, EmptyListWritesOnlyTheHeaderLine) {
    EXPECT_EQ(WriteLrcText(QStringLiteral("[ti:A] "), {}), QStringLiteral("[ti:A] \r\n"));
    EXPECT_EQ(WriteLrcText(QString(), {}), QStringLiteral("\r\n"));
}

TEST(WriteLrcText, WritesOneTaggedLinePerLyric) {
    const QVector<CLyric> lyrics{{0, {}}, {1500, QStringLiteral("你好")}, {62000, {}}};
    EXPECT_EQ(WriteLrcText(QStringLiteral("[Echoloop:03.01.00]"), lyrics),
              QStringLiteral("[Echoloop:03.01.00]\r\n[00:00.000]\r\n[00:01.500]你好\r\n[01:02.000]\r\n"));
}

TEST(WriteLrcText, ReadWriteCycleKeepsTimesAndGrowsTheHeaderByOneBlank) {
    QString text = QStringLiteral("[ti:Lesson]\r\n[00:01.50]Hi\r\n[00:02.25]there\r\n");
    const QVector<CLyric> expected{{1500, QStringLiteral("Hi")}, {2250, QStringLiteral("there")}};
    // The second cycle reads what the first wrote, so the blanks add up to one, then two. The tag
    // .50 means 500 ms and comes back as .500.
    for (int cycle = 1; cycle <= 2; ++cycle) {
        QVector<CLyric> lyrics;
        QString header;
        bool hasLyrics = false;
        ReadLrcText(text, lyrics, header, hasLyrics);
        EXPECT_EQ(lyrics, expected);
        text = WriteLrcText(header, lyrics);
        EXPECT_EQ(text, QStringLiteral("[ti:Lesson]") + QString(cycle, u' ') +
                            QStringLiteral("\r\n[00:01.500]Hi\r\n[00:02.250]there\r\n"));
    }
}

} // namespace
