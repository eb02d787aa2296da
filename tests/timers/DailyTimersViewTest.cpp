// The daily timers in the view: the check on the title timer, the run switch, the dialog and the
// power-off after a sleep timer, which reaches only the counting fake.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "marks/core/MarksFile.h"
#include "player/core/CommandIds.h"
#include "player/core/PlayState.h"
#include "player/core/StatusPanes.h"
#include "player/core/ViewTimerIds.h"
#include "tests/kit/ViewHarness.h"
#include "tests/support/TestFiles.h"
#include "timers/CTimerDlg.h"
#include "timers/TimerController.h"

namespace Cmd = echoloop::player::Cmd;
namespace ViewTimer = echoloop::player::ViewTimer;
namespace PlayState = echoloop::player::PlayState;
namespace StatusPane = echoloop::player::StatusPane;
namespace EditorState = echoloop::engine::EditorState;
using echoloop::test::ReadBytes;
using echoloop::test::ViewHarness;

namespace {
// The default date of CheckAt. It is a working day under the default rest days, Saturday and
// Sunday.
const QDate kMonday(2026, 12, 14);
const QDate kSunday(2026, 12, 13);

// Call it before Start, which loads the timers from the settings. The number counts from 1 as the
// sections do, while the dialog's rows count from 0. The time is in minutes since midnight; for
// shut, 256 is a timer that is on and 257 one that is on and also shuts down.
void StoreTimer(ViewHarness& h, int number, int time, int shut, const QString& prompt) {
    const QString section = QStringLiteral("TIMER%1").arg(number);
    h.settings->WriteInt(section, "TIME", time);
    h.settings->WriteInt(section, "SHUT", shut);
    h.settings->WriteString(section, "PROMPT", prompt);
}

// One run of the 15-second timer at the given local time.
void CheckAt(ViewHarness& h, QTime time, QDate date = kMonday) {
    // The clock has to be set first, because the check reads it when the timer event arrives.
    // Calling OnTimer directly spares the test the real 15 seconds.
    h.now = QDateTime(date, time);
    h.view->OnTimer(ViewTimer::Title);
}
} // namespace

// Time 600 is 10:00, and the window covers the minutes 600 to 615, so 10:15:59 still rings and
// 10:16:00 does not.
TEST(DailyTimersView, ADueTimerShowsItsPromptPausesAndRingsThroughItsWindow) {
    ViewHarness h;
    StoreTimer(h, 2, 600, 256, "该背单词了");
    h.settings->WriteString("TITLE", "SAYING1", "坚持就是胜利");
    h.Start();
    h.OpenLesson("lesson.wav", 4, "[00:00.000]a\r\n[00:02.000]b\r\n");
    h.view->OnCommand(Cmd::PlayPause);
    ASSERT_EQ(h.view->m_playState, PlayState::Playing);

    struct Case {
        QTime time;
        bool rings;
    };
    const Case cases[] = {{QTime(9, 59, 59), false},
                          {QTime(10, 0, 0), true},
                          {QTime(10, 7, 30), true},
                          {QTime(10, 15, 59), true},
                          {QTime(10, 16, 0), false}};
    // The cases share one harness and run in clock order. The last one therefore also proves that
    // the saying replaces the prompt once the window has closed.
    for (const Case& c : cases) {
        // The fake collects sounds over the whole test; without clearing, a later case would also
        // see the earlier rings.
        h.sounds.resources.clear();
        CheckAt(h, c.time);
        EXPECT_EQ(h.sounds.resources, c.rings ? QStringList{"WAVE_RINGIN"} : QStringList{})
            << c.time.toString().toStdString();
        EXPECT_EQ(h.frame.title, c.rings ? "该背单词了" : "坚持就是胜利") << c.time.toString().toStdString();
    }
    // The pause made by the first ring outlasts the window. No power-off is requested although the
    // timer fired three times, because 256 carries no shutdown bit.
    EXPECT_EQ(h.view->m_playState, PlayState::Paused);
    EXPECT_EQ(h.power.requests, 0);
}

// A slowed sentence sounds from m_speedPlayer and the recording from m_editor, so the ring has to
// reach whichever of them is playing.
TEST(DailyTimersView, TheRingPausesWhatPlaysAndTheStatusSaysSo) {
    for (const bool slowed : {false, true}) {
        SCOPED_TRACE(slowed ? "a slowed sentence" : "the recording");
        ViewHarness h;
        StoreTimer(h, 1, 600, 256, "休息一下");
        h.Start();
        h.OpenLesson("lesson.wav", 4, "[00:00.000]a\r\n[00:02.000]b\r\n");
        auto& v = *h.view;
        v.OnCommand(Cmd::RepeatMode);
        if (slowed) {
            v.OnCommand(Cmd::Slower);
        }
        // After one step slower the pane shows the speed instead of the word for playing, and it
        // must show the same again after the pause.
        const QString playing = slowed ? "90%" : "播放";
        ASSERT_EQ(h.frame.panes[StatusPane::PlayStatus], playing);

        CheckAt(h, QTime(10, 0));
        EXPECT_EQ(h.frame.panes[StatusPane::PlayStatus], "暂停");
        EXPECT_NE(v.m_editor->GetState(), EditorState::Playing);
        EXPECT_NE(v.m_speedPlayer->GetState(), EditorState::Playing);
        // The learner's play goes on where the ring stopped it.
        v.OnCommand(Cmd::PlayPause);
        EXPECT_EQ(h.frame.panes[StatusPane::PlayStatus], playing);
        EXPECT_EQ((slowed ? v.m_speedPlayer : v.m_editor)->GetState(), EditorState::Playing);
    }
}

// The prompt only affects the title: with an empty one the ring and the pause still happen.
TEST(DailyTimersView, AnEmptyPromptLeavesTheTitleAsTheSayingSetIt) {
    ViewHarness h;
    StoreTimer(h, 1, 600, 256, "");
    h.Start();
    CheckAt(h, QTime(10, 0));
    EXPECT_EQ(h.frame.title, "Echoloop");
    EXPECT_EQ(h.sounds.resources, QStringList{"WAVE_RINGIN"});
    // A stopped player counts as paused afterwards.
    EXPECT_EQ(h.view->m_playState, PlayState::Paused);
}

// 1380 is 23:00, and the checks 15 seconds apart all fall into one window. The firings alternate
// between ringing alone and ringing with a power-off request.
TEST(DailyTimersView, ASleepTimerRingsFirstThenSavesTheMarksAndPowersOff) {
    ViewHarness h;
    StoreTimer(h, 3, 1380, 257, "晚安");
    h.Start();
    const QString lesson = h.OpenLesson("night.wav", 4, "[00:00.000]a\r\n[00:02.000]b\r\n");
    // Positions count samples, so 44100 * 3 is three seconds at 44100 per second. That is the
    // [00:03.000] looked for in the marks file below.
    h.view->m_selection->SetPosition(44100 * 3);
    h.view->OnCommand(Cmd::InsertMark);
    ASSERT_EQ(h.view->m_marksDirty, 1);

    CheckAt(h, QTime(23, 0, 5));
    EXPECT_EQ(h.sounds.resources, QStringList{"WAVE_RINGOUT"});
    EXPECT_EQ(h.power.requests, 0);
    // The first firing only warns, so the marks are still unsaved here.
    EXPECT_EQ(h.view->m_marksDirty, 1);

    CheckAt(h, QTime(23, 0, 20));
    EXPECT_EQ(h.sounds.resources, (QStringList{"WAVE_RINGOUT", "WAVE_RINGOUT"}));
    EXPECT_EQ(h.power.requests, 1);
    // The mark left unsaved by the first firing is written by the one that asks for the power-off,
    // so a shutdown does not lose it.
    EXPECT_EQ(h.view->m_marksDirty, 0);
    EXPECT_TRUE(ReadBytes(echoloop::marks::MarksPathFor(lesson)).contains("[00:03.000]"));

    // The system did not go down: the third firing rings, the fourth asks again.
    CheckAt(h, QTime(23, 0, 35));
    CheckAt(h, QTime(23, 0, 50));
    EXPECT_EQ(h.power.requests, 2);
}

// A message box runs its own event loop, and the title timer keeps firing inside it.
TEST(DailyTimersView, ACheckDueWhileAMessageOfTheLastIsOpenWaits) {
    ViewHarness h;
    StoreTimer(h, 3, 1380, 257, "晚安");
    h.Start();
    const QString lesson = h.OpenLesson("night.wav", 4, "[00:00.000]a\r\n[00:02.000]b\r\n");
    // Set by hand, since without unsaved marks there would be no save to refuse.
    h.view->m_marksDirty = 1;
    // A folder where the marks file belongs: the save before the power-off is refused and reported.
    const QString marks = echoloop::marks::MarksPathFor(lesson);
    // The file has to go first, as a folder cannot be created under a name that a file still
    // holds.
    ASSERT_TRUE(QFile::remove(marks));
    ASSERT_TRUE(QDir().mkpath(marks));
    // Counts the boxes open at the moment. Only the outermost one runs the nested checks, so a
    // second box opened from inside could not recurse without end.
    int openBoxes = 0;
    h.prompts.onMessage = [&] {
        if (openBoxes++ == 0) { // the learner reads the first box for half a minute
            CheckAt(h, QTime(23, 0, 35));
            CheckAt(h, QTime(23, 0, 50));
        }
        --openBoxes;
    };
    CheckAt(h, QTime(23, 0, 5));
    CheckAt(h, QTime(23, 0, 20));
    // One message and two sounds belong to the checks at 23:00:05 and 23:00:20. Those at :35 and
    // :50 came while the box was open and neither rang nor opened another.
    EXPECT_EQ(h.prompts.messages.size(), 1) << h.prompts.messages.join('\n').toStdString();
    EXPECT_EQ(h.sounds.resources, (QStringList{"WAVE_RINGOUT", "WAVE_RINGOUT"}));
    // The refused save holds back the power-off, and the marks stay flagged as unsaved so that
    // they can still be written.
    EXPECT_EQ(h.power.requests, 0);
    EXPECT_EQ(h.view->m_marksDirty, 1);
    // Once the box is closed the checks go on.
    CheckAt(h, QTime(23, 1, 5));
    EXPECT_EQ(h.sounds.resources.size(), 3);
}

// 420 is 7:00, so 7:01 and 7:02 both lie in the window and only the switch decides whether they
// ring.
TEST(DailyTimersView, TheRunSwitchBeepsIsWrittenAndStopsTheRinging) {
    ViewHarness h;
    StoreTimer(h, 1, 420, 256, "起床");
    h.settings->WriteInt("TIMER1", "RUN", 0); // written, never read: the timers start switched on
    h.Start();
    ICommandTarget::CommandUi ui;
    ASSERT_TRUE(h.view->OnUpdateCommand(Cmd::RunTimers, ui));
    EXPECT_TRUE(ui.checked);

    h.view->OnCommand(Cmd::RunTimers);
    // Switching off beeps with 500 and switching on with 1500, so the two can be told apart by
    // ear.
    EXPECT_EQ(h.sounds.beeps, (std::vector<std::pair<int, int>>{{500, 100}}));
    EXPECT_EQ(h.settings->ReadInt("TIMER1", "RUN", -1), 0);
    CheckAt(h, QTime(7, 1));
    EXPECT_TRUE(h.sounds.resources.isEmpty());

    h.view->OnCommand(Cmd::RunTimers);
    EXPECT_EQ(h.sounds.beeps.back(), (std::pair<int, int>{1500, 100}));
    // The 1 replaces the 0 stored before the start, which shows that the switch writes its state.
    EXPECT_EQ(h.settings->ReadInt("TIMER1", "RUN", -1), 1);
    CheckAt(h, QTime(7, 2));
    EXPECT_EQ(h.sounds.resources, QStringList{"WAVE_RINGIN"});
}

TEST(DailyTimersView, TheDialogSetsATimerThatRingsAtOnceAndIsStored) {
    ViewHarness h;
    h.Start();
    h.prompts.dialogAnswer = true;
    // The callback edits the real dialog while it is up, and dialogAnswer then stands for OK. The
    // cast to a reference throws if another dialog was opened, so the test cannot pass on the
    // wrong one.
    h.prompts.onDialog = [](QWidget& widget) {
        auto& dialog = dynamic_cast<CTimerDlg&>(widget);
        EXPECT_FALSE(dialog.TimeOn(0)->isChecked()); // never set: shown without a time
        EXPECT_EQ(dialog.TimeEdit(0)->time(), QTime(1, 0));
        dialog.TimeOn(0)->setChecked(true);
        dialog.TimeEdit(0)->setTime(QTime(21, 30));
        // The text has 17 characters; both the stored prompt and the title end up with 16.
        dialog.PromptEdit(0)->setText("这段提示语一共有十七个字超过了上限");
        dialog.ShutdownBox(1)->setChecked(true);
        dialog.RestDayList()->item(0)->setSelected(false); // Sunday becomes a working day
        dialog.RestDayList()->item(3)->setSelected(true);  // Wednesday a rest day
    };
    h.view->OnCommand(Cmd::TimerSettings);

    auto& s = *h.settings;
    EXPECT_EQ(s.ReadInt("TIMER1", "TIME", -1), 21 * 60 + 30);
    EXPECT_EQ(s.ReadInt("TIMER1", "SHUT", -1), 256);
    EXPECT_EQ(s.ReadString("TIMER1", "PROMPT").size(), 16);
    EXPECT_EQ(s.ReadInt("TIMER2", "TIME", -1), -1); // no time picked: TIME is not written
    // A shutdown box ticked without a time stores just the shutdown bit, so the timer stays off.
    EXPECT_EQ(s.ReadInt("TIMER2", "SHUT", -1), 1);
    // Row i of the list weighs 64 >> i, from Sunday = 64 to Saturday = 1. The default 65 loses 64
    // and gains 8 for Wednesday, which leaves 9.
    EXPECT_EQ(s.ReadInt("TIMER1", "RESTDAYS", -1), 8 | 1); // Wednesday and Saturday

    // No restart lies between OK and this check: the running timers take the new time and the
    // shortened prompt directly.
    CheckAt(h, QTime(21, 30));
    EXPECT_EQ(h.sounds.resources, QStringList{"WAVE_RINGIN"});
    EXPECT_EQ(h.frame.title.size(), 16);
}

TEST(DailyTimersView, OnARestDayNoTimerFiresAndOkStoresOnlyTheRestDays) {
    ViewHarness h;
    // The clock must show Sunday before Start, because the rest day is decided there and holds for
    // the whole run.
    h.now = QDateTime(kSunday, QTime(6, 0));
    StoreTimer(h, 1, 600, 256, "上课");
    StoreTimer(h, 2, 600, 257, "睡觉");
    h.Start();
    CheckAt(h, QTime(10, 0), kSunday);
    EXPECT_TRUE(h.sounds.resources.isEmpty());

    h.prompts.dialogAnswer = true;
    h.prompts.onDialog = [](QWidget& widget) {
        auto& dialog = dynamic_cast<CTimerDlg&>(widget);
        // Timers 1 and 2 are stored as on, yet they show no time, since the rest day switched them
        // off for this run.
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(dialog.TimeOn(i)->isChecked()) << i;
        }
        // The shutdown bit of the stored 257 survives the rest day, so its box is still ticked.
        EXPECT_TRUE(dialog.ShutdownBox(1)->isChecked());
        dialog.TimeOn(0)->setChecked(true);
        dialog.TimeEdit(0)->setTime(QTime(11, 0));
        dialog.PromptEdit(0)->setText("改了");
        dialog.RestDayList()->item(6)->setSelected(false); // Saturday becomes a working day
    };
    h.view->OnCommand(Cmd::TimerSettings);
    auto& s = *h.settings;
    // The old values must stay in the store, or the next start on a working day would lose the
    // timer as it was set.
    EXPECT_EQ(s.ReadInt("TIMER1", "TIME", -1), 600);
    EXPECT_EQ(s.ReadInt("TIMER1", "SHUT", -1), 256);
    EXPECT_EQ(s.ReadString("TIMER1", "PROMPT"), "上课");
    // The default 65 without Saturday's 1. Sunday stays a rest day.
    EXPECT_EQ(s.ReadInt("TIMER1", "RESTDAYS", -1), 64);
    // The choice acts for this run all the same.
    CheckAt(h, QTime(11, 0), kSunday);
    EXPECT_EQ(h.sounds.resources, QStringList{"WAVE_RINGIN"});
    EXPECT_EQ(h.frame.title, "改了");
}

// The widgets are changed but the dialog is not accepted, so neither the timer nor the run switch
// may follow them.
TEST(DailyTimersView, CancelKeepsEverything) {
    ViewHarness h;
    StoreTimer(h, 1, 600, 256, "a");
    h.Start();
    h.prompts.dialogAnswer = false;
    h.prompts.onDialog = [](QWidget& widget) {
        auto& dialog = dynamic_cast<CTimerDlg&>(widget);
        dialog.TimeOn(0)->setChecked(false);
        dialog.RunBox()->setChecked(false);
    };
    h.view->OnCommand(Cmd::TimerSettings);
    // Asks the controller itself, because the ring below would not tell which of the two edits had
    // leaked.
    EXPECT_TRUE(h.view->Feature<echoloop::timers::TimerController>()->TimersRunning());
    CheckAt(h, QTime(10, 0));
    EXPECT_EQ(h.sounds.resources, QStringList{"WAVE_RINGIN"});
}
