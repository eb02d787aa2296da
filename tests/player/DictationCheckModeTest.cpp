#include <QFile>

#include <gtest/gtest.h>

#include "marks/core/MarksFile.h"
#include "player/core/CommandIds.h"
#include "player/core/PlayState.h"
#include "subtitles/CBackEdit.h"
#include "subtitles/CDictationList.h"
#include "subtitles/core/DictationSheet.h"
#include "tests/kit/ViewHarness.h"
#include "tests/support/TestFiles.h"

using echoloop::subtitles::DictationSheet;
using echoloop::test::ReadBytes;
using echoloop::test::ViewHarness;
using echoloop::test::WriteBytes;
namespace Cmd = echoloop::player::Cmd;
namespace PlayState = echoloop::player::PlayState;

namespace {

// Ten seconds at 44100 Hz in four sentences with texts, one of them Chinese.
const QByteArray kLesson = "[ti:Lesson]\r\n[00:00.000]The cat sat.\r\n[00:02.500]On the mat.\r\n"
                           "[00:05.000]\xE6\x88\x91\xE5\x96\x9C\xE6\xAC\xA2\xE5\xAD\xA6\xE4\xB9\xA0\r\n"
                           "[00:08.000]Good night!\r\n";

class DictationCheckFixture : public ::testing::Test {
protected:
    void SetUp() override { h.Start(); }
    void OpenLesson(const QByteArray& typed = QByteArray()) {
        if (!typed.isNull()) {
            ASSERT_TRUE(WriteBytes(h.Path("lesson.dictation.txt"), typed));
        }
        path = h.OpenLesson("lesson.wav", 10, kLesson);
    }
    CDictationList* List() const { return h.view->findChild<CDictationList*>(); }
    QStringList Rows() const {
        QStringList rows;
        for (int r = 1; r < List()->RowCount(); ++r) {
            rows << List()->RowText(r);
        }
        return rows;
    }
    void TypeRow(int row, const QString& text) {
        ASSERT_TRUE(List()->OpenEditor(row, true));
        List()->Editor()->setText(text);
        List()->EndEdit();
    }
    bool Offered(int id) {
        CRizeDUZuzerIvazidView::CommandUi ui;
        h.view->OnUpdateCommand(id, ui);
        return ui.enabled;
    }

    ViewHarness h;
    QString path;
};

} // namespace

TEST_F(DictationCheckFixture, TypedLinesAreKeptApartCheckedAndScored) {
    OpenLesson();
    auto& v = *h.view;
    ASSERT_TRUE(Offered(Cmd::DictationCheck));
    // Nothing checked yet: nothing to replay, and the learner is told how to begin.
    v.OnCommand(Cmd::ReplayMistakes);
    EXPECT_TRUE(v.m_replayList.isEmpty());
    ASSERT_FALSE(h.frame.statusMessages.isEmpty());
    EXPECT_TRUE(h.frame.statusMessages.back().contains("Ctrl+J"));
    v.OnCommand(Cmd::DictationCheck);
    ASSERT_EQ(v.m_dictationChecking, 1);
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(v.m_dictationMode, 1);
    EXPECT_EQ(v.m_subtitleBar, 0); // the bar would give the answers away
    EXPECT_TRUE(List()->CheckMode());
    // Nothing typed yet: the rows do not show the texts.
    EXPECT_EQ(Rows(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(v.m_editedItem, 1);

    TypeRow(1, "the cat sat");
    TypeRow(2, "on a mat");
    TypeRow(3, QString::fromUtf8("我喜换学习"));

    EXPECT_EQ(v.m_lyrics[1].m_text, "On the mat."); // the texts stay as they were
    EXPECT_EQ(v.m_marksDirty, 0);
    EXPECT_EQ(Rows(), (QStringList{"the cat sat", "on a mat", QString::fromUtf8("我喜换学习"), ""}));
    EXPECT_EQ(List()->RowCheckSpoken(1), QString::fromUtf8("得分 100%；全对"));
    EXPECT_EQ(List()->RowCheckSpoken(2), QString::fromUtf8("得分 66%；写错：a 应为 the"));
    EXPECT_EQ(List()->RowCheckSpoken(3), QString::fromUtf8("得分 80%；写错：换 应为 欢"));
    EXPECT_EQ(List()->RowCheckSpoken(4), ""); // not typed, not checked
    // 3 + 2 + 4 words right of 3 + 3 + 5.
    EXPECT_EQ(h.frame.dictationScore, QString::fromUtf8("听写得分 81%（已检查 3 句，其中 2 句有错）"));

    // Written at every change, one line per sentence, never into the marks file.
    EXPECT_EQ(ReadBytes(h.Path("lesson.dictation.txt")),
              QString::fromUtf8("the cat sat\non a mat\n我喜换学习\n\n").toUtf8());
    EXPECT_EQ(ReadBytes(echoloop::marks::MarksPathFor(path)), kLesson);

    // Leaving the mode shows the texts again, and the bar.
    v.OnCommand(Cmd::DictationCheck);
    EXPECT_EQ(v.m_dictationChecking, 0);
    EXPECT_FALSE(List()->CheckMode());
    EXPECT_EQ(Rows()[1], "On the mat.");
    EXPECT_EQ(v.m_subtitleBar, 1);
    EXPECT_EQ(h.frame.dictationScore, "");
}

TEST_F(DictationCheckFixture, TheTypedLinesComeBackWithTheRecording) {
    OpenLesson();
    auto& v = *h.view;
    v.OnCommand(Cmd::DictationCheck);
    TypeRow(1, "the cat");
    // Still being typed when the program ends: kept all the same.
    ASSERT_TRUE(List()->OpenEditor(4, true));
    List()->Editor()->setText("good night");
    h.Destroy();
    EXPECT_EQ(ReadBytes(h.Path("lesson.dictation.txt")), "the cat\n\n\ngood night\n");

    h.Start();
    ASSERT_TRUE(h.Open(path));
    h.view->OnCommand(Cmd::DictationCheck);
    EXPECT_EQ(Rows(), (QStringList{"the cat", "", "", "good night"}));
    EXPECT_EQ(List()->RowCheckSpoken(1), QString::fromUtf8("得分 66%；漏写：sat"));
}

TEST_F(DictationCheckFixture, ADamagedSheetOpensWithWhatCanBeRead) {
    OpenLesson("the cat sat\n\xFF\xFE\n"); // two lines of four, the second not UTF-8
    h.view->OnCommand(Cmd::DictationCheck);
    EXPECT_EQ(Rows().size(), 4);
    EXPECT_EQ(Rows()[0], "the cat sat");
    EXPECT_EQ(Rows()[2], "");
    EXPECT_EQ(h.view->SentencesWithMistakes(), QVector<int>{2});
}

TEST_F(DictationCheckFixture, ReplayingTheMistakesWalksOnlyTheWrongSentences) {
    OpenLesson("the cat sat\non a mat\n\ngood nite\n");
    auto& v = *h.view;
    v.OnCommand(Cmd::DictationCheck);
    ASSERT_TRUE(Offered(Cmd::ReplayMistakes));
    v.m_repeatTimes = 1;
    v.m_pausePercent = 0;
    v.OnCommand(Cmd::ReplayMistakes);
    EXPECT_EQ(v.m_replayList, (QVector<int>{2, 4}));
    EXPECT_EQ(v.m_repeatMode, 1);
    EXPECT_EQ(v.m_sentence, 2);
    EXPECT_EQ(v.m_playState, PlayState::Playing);

    // The repeat loop goes on by itself through sentences 2 and 4 only, round and round.
    QVector<int> visited{v.m_sentence};
    for (int step = 0; step < 600 && visited.size() < 5; ++step) {
        h.Advance(50);
        if (v.m_sentence != visited.back()) {
            visited.append(v.m_sentence);
        }
    }
    EXPECT_EQ(visited, (QVector<int>{2, 4, 2, 4, 2}));
    // Stepping by hand as well.
    v.OnCommand(Cmd::NextSentence);
    EXPECT_EQ(v.m_sentence, 4);

    // A sentence put right leaves the walk.
    TypeRow(2, "on the mat");
    EXPECT_EQ(v.m_replayList, QVector<int>{4});

    // The key again: every sentence is repeated once more.
    v.OnCommand(Cmd::ReplayMistakes);
    EXPECT_TRUE(v.m_replayList.isEmpty());
    v.m_sentence = 2;
    v.OnCommand(Cmd::NextSentence);
    EXPECT_EQ(v.m_sentence, 3);
}

TEST_F(DictationCheckFixture, ClosingTheListEndsTheCheckAndItsReplay) {
    OpenLesson("on a mat\n");
    auto& v = *h.view;
    v.OnCommand(Cmd::DictationCheck);
    v.OnCommand(Cmd::ReplayMistakes);
    ASSERT_EQ(v.m_replayList, QVector<int>{1});
    v.OnCommand(Cmd::Dictation);
    EXPECT_EQ(v.m_dictationMode, 0);
    EXPECT_EQ(v.m_dictationChecking, 0);
    EXPECT_TRUE(v.m_replayList.isEmpty());
    EXPECT_EQ(h.frame.dictationScore, "");
    // Shown again, the list holds the texts.
    v.OnCommand(Cmd::Dictation);
    EXPECT_FALSE(List()->CheckMode());
    EXPECT_EQ(Rows()[0], "The cat sat.");
}

TEST_F(DictationCheckFixture, NothingToReplayWhenEveryCheckedSentenceIsRight) {
    OpenLesson("the cat sat\n");
    h.view->OnCommand(Cmd::DictationCheck);
    h.view->OnCommand(Cmd::ReplayMistakes);
    EXPECT_TRUE(h.view->m_replayList.isEmpty());
    ASSERT_FALSE(h.frame.statusMessages.isEmpty());
    EXPECT_TRUE(h.frame.statusMessages.back().contains(QString::fromUtf8("没有错句")));
}

TEST_F(DictationCheckFixture, NotOfferedWhenSwitchedOffOrWithoutTexts) {
    OpenLesson();
    auto& v = *h.view;
    v.m_dictationCheck = false;
    EXPECT_FALSE(Offered(Cmd::DictationCheck));
    EXPECT_FALSE(Offered(Cmd::ReplayMistakes));
    v.OnCommand(Cmd::DictationCheck);
    EXPECT_EQ(v.m_dictationChecking, 0);

    // Texts that are only punctuation give nothing to check against.
    v.m_dictationCheck = true;
    const QString bare = h.MakeWav("bare.wav", 10);
    ASSERT_TRUE(WriteBytes(h.Path("bare.lrc"), "[00:00.000]...\r\n[00:05.000]\r\n"));
    ASSERT_TRUE(h.Open(bare));
    EXPECT_FALSE(v.DictationCheckAvailable());
    v.OnCommand(Cmd::DictationCheck);
    EXPECT_EQ(v.m_dictationChecking, 0);
    EXPECT_TRUE(h.frame.statusMessages.back().contains(QString::fromUtf8("没有文本")));

    // Opening such a recording while checking leaves the checking mode.
    ASSERT_TRUE(h.Open(path));
    v.OnCommand(Cmd::DictationCheck);
    ASSERT_EQ(v.m_dictationChecking, 1);
    h.prompts.yesNoAnswers = {false};
    ASSERT_TRUE(h.Open(bare));
    EXPECT_EQ(v.m_dictationChecking, 0);
}

TEST_F(DictationCheckFixture, ARowTooLongToEditIsNotOpenedAndNoUntouchedLineChanges) {
    // Sentence 1 typed in a legacy code page, sentence 2 longer than a row's editor takes.
    const QByteArray legacy = "\xCE\xD2\xCF\xB2\xBB\xB6";
    const QByteArray longLine(40000, 'a');
    OpenLesson(legacy + "\n" + longLine + "\n");
    auto& v = *h.view;
    v.OnCommand(Cmd::DictationCheck);
    ASSERT_EQ(v.m_editedItem, 1);
    v.OnCommand(Cmd::NextSentence);
    EXPECT_EQ(v.m_sentence, 2);
    EXPECT_EQ(List()->Editor(), nullptr);
    EXPECT_EQ(v.m_labelEditActive, 0);
    ASSERT_FALSE(h.frame.statusMessages.isEmpty());
    EXPECT_TRUE(h.frame.statusMessages.back().contains("32767"))
        << h.frame.statusMessages.back().toStdString();
    EXPECT_EQ(List()->RowText(2).size(), longLine.size());

    v.OnCommand(Cmd::NextSentence);
    TypeRow(3, QString::fromUtf8("我喜欢学习"));
    EXPECT_EQ(ReadBytes(h.Path("lesson.dictation.txt")),
              legacy + "\n" + longLine + "\n" + QString::fromUtf8("我喜欢学习\n\n").toUtf8());
}
