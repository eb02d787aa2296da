/*
 * Checks what opening a recording does to the view, its panes and its marks, and what saving
 * writes back to the marks file. Every test builds its own ViewHarness, calls Start before opening
 * anything, then reads the outcome from the view's members, the recorded frame and prompts, or the
 * bytes on disk. Answers to questions are queued before the call that asks, because the question
 * comes up inside that call.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "engine/IRegions.h"
#include "engine/ISelection.h"
#include "player/core/CommandIds.h"
#include "player/core/StatusPanes.h"
#include "player/core/ViewTimerIds.h"
#include "tests/kit/ViewHarness.h"
#include "tests/support/TestFiles.h"

namespace StatusPane = echoloop::player::StatusPane;
using echoloop::test::ReadBytes;
using echoloop::test::ViewHarness;
namespace Cmd = echoloop::player::Cmd;
namespace ViewTimer = echoloop::player::ViewTimer;

namespace {
// The first three times have two decimals and the last has three, and the last line carries no
// text. A save in the program's own form gives other bytes than these, so a rewritten file can be
// told from an untouched one.
const QByteArray kLessonLrc =
    "[ti:Lesson]\r\n[00:00.00]one\r\n[00:02.50]two\r\n[00:05.00]three\r\n[00:08.000]\r\n";

// Opens a 10 s recording with the lesson's marks file beside it; returns the recording's path.
QString OpenLesson(ViewHarness& h) {
    return h.OpenLesson("lesson.wav", 10, kLessonLrc);
}
} // namespace

// Ten seconds at 44100 Hz give the 441000 samples in the pane. No marks file lies beside this
// recording, so there are neither marks nor regions.
TEST(OpenMedia, FillsThePanesTitleAndRecentList) {
    ViewHarness h;
    h.Start();
    const QString path = h.MakeWav("ten.wav", 10);
    ASSERT_TRUE(h.Open(path));
    EXPECT_EQ(h.frame.panes[StatusPane::FilePath], path);
    EXPECT_TRUE(h.frame.panes[StatusPane::FormatText].contains("44100 Hz"))
        << h.frame.panes[StatusPane::FormatText].toStdString();
    EXPECT_EQ(h.frame.panes[StatusPane::LengthInSamples], "nSamples: 441000");
    EXPECT_EQ(h.frame.panes[StatusPane::LengthInSeconds], "Time: 10.00 s");
    EXPECT_EQ(h.frame.title, "Echoloop");
    EXPECT_EQ(h.frame.recent, QStringList{path});
    EXPECT_EQ(h.view->m_fileLoaded, 1);
    EXPECT_EQ(h.view->m_markCount, 0);
    EXPECT_EQ(h.view->m_editor->GetRegions().GetCount(), 0);
}

TEST(OpenMedia, AStartFileNamedRelativeToTheStartFolderIsKeptAbsolute) {
    ViewHarness h;
    h.Start();
    const QString path = h.MakeWav("ten.wav", 10);
    const QString startFolder = QDir::currentPath();
    // The name is set while the harness's folder is current and opened after the old folder is
    // back. A name resolved as late as FirstTickWork would be looked for in the wrong folder, so
    // SetStartFile has to settle the absolute path itself.
    ASSERT_TRUE(QDir::setCurrent(h.Path(".")));
    h.view->SetStartFile("ten.wav");
    // The current folder belongs to the whole process, so tests that run later depend on this line
    // too.
    ASSERT_TRUE(QDir::setCurrent(startFolder));
    h.view->FirstTickWork();
    EXPECT_EQ(h.view->m_fileLoaded, 1);
    EXPECT_EQ(QFileInfo(h.view->m_mediaPath), QFileInfo(path));
    EXPECT_TRUE(QFileInfo(h.view->m_mediaPath).isAbsolute());
    EXPECT_EQ(h.frame.recent, QStringList{h.view->m_mediaPath});
}

TEST(OpenMedia, ReadsTheMarksFileIntoMarksTextsAndRegions) {
    ViewHarness h;
    h.Start();
    OpenLesson(h);
    auto& v = *h.view;
    // Four timed lines, and the end rule adds a mark 200 frames before the end (2 s remain).
    ASSERT_EQ(v.m_markCount, 5);
    // Times become samples at 44100 per second: 2.5 s is 110250 and 8 s is 352800.
    EXPECT_EQ(v.m_marks[0], 0u);
    EXPECT_EQ(v.m_marks[1], 110250u);
    EXPECT_EQ(v.m_marks[3], 352800u);
    EXPECT_EQ(v.m_marks[4], 441000u - 200u);
    // A region lies between two neighbouring marks, so five marks make four regions, with one text
    // for each.
    EXPECT_EQ(v.m_regionIds, (QVector<int>{1, 2, 3, 4}));
    EXPECT_EQ(v.m_editor->GetRegions().GetCount(), 4);
    EXPECT_EQ(v.m_lyricHeader, "[ti:Lesson] ");
    ASSERT_EQ(v.m_lyrics.size(), 4);
    EXPECT_EQ(v.m_lyrics[1].m_text, "two");
    EXPECT_EQ(v.m_hasLyrics, 1);
    // Sentences count from 1 while m_lyrics counts from 0. Sample 200000 lies between 110250 and
    // 220500, which is sentence 2, and its text is m_lyrics[1].
    EXPECT_EQ(v.FindSentence(200000), 2);
}

TEST(OpenMedia, AnUndecodableFileKeepsTheOpenRecordingAndItsMarks) {
    ViewHarness h;
    h.Start();
    const QString good = OpenLesson(h);
    ASSERT_TRUE(echoloop::test::WriteBytes(h.Path("notes.mp3"), "these are my notes, not audio\n"));

    // The refused file must leave nothing half replaced: path, marks, texts, regions and audio
    // length still have to belong to the same recording afterwards.
    EXPECT_FALSE(h.Open(h.Path("notes.mp3")));
    ASSERT_EQ(h.prompts.messages.size(), 1);
    EXPECT_TRUE(h.prompts.messages[0].startsWith("提示：|无法打开该文件"));
    auto& v = *h.view;
    EXPECT_EQ(v.m_mediaPath, good);
    EXPECT_EQ(v.m_markCount, 5);
    EXPECT_EQ(v.m_lyrics.size(), 4);
    EXPECT_EQ(v.m_editor->GetRegions().GetCount(), 4);
    EXPECT_EQ(v.m_selection->GetLength(), 441000u);
    // If this path moved on to the refused file's name, the lesson's marks would no longer be tied
    // to their own file.
    EXPECT_EQ(v.m_marksPath, h.Path("lesson.lrc"));
}

TEST(OpenMedia, AMissingFileSaysSo) {
    ViewHarness h;
    h.Start();
    EXPECT_FALSE(h.Open(h.Path("gone.mp3")));
    EXPECT_EQ(h.prompts.messages, QStringList{"提示：|无法打开该文件，请检查该文件是否存在。"});
    EXPECT_EQ(h.view->m_fileLoaded, 0);
}

TEST(OpenMedia, TheCommandLineFileOpensOnTheFirstTick) {
    ViewHarness h;
    h.Start();
    const QString path = h.MakeWav("start.wav", 2);
    h.view->SetStartFile(path);
    // The tick handler is called directly instead of waiting for a timer, and the file is loaded
    // by the time it returns.
    h.view->OnTimer(ViewTimer::Tick);
    EXPECT_EQ(h.view->m_fileLoaded, 1);
    EXPECT_EQ(h.view->m_mediaPath, path);
}

TEST(SaveMarks, RewritesTheMarksFileInTheProgramsFormAndBeeps) {
    ViewHarness h;
    h.Start();
    const QString path = OpenLesson(h);
    h.view->OnCommand(Cmd::SaveMarks);
    // The view holds five marks, but the one added 200 frames before the end is not written: four
    // timed lines went in and four come out.
    EXPECT_EQ(ReadBytes(h.Path("lesson.lrc")),
              QByteArray(
                  "[ti:Lesson] \r\n[00:00.000]one\r\n[00:02.500]two\r\n[00:05.000]three\r\n[00:08.000]\r\n"));
    ASSERT_EQ(h.sounds.beeps.size(), 1u);
    EXPECT_EQ(h.sounds.beeps[0], std::make_pair(1000, 50));

    // Read back and saved again: the same marks and texts, one more blank after the header.
    ASSERT_TRUE(h.Open(path));
    // Still five, because the end mark is worked out again on opening and not read from the file.
    EXPECT_EQ(h.view->m_markCount, 5);
    EXPECT_EQ(h.view->m_lyrics[2].m_text, "three");
}

TEST(SaveMarks, UnicodePreferenceWritesUtf16WithByteOrderMark) {
    ViewHarness h;
    h.settings->WriteInt("PREFERENCE", "UNICODE", 1);
    h.Start();
    h.OpenLesson("lesson.wav", 10, "[00:01.00]你好\r\n");
    h.view->OnSaveMarks();
    const QByteArray bytes = ReadBytes(h.Path("lesson.lrc"));
    ASSERT_GE(bytes.size(), 4);
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2));
    // The two bytes of the mark are skipped and the rest is halved to count 16-bit units. FF FE
    // means little-endian, and the cast reads units in the machine's own order, so the check
    // relies on a little-endian host. The text starts with an empty line because the header line
    // is written even when the lesson has none.
    EXPECT_EQ(
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2),
        "\r\n[00:01.000]你好\r\n");
}

TEST(SaveMarks, ExitAsksOnlyWhenMarksChanged) {
    ViewHarness h;
    h.Start();
    OpenLesson(h);
    h.view->m_lyrics[0].m_text = "changed";
    h.view->m_marksDirty = 1;
    // Destroy plays the part of leaving the program and asks on the way, so the answer must
    // already be waiting. Afterwards the results are read from the prompts and the file, not from
    // the view.
    h.prompts.yesNoAnswers = {true};
    h.Destroy();
    EXPECT_EQ(h.prompts.questions, QStringList{"要保存断点和文本吗？"});
    EXPECT_TRUE(ReadBytes(h.Path("lesson.lrc")).contains("[00:00.000]changed"));
}

TEST(SaveMarks, PromptBeforeOpeningClearsTheFlagWhateverTheAnswer) {
    ViewHarness h;
    h.Start();
    OpenLesson(h);
    h.view->m_marksDirty = 1;
    // One command brings up two prompts: the save question, answered No, and then the file dialog.
    // The flag is clear afterwards although nothing was saved and no other file was opened.
    h.prompts.yesNoAnswers = {false};
    h.prompts.fileAnswers = {std::nullopt}; // the open dialog is cancelled
    h.view->OnCommand(Cmd::OpenFile);
    EXPECT_EQ(h.prompts.questions, QStringList{"要保存断点和字幕吗？"});
    EXPECT_EQ(h.view->m_marksDirty, 0);
    EXPECT_EQ(ReadBytes(h.Path("lesson.lrc")), kLessonLrc);
}

// A zero byte ends the reading of a marks file; saving would then drop what followed it, so the
// learner hears of it when the file opens and decides before it is written over (No by default).
TEST(SaveMarks, AMarksFileReadOnlyUpToAZeroByteIsWrittenOverOnlyWhenTheLearnerSaysSo) {
    ViewHarness h;
    h.Start();
    // The length is given because the text holds a zero byte; without it the array would end at
    // "tw". It must equal the literal's size: 13 + 16 + 17 + 18 = 64.
    const QByteArray marks("[ti:Lesson]\r\n[00:00.000]one\r\n[00:02.500]tw\0o\r\n[00:05.000]three\r\n", 64);
    h.OpenLesson("lesson.wav", 10, marks);
    EXPECT_EQ(h.view->m_lyrics.size(), 2);
    ASSERT_EQ(h.prompts.messages.size(), 1);
    EXPECT_TRUE(h.prompts.messages[0].contains("只读到了第 3 行")) << h.prompts.messages[0].toStdString();

    h.prompts.yesNoAnswers = {false};
    h.view->OnCommand(Cmd::SaveMarks);
    EXPECT_EQ(h.prompts.confirmations.size(), 1);
    // After a No the file keeps every byte, including those behind the zero that the view does not
    // hold.
    EXPECT_EQ(ReadBytes(h.Path("lesson.lrc")), marks);

    h.prompts.yesNoAnswers = {true};
    h.view->OnCommand(Cmd::SaveMarks);
    EXPECT_EQ(ReadBytes(h.Path("lesson.lrc")),
              QByteArray("[ti:Lesson] \r\n[00:00.000]one\r\n[00:02.500]tw\r\n"));
    // Once written, the file holds what the learner sees: the next save asks nothing.
    h.view->OnCommand(Cmd::SaveMarks);
    // Three saves, two confirmations: the refusal left the question standing for the next save,
    // and the accepted one settled it.
    EXPECT_EQ(h.prompts.confirmations.size(), 2);
    EXPECT_TRUE(h.prompts.yesNoAnswers.empty());
}
