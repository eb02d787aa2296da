/*
 * Runs the transcript command through RunCli on a lesson in a temporary directory and checks the
 * exit code, the printed lines and the marks file left behind. Every test gets a fresh recording
 * and a marks file with three sentences from SetUp; Import then writes the transcript beside them
 * and runs the command. Nothing but the files carries over from one run to the next, so a second
 * Import within a test starts from the marks the first one left. The refusal tests compare raw
 * bytes before and after, which also catches a rewrite with equal text.
 */
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "marks/core/MarksFile.h"
#include "tests/cli/CliRun.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestFiles.h"

using echoloop::cli::test::CliRun;
using echoloop::cli::test::RunCli;
using echoloop::test::ReadBytes;
using echoloop::test::WriteBytes;

namespace {

// Lines at 0, 1 and 2 s of a recording several seconds long: three marks and the end mark the
// reading rule adds, so three sentences whose texts are the three lines.
const QString kMarks = QStringLiteral("[ti:Lesson]\r\n[00:00.000]\r\n[00:01.000]\r\n[00:02.000]\r\n");

class TranscriptCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        echoloop::test::EnsureQtApp();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_GT(echoloop::cli::test::WriteLesson(Path("lesson.wav")), 0u);
        ASSERT_TRUE(WriteBytes(Path("lesson.lrc"), kMarks.toUtf8()));
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Overwrites lesson.txt on each call. The write is checked with EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    CliRun Import(const QByteArray& transcript) {
        EXPECT_TRUE(WriteBytes(Path("lesson.txt"), transcript));
        return RunCli({"transcript", Path("lesson.wav"), Path("lesson.txt")});
    }
    // Decodes whichever encoding the file has, so a test that cares about the encoding itself must
    // look at ReadBytes instead.
    QString MarksText() const { return echoloop::marks::DecodeMarksBytes(ReadBytes(Path("lesson.lrc"))); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(TranscriptCommandTest, FillsTheSentencesAndWritesAnOrdinaryMarksFile) {
    const CliRun run = Import("Good morning.\nHow are you? 我很好。\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines, QStringList{Path("lesson.wav") + ": 3 sentences filled"});
    // The whole file is compared: the title line comes back with a space after the bracket, which
    // kMarks does not have, and the added end mark does not appear as a fourth stamp.
    EXPECT_EQ(
        QString::fromUtf8(ReadBytes(Path("lesson.lrc"))),
        "[ti:Lesson] \r\n[00:00.000]Good morning.\r\n[00:01.000]How are you?\r\n[00:02.000]我很好。\r\n");
}

TEST_F(TranscriptCommandTest, SaysWhenTheCountsDifferAndFillsWhatItCan) {
    struct Case {
        const char* transcript;
        const char* told;
        int filled;
        const char* lastText;
    };
    // The order matters, because both cases work on the same marks file: the second finds One.,
    // Two. and Three. there and replaces only the first two.
    const Case cases[] = {
        {"One. Two. Three. Four. Five.", "Transcript 5 sentences, recording 3", 3, "[00:02.000]Three.\r\n"},
        {"Eins. Zwei.", "Transcript 2 sentences, recording 3", 2, "[00:02.000]Three.\r\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = Import(c.transcript);
        EXPECT_EQ(run.exitCode, 0) << c.transcript;
        EXPECT_EQ(run.lines, (QStringList{c.told, Path("lesson.wav") +
                                                      QStringLiteral(": %1 sentences filled").arg(c.filled)}))
            << c.transcript;
        // The fewer case keeps the third text the first case gave it: nothing is emptied.
        EXPECT_TRUE(MarksText().endsWith(c.lastText)) << MarksText().toStdString();
        // section() takes the transcript up to its first space, "One." and then "Eins.", so the
        // second case also proves that an existing text is overwritten.
        EXPECT_TRUE(
            MarksText().contains("[00:00.000]" + QString::fromUtf8(c.transcript).section(u' ', 0, 0)));
    }
}

TEST_F(TranscriptCommandTest, ReadsAChineseTranscriptAndKeepsAUnicodeMarksFileUnicode) {
    ASSERT_TRUE(WriteBytes(Path("lesson.lrc"), echoloop::marks::EncodeMarksText(kMarks, true)));
    QStringEncoder gb18030("GB18030");
    // The blank line makes no empty sentence, and the last two sentences are split although no
    // space stands between them.
    const CliRun run = Import(gb18030.encode(QStringLiteral("你好。\r\n\r\n谢谢！再见。")));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // FF FE is the UTF-16 little-endian byte-order mark. It is checked on the raw bytes because
    // decoded text would not show it.
    EXPECT_TRUE(ReadBytes(Path("lesson.lrc")).startsWith("\xFF\xFE"));
    EXPECT_EQ(MarksText(), "[ti:Lesson] \r\n[00:00.000]你好。\r\n[00:01.000]谢谢！\r\n[00:02.000]再见。\r\n");
}

// UTF-16 without a byte-order mark is told by its zero bytes; bytes that are no text at all are
// refused as a transcript without any.
TEST_F(TranscriptCommandTest, ReadsUtf16WithoutAMarkAndRefusesWhatIsNoText) {
    const QString text = QStringLiteral("Good morning.\r\nHow are you? 我很好。\r\n");
    // Without the WriteBom flag the encoder puts no byte-order mark in front.
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const CliRun run = Import(utf16.encode(text));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines, QStringList{Path("lesson.wav") + ": 3 sentences filled"});
    EXPECT_EQ(
        MarksText(),
        "[ti:Lesson] \r\n[00:00.000]Good morning.\r\n[00:01.000]How are you?\r\n[00:02.000]我很好。\r\n");

    const QByteArray before = ReadBytes(Path("lesson.lrc"));
    QByteArray noise(256 * 1024, '\0');
    uint32_t state = 12345;
    for (char& byte : noise) {
        // Unsigned arithmetic wraps, so the noise is the same on every run. The top byte is used
        // because the low bits of such a generator repeat after short periods.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    const CliRun refused = Import(noise);
    EXPECT_EQ(refused.exitCode, 1);
    // value(0) gives an empty string when nothing was printed, so the check fails with a message
    // instead of reading past the list.
    EXPECT_TRUE(refused.lines.value(0).contains("holds no text")) << refused.lines.join(u'\n').toStdString();
    EXPECT_EQ(ReadBytes(Path("lesson.lrc")), before);
}

TEST_F(TranscriptCommandTest, RefusesWhatCannotBeFilledAndLeavesTheMarksFile) {
    const QByteArray before = ReadBytes(Path("lesson.lrc"));
    const CliRun empty = Import("  \n\n");
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_TRUE(empty.lines.value(0).contains("holds no text")) << empty.lines.join(u'\n').toStdString();

    ASSERT_TRUE(QFile::remove(Path("lesson.lrc")));
    const CliRun unsplit = Import("One.");
    EXPECT_EQ(unsplit.exitCode, 1);
    EXPECT_TRUE(unsplit.lines.value(0).contains("split the file first"));
    EXPECT_FALSE(QFile::exists(Path("lesson.lrc")));
    // Put back so that the two runs below have marks to lose and the final comparison means
    // something.
    ASSERT_TRUE(WriteBytes(Path("lesson.lrc"), before));

    const CliRun noText = RunCli({"transcript", Path("lesson.wav"), Path("missing.txt")});
    EXPECT_EQ(noText.exitCode, 1);
    EXPECT_TRUE(noText.lines.value(0).contains("cannot read the transcript"));

    const CliRun oneFile = RunCli({"transcript", Path("lesson.wav")});
    EXPECT_EQ(oneFile.exitCode, 1);
    // Wrong usage is reported in errors, whereas the refusals above are read from lines.
    EXPECT_TRUE(oneFile.errors.startsWith("usage: echoloop-cli transcript"));
    EXPECT_EQ(ReadBytes(Path("lesson.lrc")), before);
}
