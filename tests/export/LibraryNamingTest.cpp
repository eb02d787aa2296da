#include "export/core/LibraryNaming.h"

#include <gtest/gtest.h>

namespace {

using echoloop::library::CopyPath;
using echoloop::library::FileNameText;
using echoloop::library::LibraryLocationFor;
using echoloop::library::NamesForSentence;
using echoloop::library::SentenceNumber;
using echoloop::library::SentenceTitle;

TEST(LibraryNamingTest, FolderSitsBesideTheRecordingNamedAfterItsNameAndExtension) {
    struct Case {
        const char* media;
        const char* folder;
        const char* base;
    };
    const Case cases[] = {
        {"/study/unit5.mp3", "/study/unit5_mp3", "unit5"},
        {"/study/my.song.wma", "/study/my.song_wma", "my.song"},
        {"unit5.mp3", "unit5_mp3", "unit5"},
        // No '.' in the file name: the base is empty and the whole name counts as extension, so
        // the folder never takes the recording's own name.
        {"/a.b/track", "/a.b/_track", ""},
    };
    for (const Case& c : cases) {
        const auto location = LibraryLocationFor(QString::fromUtf8(c.media));
        EXPECT_EQ(location.folder, QString::fromUtf8(c.folder)) << c.media;
        EXPECT_EQ(location.base, QString::fromUtf8(c.base)) << c.media;
    }
}

TEST(LibraryNamingTest, NumbersTakeThreeDigitsFromAHundredMarksOn) {
    EXPECT_EQ(SentenceNumber(1, 2), "01");
    EXPECT_EQ(SentenceNumber(98, 99), "98");
    EXPECT_EQ(SentenceNumber(1, 100), "001");
    EXPECT_EQ(SentenceNumber(99, 100), "099");
    EXPECT_EQ(SentenceNumber(899, 900), "899");
}

TEST(LibraryNamingTest, SentenceSevenOfUnitFive) {
    const auto location = LibraryLocationFor("/study/unit5.mp3");
    const auto plain = NamesForSentence(location, 7, 13, "Where is it?", false);
    EXPECT_EQ(CopyPath(plain.stem, 0, "mp3"), "/study/unit5_mp3/unit5070.mp3");
    EXPECT_EQ(CopyPath(plain.stem, 0, "lrc"), "/study/unit5_mp3/unit5070.lrc");
    EXPECT_EQ(CopyPath(plain.stem, 2, "mp3"), "/study/unit5_mp3/unit5072.mp3");
    EXPECT_EQ(plain.label, "unit507");

    const auto byText = NamesForSentence(location, 7, 13, "Where is it?", true);
    EXPECT_EQ(CopyPath(byText.stem, 0, "mp3"), "/study/unit5_mp3/07Where is it 0.mp3");
    EXPECT_EQ(CopyPath(byText.stem, 2, "mp3"), "/study/unit5_mp3/07Where is it 2.mp3");
    EXPECT_EQ(byText.label, "07Where is it ");
}

TEST(LibraryNamingTest, TextsLoseTheCharactersFileNamesCannotHold) {
    EXPECT_EQ(FileNameText("a.b?c*d\\e/f:g>h<i|j\"k"), "a b c d e f g h i j k");
    EXPECT_EQ(FileNameText("../../etc"), "      etc");
    EXPECT_EQ(FileNameText("?.?"), "   ");
    EXPECT_EQ(FileNameText(""), "-");
    EXPECT_EQ(FileNameText("你好，世界"), "你好，世界");
}

// Invisible characters would make a name that shows one thing and is another: a line break or a
// terminal escape in a listing, a right-to-left override that shows "mp3.exe" as "exe.3pm".
TEST(LibraryNamingTest, ControlAndBidirectionalCharactersBecomeBlanks) {
    struct Case {
        const char16_t* text;
        const char16_t* fileName;
    };
    const Case cases[] = {
        {u"line\r\nbreak", u"line  break"},
        {u"tab\there", u"tab here"},
        {u"\x1b[31mred", u" [31mred"},
        {u"del\x7f", u"del "},
        {u"next\x85line", u"next line"},                            // C1 control
        {u"abc\x202Etxt", u"abc txt"},                              // right-to-left override
        {u"\x202A\x202B\x202C\x202D", u"    "},                     // embeddings, pop
        {u"\x2066\x2067\x2068\x2069", u"    "},                     // isolates
        {u"\x200E\x200F\x061C", u"   "},                            // direction marks
        {u"\x05E9\x05DC\x05D5\x05DD", u"\x05E9\x05DC\x05D5\x05DD"}, // right-to-left text itself stays
        {u"zero\x200Bwidth", u"zero\x200Bwidth"},                   // a format character that changes nothing
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(FileNameText(text), QString::fromUtf16(c.fileName)) << text.toStdString();
    }
}

TEST(LibraryNamingTest, LabelsAreCutForThePlayersDisplay) {
    const auto location = LibraryLocationFor("/s/" + QString(40, u'b') + ".mp3");
    EXPECT_EQ(NamesForSentence(location, 3, 10, "x", false).label, QString(27, u'b') + "03");
    EXPECT_EQ(NamesForSentence(location, 3, 10, QString(40, u't'), true).label, "03" + QString(28, u't'));
}

TEST(LibraryNamingTest, LongTextsAreCutToTheFileNameLimits) {
    const auto location = LibraryLocationFor("/s/u.mp3");
    const QString folder = "/s/u_mp3/";

    // 250 characters for the name, then 250 for the whole path.
    const auto ascii = NamesForSentence(location, 1, 5, QString(300, u'a'), true);
    EXPECT_EQ(ascii.stem, (folder + "01" + QString(300, u'a')).left(250));

    // A Linux file name holds 255 bytes: Chinese text is cut on whole characters to 250 bytes.
    const auto chinese = NamesForSentence(location, 1, 5, QString(200, QChar(0x4E2D)), true);
    const QString name = chinese.stem.mid(folder.size());
    EXPECT_LE(name.toUtf8().size(), 250);
    EXPECT_EQ(name, "01" + QString((250 - 2) / 3, QChar(0x4E2D)));

    // A cut never leaves half of a character that needs two UTF-16 units: the path's 250th
    // character is the first half of the emoji.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const auto split = NamesForSentence(location, 1, 5, QString(239, u'a') + emoji, true);
    EXPECT_EQ(split.stem, folder + "01" + QString(239, u'a'));
}

TEST(LibraryNamingTest, ADeepFolderKeepsItsFilesInside) {
    const QString deep = "/" + QString(260, u'd');
    const auto location = LibraryLocationFor(deep + "/u.mp3");
    const auto names = NamesForSentence(location, 4, 10, "text", true);
    EXPECT_EQ(names.stem, deep + "/u_mp3/04");
}

TEST(LibraryNamingTest, TitleIsTheRecordingsTitleWithoutBlanksAndTheNumber) {
    const auto names = NamesForSentence(LibraryLocationFor("/s/unit5.mp3"), 7, 13, "", false);
    EXPECT_EQ(SentenceTitle("New Concept 1", names), "NewConcept107");
    EXPECT_EQ(SentenceTitle("   ", names), "unit507");
    EXPECT_EQ(SentenceTitle("", names), "unit507");
}

} // namespace
