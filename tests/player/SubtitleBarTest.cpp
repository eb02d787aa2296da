/*
 * Drives the whole player view through its commands and its timer entry point, and checks what the
 * subtitle bar shows, when it looks again and how it shares the window with the waveform and the
 * dictation list. A test prepares settings before Start, opens a lesson, then sets the cursor and
 * calls OnTimer itself, so nothing depends on real time. The text shown and the interval chosen
 * for the next look are two results of the same timer call.
 */
#include <QAccessible>

#include <gtest/gtest.h>

#include "engine/ISelection.h"
#include "player/core/CommandIds.h"
#include "player/core/ViewTimerIds.h"
#include "subtitles/CDictationList.h"
#include "subtitles/CSubtitleBar.h"
#include "tests/kit/ViewHarness.h"

using echoloop::test::ViewHarness;
namespace Cmd = echoloop::player::Cmd;
namespace ViewTimer = echoloop::player::ViewTimer;

namespace {

// Ten seconds at 44100 Hz: marks 0, 110250, 220500, 352800 and the end mark 440800.
const QByteArray kLesson = "[00:00.000]one\r\n[00:02.500]two\r\n[00:05.000]three\r\n[00:08.000]four\r\n";

int SubtitleInterval(ViewHarness& h) {
    return h.timers.Interval(ViewTimer::Subtitle);
}

CSubtitleBar& Bar(ViewHarness& h) {
    auto* bar = h.view->findChild<CSubtitleBar*>();
    EXPECT_NE(bar, nullptr);
    return *bar;
}

// Asks through the accessibility interface, the way a screen reader does, instead of reading the
// widget's property. "(none)" keeps a missing interface apart from an empty name.
QString AccessibleName(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible ? accessible->text(QAccessible::Name) : QString("(none)");
}

} // namespace

TEST(SubtitleBar, ShowsTheSentenceUnderTheCursorAndNamesItForScreenReaders) {
    ViewHarness h;
    h.Start();
    h.OpenLesson("lesson.wav", 10, kLesson);
    auto& v = *h.view;
    v.OnCommand(Cmd::SubtitleBar); // F6
    EXPECT_EQ(v.m_subtitleBar, 1);
    // The waveform's share drops from 1000 to 820 while the bar is shown; hiding the bar below
    // must give the full 1000 back.
    EXPECT_EQ(v.m_waveShare, 820);
    EXPECT_FALSE(Bar(h).isHidden());
    EXPECT_EQ(Bar(h).geometry(), v.m_subtitleRect);
    // Shown, the bar is empty until the follow timer looks 200 ms later.
    EXPECT_EQ(v.m_subtitleText, "");
    EXPECT_EQ(SubtitleInterval(h), 200);

    // 230000 lies between the marks 220500 and 352800, so the third sentence is under the cursor.
    v.m_selection->SetPosition(230000);
    v.OnTimer(ViewTimer::Subtitle);
    EXPECT_EQ(v.m_subtitleText, "three");
    EXPECT_EQ(AccessibleName(Bar(h)), "three");

    v.OnCommand(Cmd::SubtitleBar);
    EXPECT_EQ(v.m_subtitleBar, 0);
    EXPECT_EQ(v.m_waveShare, 1000);
    EXPECT_TRUE(Bar(h).isHidden());
    // Shown again, it starts empty once more.
    v.OnCommand(Cmd::SubtitleBar);
    EXPECT_EQ(AccessibleName(Bar(h)), "");
}

TEST(SubtitleBar, TheNextLookIsAtTheEndOfTheSentenceBeingPlayed) {
    ViewHarness h;
    h.Start();
    h.OpenLesson("lesson.wav", 10, kLesson);
    auto& v = *h.view;
    v.OnCommand(Cmd::SubtitleBar);
    // The short interval below depends on playback running; the last part of this test uses the
    // same cursor position while stopped and expects 1000 ms.
    v.StartPlayback();
    // 441 frames before the end of sentence 2 in a 44100 Hz file: 10 ms.
    v.m_selection->SetPosition(220500 - 441);
    v.OnTimer(ViewTimer::Subtitle);
    EXPECT_EQ(v.m_subtitleText, "two");
    EXPECT_EQ(SubtitleInterval(h), 10);

    // Past the last mark no sentence ends ahead: the timer looks again at a calm pace.
    v.m_selection->SetPosition(440900);
    v.OnTimer(ViewTimer::Subtitle);
    // The file has 441000 frames, so 440900 is still inside it but 100 frames past the end mark.
    // The text expected there is the first sentence's.
    EXPECT_EQ(v.m_subtitleText, "one");
    EXPECT_EQ(SubtitleInterval(h), 1000);

    // Stopped, the cursor never reaches the end either.
    v.StopPlayback();
    v.m_selection->SetPosition(220500 - 441);
    v.OnTimer(ViewTimer::Subtitle);
    EXPECT_EQ(SubtitleInterval(h), 1000);
}

TEST(SubtitleBar, InRepeatModeTheRepeatedSentenceStaysShownBetweenItsPlays) {
    ViewHarness h;
    // Written before Start so the view comes up with three plays per sentence, which leaves plays
    // to come when the cursor reaches the end of the first.
    h.settings->WriteInt("ITERATE", "TIMES", 3);
    h.Start();
    h.OpenLesson("lesson.wav", 10, kLesson);
    auto& v = *h.view;
    v.OnCommand(Cmd::SubtitleBar);
    v.OnCommand(Cmd::NextSentence); // sentence 2, played
    v.OnCommand(Cmd::RepeatMode);
    ASSERT_EQ(v.m_sentence, 2);
    // The play ends with the cursor on sentence 3's first frame.
    v.m_selection->SetPosition(220500);
    v.OnTimer(ViewTimer::Subtitle);
    // By position alone, frame 220500 belongs to "three". In repeat mode the sentence being
    // repeated decides the text, so it does not flicker between plays.
    EXPECT_EQ(v.m_subtitleText, "two");
}

TEST(SubtitleBar, WithoutAMarksFileItStaysEmptyAndTheTimerNeverStarts) {
    ViewHarness h;
    h.Start();
    ASSERT_TRUE(h.Open(h.MakeWav("bare.wav", 3)));
    h.view->OnCommand(Cmd::SubtitleBar);
    h.view->OnCommand(Cmd::PlayPause);
    // Neither showing the bar nor starting playback may set the timer, since without marks there
    // is no sentence to follow.
    EXPECT_FALSE(h.timers.IsRunning(ViewTimer::Subtitle));
    EXPECT_EQ(Bar(h).accessibleName(), "");
}

TEST(SubtitleBar, OpeningAFileShowsTheMarksFilesHeader) {
    ViewHarness h;
    h.Start();
    // The bar is shown before the file is opened, so opening alone has to bring the header into
    // it.
    h.view->OnCommand(Cmd::SubtitleBar);
    h.OpenLesson("lesson.wav", 10, "[ti:Lesson]\r\n" + kLesson);
    EXPECT_EQ(Bar(h).accessibleName(), "[ti:Lesson] ");
}

TEST(WindowStyle, TheSubtitleBarAndTheDictationListComeBackAsTheyWereLeft) {
    const struct {
        uint32_t stored;
        int bar, dictation, repeat;
    } cases[] = {
        {0x00FF00FFu, 1, 0, 0},
        {0xFF00FFFFu, 0, 1, 1}, // the list without the bar, repeat mode on
        {0x00FFFFFFu, 1, 1, 0},
    };
    for (const auto& c : cases) {
        ViewHarness h;
        // The cast keeps all 32 bits: 0xFF00FFFF does not fit a positive int, is stored as a
        // negative one, and compares equal again after the cast back below.
        h.settings->WriteInt("PREFERENCE", "WINSTYLE", static_cast<int>(c.stored));
        h.Start();
        auto& v = *h.view;
        EXPECT_EQ(v.m_subtitleBar, c.bar) << std::hex << c.stored;
        EXPECT_EQ(v.m_dictationMode, c.dictation) << std::hex << c.stored;
        EXPECT_EQ(v.m_repeatMode, c.repeat) << std::hex << c.stored;
        EXPECT_EQ(v.findChild<CDictationList*>() != nullptr, c.dictation == 1) << std::hex << c.stored;
        h.Destroy();
        EXPECT_EQ(static_cast<uint32_t>(h.settings->ReadInt("PREFERENCE", "WINSTYLE", 0)), c.stored);
    }
}

TEST(Layout, TheBarSitsAboveTheListWhichTakesTheUpperPart) {
    ViewHarness h;
    h.Start();
    auto& v = *h.view;
    v.OnCommand(Cmd::Dictation);
    auto* list = v.findChild<CDictationList*>();
    ASSERT_NE(list, nullptr);
    // 772 × 280 with the default font: a 53-pixel bar, the list down to 800 per mille.
    EXPECT_EQ(Bar(h).geometry(), QRect(0, 0, 772, 53));
    // The list ends at 800 per mille of the height: 280 * 0.8 = 224, less the 53 pixels of the bar
    // above it leaves 171.
    EXPECT_EQ(list->geometry(), QRect(0, 53, 772, 171));
    EXPECT_EQ(v.m_listShare, 800);
    v.OnCommand(Cmd::Dictation);
    EXPECT_EQ(v.m_listShare, 0);
    EXPECT_TRUE(list->isHidden());
}

TEST(Dictation, SwitchingTheListOffClosesTheBarOnlyWhenThePreferenceSaysSo) {
    for (int closeLyric : {0, 1}) {
        ViewHarness h;
        h.settings->WriteInt("PREFERENCE", "CLOSELYRIC", closeLyric);
        h.Start();
        h.view->OnCommand(Cmd::Dictation);
        // The one Dictation command has switched on the list, the bar and repeat mode together.
        // Switching the list off takes the bar along when CLOSELYRIC is 1 and leaves it when it is
        // 0.
        ASSERT_EQ(h.view->m_subtitleBar, 1);
        ASSERT_EQ(h.view->m_repeatMode, 1);
        h.view->OnCommand(Cmd::Dictation);
        EXPECT_EQ(h.view->m_dictationMode, 0);
        EXPECT_EQ(h.view->m_subtitleBar, closeLyric ? 0 : 1) << closeLyric;
    }
}
