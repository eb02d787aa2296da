#include "subtitles/core/DictationSheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/TestFiles.h"

namespace echoloop::subtitles {
namespace {

using echoloop::test::ReadBytes;
using echoloop::test::WriteBytes;

TEST(DictationSheet, LivesBesideTheRecordingNamedAsTheMarksFile) {
    EXPECT_EQ(DictationSheet::PathForMarks("/lessons/unit 1.lrc"), "/lessons/unit 1.dictation.txt");
    EXPECT_EQ(DictationSheet::PathForMarks("/lessons/noext"), "/lessons/noext.dictation.txt");
}

TEST(DictationSheet, LinesSurviveTheRoundTripEscapesAndAll) {
    const QStringList lines{
        "plain",      "",           QString::fromUtf8("汉字 ＯＫ"), "two\nlines", "back\\slash\\n",
        "carriage\r", "trailing \\"};
    const QByteArray bytes = DictationSheet::Encode(lines);
    EXPECT_EQ(bytes.count('\n'), lines.size()); // one line per sentence, whatever was typed
    EXPECT_TRUE(bytes.contains("two\\nlines\n"));
    EXPECT_TRUE(bytes.contains(QString::fromUtf8("汉字").toUtf8()));
    EXPECT_EQ(DictationSheet::Decode(bytes), lines);
}

TEST(DictationSheet, ReadsWhatOtherEditorsAndAccidentsLeave) {
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"empty file", "", {}},
        {"no line feed at the end", "a\nb", {"a", "b"}},
        {"Windows line ends and a byte-order mark",
         "\xEF\xBB\xBF"
         "a\r\nb\r\n",
         {"a", "b"}},
        {"an unknown escape stays as it stands", "c:\\temp\\x\n", {"c:\\temp\\x"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DictationSheet::Decode(c.bytes), c.lines) << c.name;
    }
    // Bytes that are not UTF-8 are replaced; the rest of the line and the other lines are kept.
    const QStringList damaged = DictationSheet::Decode("ok\n\xFF\xFE"
                                                       "x\n");
    ASSERT_EQ(damaged.size(), 2);
    EXPECT_EQ(damaged[0], "ok");
    EXPECT_TRUE(damaged[1].startsWith(QChar::ReplacementCharacter));
    EXPECT_TRUE(damaged[1].endsWith(u'x'));
}

TEST(DictationSheet, LoadsSetsAndSavesOnlyWhatChanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.dictation.txt");
    DictationSheet sheet;
    sheet.Load(path); // no file yet: an empty sheet, and nothing written for it
    EXPECT_TRUE(sheet.Lines().isEmpty());
    EXPECT_TRUE(sheet.SaveIfChanged().Written());
    EXPECT_FALSE(QFile::exists(path));

    // A short file: the sentences past its end have nothing typed; setting one grows it.
    ASSERT_TRUE(WriteBytes(path, "first\n"));
    sheet.Load(path);
    EXPECT_EQ(sheet.Line(1), "first");
    EXPECT_EQ(sheet.Line(3), "");
    EXPECT_FALSE(sheet.SetLine(1, "first"));
    EXPECT_FALSE(sheet.Changed());
    EXPECT_TRUE(sheet.SetLine(3, "third\ntyped"));
    EXPECT_TRUE(sheet.Changed());
    ASSERT_TRUE(sheet.SaveIfChanged().Written());
    EXPECT_FALSE(sheet.Changed());
    EXPECT_EQ(ReadBytes(path), "first\n\nthird\\ntyped\n");

    DictationSheet again;
    again.Load(path);
    EXPECT_EQ(again.Lines(), (QStringList{"first", "", "third\ntyped"}));
}

TEST(DictationSheet, ASaveWritesTheLinesNotSetWithTheBytesTheyWereReadWith) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.dictation.txt");
    // A line in a legacy code page, a Windows line end, an escape not of ours and a long line.
    const QByteArray longLine(40000, 'a');
    const QByteArray untouched = "\xCE\xD2\xCF\xB2\xBB\xB6\r\nc:\\temp\\x\n" + longLine + "\n";
    ASSERT_TRUE(WriteBytes(path, "\xEF\xBB\xBF"
                                 "first\n" +
                                     untouched));
    DictationSheet sheet;
    sheet.Load(path);
    ASSERT_EQ(sheet.Lines().size(), 4);
    EXPECT_EQ(sheet.Line(4).size(), longLine.size());
    ASSERT_TRUE(sheet.SetLine(1, QString::fromUtf8("第一")));
    ASSERT_TRUE(sheet.SaveIfChanged().Written());
    EXPECT_EQ(ReadBytes(path), QString::fromUtf8("第一\n").toUtf8() + untouched);

    // A line set again is written as text, even when set back to what it showed.
    const QString shown = sheet.Line(2);
    ASSERT_TRUE(sheet.SetLine(2, "x"));
    ASSERT_TRUE(sheet.SetLine(2, shown));
    ASSERT_TRUE(sheet.SaveIfChanged().Written());
    EXPECT_EQ(ReadBytes(path),
              QString::fromUtf8("第一\n").toUtf8() + shown.toUtf8() + "\nc:\\temp\\x\n" + longLine + "\n");
}

TEST(DictationSheet, AFailedSaveLeavesTheOldFileAndKeepsTheChange) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.dictation.txt");
    ASSERT_TRUE(WriteBytes(path, "old\n"));
    DictationSheet sheet;
    sheet.Load(path);
    sheet.SetLine(1, "a longer line");
    {
        // As on a full disk: the new bytes cannot all be written.
        const echoloop::test::FileSizeLimit full(4);
        const auto outcome = sheet.SaveIfChanged();
        EXPECT_FALSE(outcome.Written());
        EXPECT_FALSE(outcome.reason.isEmpty());
    }
    EXPECT_TRUE(sheet.Changed()); // tried again at the next change or at close
    EXPECT_EQ(ReadBytes(path), "old\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lesson.dictation.txt"});
    ASSERT_TRUE(sheet.SaveIfChanged().Written());
    EXPECT_EQ(ReadBytes(path), "a longer line\n");
}

} // namespace
} // namespace echoloop::subtitles
