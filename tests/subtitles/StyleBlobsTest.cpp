/*
 * Checks the stored byte forms of a font and a colour against bytes written by hand. SongTi12
 * builds one font blob, which the tests decode, encode again and alter to reach the edge cases.
 * Decoding returns an optional that stays empty when the length is wrong.
 */
#include "subtitles/core/StyleBlobs.h"

#include <gtest/gtest.h>

namespace echoloop::subtitles {
namespace {

// A 12-point 宋体 as Windows stores it at 96 dpi.
QByteArray SongTi12() {
    QByteArray bytes(kLogFontBytes, '\0');
    // 12 points at 96 dpi are 12 * 96 / 72 = 16 pixels; the minus sign asks for character height.
    // The number is little-endian, so F0 FF FF FF is -16.
    bytes[0] = '\xF0'; // height -16
    bytes[1] = bytes[2] = bytes[3] = '\xFF';
    // Low byte first: 0x0190 is 400.
    bytes[16] = '\x90'; // weight 400
    bytes[17] = '\x01';
    bytes[20] = '\x01'; // italic
    bytes[23] = '\x86'; // GB2312 character set
    bytes[27] = '\x02'; // variable pitch
    bytes[28] = '\x8B'; // 宋 U+5B8B
    bytes[29] = '\x5B';
    bytes[30] = '\x53'; // 体 U+4F53
    bytes[31] = '\x4F';
    return bytes;
}

TEST(DecodeLogFont, ReadsEveryFieldOfTheStoredLayout) {
    const std::optional<LogFont> font = DecodeLogFont(SongTi12());
    ASSERT_TRUE(font);
    EXPECT_EQ(font->height, -16);
    EXPECT_EQ(font->weight, 400);
    EXPECT_EQ(font->italic, 1);
    EXPECT_EQ(font->charSet, 0x86);
    EXPECT_EQ(font->pitchAndFamily, 2);
    EXPECT_EQ(font->faceName, QStringLiteral("宋体"));
    // Encoding back to the same bytes also covers the fields not compared one by one above.
    EXPECT_EQ(EncodeLogFont(*font), SongTi12());
}

TEST(DefaultLogFont, IsTheStoredTwelvePointSongTiWithoutItsEffects) {
    QByteArray expected = SongTi12();
    expected[20] = '\0'; // not italic
    expected[27] = '\0'; // default pitch
    EXPECT_EQ(EncodeLogFont(DefaultLogFont()), expected);
    EXPECT_EQ(DecodeLogFont(expected), DefaultLogFont());
}

TEST(DecodeLogFont, RefusesAnyOtherLength) {
    // 91 and 93 miss the length by one byte, and 184 is two blobs long.
    for (int size : {0, 4, 91, 93, 184}) {
        EXPECT_FALSE(DecodeLogFont(QByteArray(size, '\0'))) << size;
    }
}

TEST(DecodeLogFont, AFaceNameWithoutTerminatorLeavesTheTerminatorsPlace) {
    QByteArray bytes = SongTi12();
    // Fills the name up to the last byte, leaving no zero unit to end it.
    for (int i = 28; i < kLogFontBytes; i += 2) {
        bytes[i] = 'A';
        bytes[i + 1] = '\0';
    }
    const std::optional<LogFont> font = DecodeLogFont(bytes);
    EXPECT_EQ(font->faceName, QString(kFaceNameUnits - 1, u'A'));
    EXPECT_EQ(DecodeLogFont(EncodeLogFont(*font)), font);
}

TEST(EncodeLogFont, CutsALongFaceNameToKeepItsTerminator) {
    LogFont font;
    // 40 units do not fit, so the name is cut to one less than kFaceNameUnits and a zero unit
    // follows.
    font.faceName = QString(40, u'B');
    const QByteArray bytes = EncodeLogFont(font);
    ASSERT_EQ(bytes.size(), kLogFontBytes);
    EXPECT_EQ(bytes.right(2), QByteArray(2, '\0'));
    EXPECT_EQ(DecodeLogFont(bytes)->faceName, QString(kFaceNameUnits - 1, u'B'));
}

TEST(DecodeColorRef, ReadsLittleEndianAndOnlyFourBytes) {
    // The explicit length is needed because the zero bytes would otherwise end the literal early.
    EXPECT_EQ(DecodeColorRef(QByteArray("\xFF\xFF\x00\x00", 4)), 0x0000FFFFu);
    EXPECT_EQ(DecodeColorRef(QByteArray("\x00\x40\x80\x00", 4)), 0x00804000u);
    EXPECT_EQ(EncodeColorRef(0x00804000u), QByteArray("\x00\x40\x80\x00", 4));
    EXPECT_FALSE(DecodeColorRef(QByteArray("\xFF\xFF\x00", 3)));
    EXPECT_FALSE(DecodeColorRef(QByteArray(5, '\0')));
}

} // namespace
} // namespace echoloop::subtitles
