#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/ISelection.h"
#include "marks/core/MarksFile.h"
#include "player/core/CommandIds.h"
#include "player/core/PlayState.h"
#include "player/core/ViewTimerIds.h"
#include "subtitles/CBackEdit.h"
#include "subtitles/CDictationList.h"
#include "tests/kit/ViewHarness.h"
#include "tests/support/TestFiles.h"

using echoloop::test::ViewHarness;
namespace Cmd = echoloop::player::Cmd;
namespace PlayState = echoloop::player::PlayState;
namespace ViewTimer = echoloop::player::ViewTimer;

namespace {

// Ten seconds at 44100 Hz: marks 0, 110250, 220500, 352800 and the end mark 440800.
const QByteArray kLesson =
    "[ti:Lesson]\r\n[00:00.000]one\r\n[00:02.500]two\r\n[00:05.000]three\r\n[00:08.000]four\r\n";

// A lesson open with the dictation list and the bar shown, in repeat mode, on sentence 1.
class DictationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        h.Start();
        path = h.OpenLesson("lesson.wav", 10, kLesson);
        h.view->OnCommand(Cmd::Dictation);
        list = h.view->findChild<CDictationList*>();
        ASSERT_NE(list, nullptr);
    }
    QStringList Rows() const {
        QStringList rows;
        for (int r = 0; r < list->RowCount(); ++r) {
            rows << list->RowText(r);
        }
        return rows;
    }
    void Type(const QString& text) {
        ASSERT_NE(list->Editor(), nullptr);
        list->Editor()->setText(text);
    }
    void PressBackspace() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QCoreApplication::sendEvent(list->Editor(), &press);
    }

    ViewHarness h;
    QString path;
    CDictationList* list = nullptr;
};

} // namespace

TEST_F(DictationFixture, RowsAreTheHeaderAndTheSentencesTexts) {
    EXPECT_EQ(Rows(), (QStringList{"[ti:Lesson] ", "one", "two", "three", "four"}));
    EXPECT_EQ(list->headerItem()->text(0), "LRC");
    EXPECT_EQ(list->accessibleName(), "听写本");
    // The list follows the sentence being worked on: sentence 1's row is open for typing.
    EXPECT_EQ(h.view->m_labelEditActive, 1);
    EXPECT_EQ(h.view->m_editedItem, 1);
    ASSERT_NE(list->Editor(), nullptr);
    EXPECT_EQ(list->Editor()->text(), "one");
    // The caret after the text: what is typed continues the row, never lands in front of it.
    EXPECT_EQ(list->Editor()->cursorPosition(), 3);
}

TEST_F(DictationFixture, ATypedRowBecomesTheSentencesTextInTheMarksFile) {
    list->OpenEditor(2, true);
    Type("two, typed");
    list->EndEdit();
    auto& v = *h.view;
    EXPECT_EQ(v.m_lyrics[1].m_text, "two, typed");
    EXPECT_EQ(list->RowText(2), "two, typed");
    EXPECT_EQ(v.m_marksDirty, 1);
    EXPECT_EQ(v.m_labelEditActive, 0);
    EXPECT_EQ(h.timers.Interval(ViewTimer::Subtitle), 1000); // the follow goes on after an edit
    v.OnCommand(Cmd::SaveMarks);
    const QByteArray saved = echoloop::test::ReadBytes(echoloop::marks::MarksPathFor(path));
    EXPECT_TRUE(saved.contains("[00:02.500]two, typed\r\n")) << saved.toStdString();
    EXPECT_EQ(v.m_marksDirty, 0);
}

TEST_F(DictationFixture, SavingKeepsTheRowStillBeingTyped) {
    list->OpenEditor(3, true);
    Type("three, still typing");
    h.view->OnCommand(Cmd::SaveMarks);
    const QByteArray saved = echoloop::test::ReadBytes(echoloop::marks::MarksPathFor(path));
    EXPECT_TRUE(saved.contains("[00:05.000]three, still typing\r\n")) << saved.toStdString();
}

TEST_F(DictationFixture, AnEditThatChangesNothingLeavesNothingToSave) {
    list->OpenEditor(2, true);
    list->EndEdit();
    EXPECT_EQ(h.view->m_marksDirty, 0);
}

TEST_F(DictationFixture, TheHeaderRowChangesOnlyWhatTheListShows) {
    list->OpenEditor(0, true);
    Type("my notes");
    list->EndEdit();
    EXPECT_EQ(list->RowText(0), "my notes");
    EXPECT_EQ(h.view->m_lyricHeader, "[ti:Lesson] ");
    EXPECT_EQ(h.view->m_lyrics[0].m_text, "one");
    EXPECT_EQ(h.view->m_marksDirty, 1);
}

TEST_F(DictationFixture, BackspaceAtTheVeryStartStepsToThePreviousSentence) {
    auto& v = *h.view;
    v.OnCommand(Cmd::NextSentence);
    v.OnCommand(Cmd::NextSentence);
    ASSERT_EQ(v.m_sentence, 3);
    ASSERT_EQ(v.m_editedItem, 3);
    // Elsewhere in the row Backspace deletes as always.
    list->Editor()->setCursorPosition(5);
    PressBackspace();
    EXPECT_EQ(list->Editor()->text(), "thre");
    EXPECT_EQ(v.m_sentence, 3);
    // With text selected it deletes the selection, even from the start.
    list->Editor()->setSelection(0, 2);
    PressBackspace();
    EXPECT_EQ(list->Editor()->text(), "re");
    EXPECT_EQ(v.m_sentence, 3);
    // At the very start it goes back one sentence, whose row opens with the caret at its end.
    list->Editor()->setCursorPosition(0);
    PressBackspace();
    EXPECT_EQ(v.m_sentence, 2);
    EXPECT_EQ(v.m_editedItem, 2);
    ASSERT_NE(list->Editor(), nullptr);
    EXPECT_EQ(list->Editor()->text(), "two");
    EXPECT_EQ(list->Editor()->cursorPosition(), 3);
    // The row left behind kept what was typed into it.
    EXPECT_EQ(v.m_lyrics[2].m_text, "re");
}

TEST_F(DictationFixture, ClickingARowPlaysItsSentence) {
    auto& v = *h.view;
    emit list->clicked(list->model()->index(3, 0));
    EXPECT_EQ(v.m_sentence, 3);
    EXPECT_EQ(v.m_playState, PlayState::Playing);
    EXPECT_EQ(v.m_selection->GetSelStart(), 220500u);
    EXPECT_EQ(v.m_editedItem, 3);
    ASSERT_NE(list->Editor(), nullptr);
    EXPECT_EQ(list->Editor()->text(), "three");

    // Outside repeat mode the click moves the cursor to the row's time.
    v.OnCommand(Cmd::RepeatMode);
    ASSERT_EQ(v.m_repeatMode, 0);
    emit list->clicked(list->model()->index(4, 0));
    EXPECT_EQ(v.m_playState, PlayState::Playing);
    EXPECT_GE(v.m_selection->GetPosition(), 352800u);
}

TEST_F(DictationFixture, PointingAtARowShowsItsTextOnlyWhileNothingPlays) {
    auto& v = *h.view;
    list->EndEdit();
    ASSERT_EQ(v.m_playState, PlayState::Stopped);
    emit list->entered(list->model()->index(3, 0));
    EXPECT_EQ(v.m_subtitleText, "three");

    v.StartPlayback();
    emit list->entered(list->model()->index(2, 0));
    EXPECT_EQ(v.m_subtitleText, "three");

    v.PausePlayback();
    emit list->entered(list->model()->index(2, 0));
    EXPECT_EQ(v.m_subtitleText, "two");

    // A row being edited keeps the bar on that row.
    list->OpenEditor(4, true);
    emit list->entered(list->model()->index(1, 0));
    EXPECT_EQ(v.m_subtitleText, "four");
}

TEST_F(DictationFixture, RowsFollowEveryChangeOfTheMarks) {
    auto& v = *h.view;
    list->OpenEditor(2, true);
    Type("two, typed");
    // A mark inserted in sentence 2 splits it; what was being typed stays with its sentence.
    v.m_selection->SetPosition(150000);
    v.OnCommand(Cmd::InsertMark);
    EXPECT_EQ(Rows(), (QStringList{"[ti:Lesson] ", "one", "two, typed", "", "three", "four"}));
    EXPECT_EQ(v.m_lyrics.size(), 5);

    // Deleting the end of sentence 2 joins the texts again.
    v.m_selection->SetPosition(120000);
    v.OnCommand(Cmd::DeleteMark);
    EXPECT_EQ(Rows(), (QStringList{"[ti:Lesson] ", "one", "two, typed", "three", "four"}));

    // Opening a file without marks empties the list.
    h.prompts.yesNoAnswers = {false}; // the changed texts are not saved
    ASSERT_TRUE(h.Open(h.MakeWav("bare.wav", 3)));
    EXPECT_EQ(Rows(), QStringList{""});
}

namespace {

// The same lesson before anything is typed, as the automatic split leaves it.
const QByteArray kUntyped = "[00:00.000]\r\n[00:02.500]\r\n[00:05.000]\r\n[00:08.000]\r\n";

// A learner at the keyboard: the view shown and active, "]" stepping to the next sentence as the
// window's shortcut does, keys going to whatever has the focus, and time passing between them.
class DictationAtTheKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        h.Start();
        h.OpenLesson("lesson.wav", 10, kUntyped);
        auto* step = new QAction(h.view.get());
        step->setShortcut(QKeySequence(Qt::Key_BracketRight));
        QObject::connect(step, &QAction::triggered, h.view.get(),
                         [this] { h.view->OnCommand(Cmd::NextSentence); });
        h.view->addAction(step);
        h.view->show();
        QApplication::setActiveWindow(h.view.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(h.view.get()));
        h.view->OnCommand(Cmd::Dictation);
        list = h.view->findChild<CDictationList*>();
        ASSERT_NE(list, nullptr);
    }
    QWidget* Focus() {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr);
        return focus ? focus : h.view.get();
    }
    void Type(const QString& text) {
        QTest::keyClicks(Focus(), text);
        Pass(300);
    }
    void Press(Qt::Key key) {
        QTest::keyClick(Focus(), key);
        Pass(300);
    }
    // The loop plays on, and the follow timer, when it runs, has its turn.
    void Pass(int ms) {
        h.Advance(ms);
        if (h.timers.IsRunning(ViewTimer::Subtitle)) {
            h.view->OnTimer(ViewTimer::Subtitle);
        }
    }
    QStringList Rows() const {
        QStringList rows;
        for (int r = 1; r < list->RowCount(); ++r) {
            rows << list->RowText(r);
        }
        return rows;
    }

    ViewHarness h;
    CDictationList* list = nullptr;
};

} // namespace

TEST_F(DictationAtTheKeyboard, SentenceAfterSentenceEachRowGetsItsOwnText) {
    auto& v = *h.view;
    Type("I would like a ticket");
    Press(Qt::Key_Return);
    Pass(1500);
    Type(" please");
    Press(Qt::Key_Return);
    EXPECT_EQ(v.m_lyrics[0].m_text, "I would like a ticket please");
    Press(Qt::Key_BracketRight);
    ASSERT_EQ(v.m_sentence, 2);
    Type("The train leaves at seven");
    Press(Qt::Key_Return);
    Pass(1500);
    // Up and Down go to the rows above and below, each row's sentence with it.
    Press(Qt::Key_Up);
    EXPECT_EQ(v.m_sentence, 1);
    Type(",");
    Press(Qt::Key_Down);
    EXPECT_EQ(v.m_sentence, 2);
    Type(".");
    Press(Qt::Key_Return);
    EXPECT_EQ(Rows(), (QStringList{"I would like a ticket please,", "The train leaves at seven.", "", ""}));
    EXPECT_EQ(v.m_lyrics[1].m_text, "The train leaves at seven.");
    EXPECT_EQ(v.m_marksDirty, 1);
    // Up from the first sentence stays there: the header row is no sentence.
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    EXPECT_EQ(v.m_sentence, 1);
    ASSERT_NE(list->Editor(), nullptr);
    EXPECT_EQ(list->Editor()->text(), "I would like a ticket please,");
}

TEST(DictationAndTheRepeatLoop, OpeningTheListBetweenTwoPlaysKeepsTheSentenceAndItsCount) {
    for (const bool pausedFirst : {true, false}) {
        SCOPED_TRACE(pausedFirst ? "paused in the pause" : "in the pause");
        ViewHarness h;
        h.settings->WriteInt("ITERATE", "TIMES", 3);
        h.settings->WriteInt("ITERATE", "INTERVAL", 100);
        h.Start();
        h.OpenLesson("lesson.wav", 10, kLesson);
        auto& v = *h.view;
        v.OnCommand(Cmd::RepeatMode);
        v.OnCommand(Cmd::NextSentence);
        ASSERT_EQ(v.m_sentence, 2);
        // The first play of sentence 2 ends; the pause after it begins.
        for (int ms = 0; ms < 5000 && !h.timers.IsRunning(ViewTimer::Pause); ms += 50) {
            h.Advance(50);
        }
        ASSERT_TRUE(h.timers.IsRunning(ViewTimer::Pause));
        ASSERT_EQ(v.m_repeatCount, 1);
        if (pausedFirst) {
            v.OnCommand(Cmd::PlayPause); // "\"
        }
        v.OnCommand(Cmd::Dictation);
        EXPECT_EQ(v.m_sentence, 2);
        EXPECT_EQ(v.m_repeatCount, 1);
        EXPECT_EQ(v.m_editedItem, 2);
        EXPECT_EQ(v.m_selection->GetSelStart(), 110250u);
    }
}
