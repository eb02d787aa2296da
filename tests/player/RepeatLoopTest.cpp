/*
 * Runs the repeat loop, speed changes, follow-reading and pausing against a simulated clock and
 * sound device. Commands go into the view, Advance lets audio and timers move on by the given
 * milliseconds, and the checks then look at which of three engines is busy: the editor for normal
 * speed, the speed player for stretched sentences, the recorder for takes. Settings are written
 * before Start, so the view begins with them. The amounts of time advanced are a little longer
 * than the play or pause they should cover, so changing a sentence length or interval means
 * working them out again.
 */
#include <gtest/gtest.h>

#include "app/ViewBridge.h"
#include "engine/IEditor.h"
#include "engine/IFileInfo.h"
#include "engine/ISelection.h"
#include "player/core/CommandIds.h"
#include "player/core/StatusPanes.h"
#include "player/core/ViewTimerIds.h"
#include "tests/kit/ViewHarness.h"
#include "tests/support/TestSignals.h"

namespace StatusPane = echoloop::player::StatusPane;
namespace EditorState = echoloop::engine::EditorState;
using echoloop::test::ViewHarness;
namespace Cmd = echoloop::player::Cmd;
namespace ViewTimer = echoloop::player::ViewTimer;

namespace {
// Four sentences of 3 s each in a 12 s recording (the last ends 200 frames before the end).
struct Lesson {
    // TIMES is the number of plays per sentence, and INTERVAL the pause as a percentage of the
    // sentence's length, so 100 pauses for as long as the sentence lasts and 0 not at all. The
    // lesson is left open with repeat mode still off; tests that need the loop switch it on
    // themselves.
    explicit Lesson(ViewHarness& h, int times, int interval, int follow = 0) : h(h) {
        h.settings->WriteInt("ITERATE", "TIMES", times);
        h.settings->WriteInt("ITERATE", "INTERVAL", interval);
        h.settings->WriteInt("RECORD", "FOLLOW", follow);
        h.Start();
        h.OpenLesson("lesson.wav", 12, "[00:00.000]a\r\n[00:03.000]b\r\n[00:06.000]c\r\n[00:09.000]d\r\n");
    }
    // A reference, so the harness must be declared before the Lesson and outlive it, as it does in
    // each test here.
    ViewHarness& h;
};
} // namespace

TEST(RepeatLoop, OnePlayThenAZeroPauseThenTheNextSentence) {
    ViewHarness h;
    Lesson lesson(h, 1, 0);
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    EXPECT_EQ(v.m_repeatMode, 1);
    EXPECT_EQ(v.m_selection->GetSelStart(), 0u);
    EXPECT_EQ(v.m_selection->GetSelEnd(), 132300u);
    EXPECT_EQ(h.frame.panes[StatusPane::PlayStatus], "播放");
    // The 3 s sentence ends within these 3100 ms. With one play and no pause, sentence 2 has
    // already begun, at 3 × 44100 = 132300.
    h.Advance(3100);
    EXPECT_EQ(v.m_sentence, 2);
    EXPECT_EQ(v.m_selection->GetSelStart(), 132300u);
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Playing);
}

TEST(RepeatLoop, PauseBetweenPlaysFollowsTheSpeedButNotAfterTheLast) {
    ViewHarness h;
    Lesson lesson(h, 2, 100);
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    // Two steps of 10 % down: the sentence now plays stretched from the speed player.
    v.OnCommand(Cmd::Slower);
    v.OnCommand(Cmd::Slower);
    EXPECT_EQ(v.m_speed, 80);
    EXPECT_EQ(h.frame.panes[StatusPane::PlayStatus], "80%");
    EXPECT_EQ(v.m_speedPlayer->GetState(), EditorState::Playing);
    // At 80 % the sentence grows to 132300 × 100 / 80 = 165375 frames. The 2 % margin, 2646
    // frames, leaves room for a stretched length that is not exact.
    EXPECT_NEAR(double(v.m_speedPlayer->GetSelection().GetLength()), 132300 * 100.0 / 80, 132300 * 0.02);
    // Changing the speed starts the sentence again, yet it still counts as the first play.
    EXPECT_EQ(v.m_repeatCount, 1);

    // The stretched play lasts 3750 ms, so this ends just inside the pause. The pause is stretched
    // alike: 3000 × 100 / 80 = 3750 ms.
    h.Advance(3800);
    EXPECT_EQ(h.timers.Interval(ViewTimer::Pause), 3750); // a 3 s sentence at 80 % and INTERVAL 100
    h.Advance(3800);
    EXPECT_EQ(v.m_repeatCount, 2);
    EXPECT_EQ(v.m_speedPlayer->GetState(), EditorState::Playing);
    h.Advance(3800);
    EXPECT_EQ(h.timers.Interval(ViewTimer::Pause), 3000); // after the last play the speed does not count
    h.Advance(3100);
    EXPECT_EQ(v.m_sentence, 2);
    EXPECT_EQ(v.m_speed, 100); // a new sentence starts at normal speed
}

TEST(RepeatLoop, AMarkPlacedOrRemovedWhileASentencePlaysEndsThatPlayAtTheNewEnd) {
    ViewHarness h;
    Lesson lesson(h, 2, 100);
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    h.Advance(1000);
    // The mark goes in at the play position, which after 1000 ms is sample 44100. Sentence 1
    // shrinks from 3 s to 1 s while it is playing.
    v.OnCommand(Cmd::InsertMark);
    ASSERT_EQ(v.m_marks[1], 44100u);
    h.Advance(50);
    // The sentence now ends at the mark: the play stopped there to the sample, the pause began.
    EXPECT_EQ(h.device->Played().size(), 44100u);
    EXPECT_TRUE(h.timers.IsRunning(ViewTimer::Pause));

    // Removing the mark while the (shorter) sentence plays again lets the play run on to 3 s.
    h.Advance(1000);
    ASSERT_EQ(v.m_editor->GetState(), EditorState::Playing);
    h.device->ClearPlayed();
    // The replay has already run for a moment when the device's record is cleared, so the samples
    // counted from here start at this position and not at 0.
    const uint32_t replayedFrom = v.m_selection->GetPosition();
    h.Advance(500);
    v.OnCommand(Cmd::DeleteMark);
    ASSERT_EQ(v.m_marks[1], 132300u);
    h.Advance(3000);
    // After the second play comes a 3 s pause, so nothing from another play gets into the count,
    // which can be compared exactly.
    EXPECT_EQ(h.device->Played().size(), 132300u - replayedFrom);
}

TEST(RepeatLoop, StepsWrapAroundInRepeatMode) {
    ViewHarness h;
    Lesson lesson(h, 10, 0);
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    // Going back from sentence 1 stays there; the wrap is checked at the other end, where going on
    // from sentence 4 leads to sentence 1.
    v.OnCommand(Cmd::PreviousSentence);
    EXPECT_EQ(v.m_sentence, 1);
    for (int k = 2; k <= 4; ++k) {
        v.OnCommand(Cmd::NextSentence);
        EXPECT_EQ(v.m_sentence, k);
    }
    EXPECT_EQ(v.m_selection->GetSelStart(), 396900u);
    v.OnCommand(Cmd::NextSentence);
    EXPECT_EQ(v.m_sentence, 1);
    // Arriving by the wrap starts a fresh count, as for a sentence reached in the usual way.
    EXPECT_EQ(v.m_repeatCount, 1);
}

TEST(RepeatLoop, NormalModeWithoutMarksStepsByAFixedAmountAndWraps) {
    ViewHarness h;
    h.Start();
    ASSERT_TRUE(h.Open(h.MakeWav("plain.wav", 10)));
    auto& v = *h.view;
    v.OnCommand(Cmd::NextSentence);
    // The step is 105000 samples. From 400000 it would reach 505000, past the 441000 samples of
    // the file, so the position goes back to the beginning, which here is sample 1 and not 0.
    EXPECT_EQ(v.m_selection->GetPosition(), 105000u);
    v.m_selection->SetPosition(400000);
    v.OnCommand(Cmd::NextSentence);
    EXPECT_EQ(v.m_selection->GetPosition(), 1u);
}

TEST(RepeatLoop, BackToStartKeepsTheRemainingCount) {
    ViewHarness h;
    Lesson lesson(h, 5, 0);
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    h.Advance(3100 * 2); // two plays
    const int count = v.m_repeatCount;
    // One second into the third play. No play ends between the two readings of the count, so a
    // difference could come only from the command.
    h.Advance(1000);
    v.OnCommand(Cmd::BackToSentenceStart);
    EXPECT_EQ(v.m_repeatCount, count);
    EXPECT_EQ(v.m_selection->GetPosition(), 0u);
}

TEST(RepeatLoop, SlowerAtTheSlowestEndRestartsWithTheCountReduced) {
    ViewHarness h;
    Lesson lesson(h, 5, 0);
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    // Four steps of 10 take the speed from 100 to 60, the lowest value. The fifth, below, can't
    // lower it further and restarts the sentence instead.
    for (int i = 0; i < 4; ++i) {
        v.OnCommand(Cmd::Slower);
    }
    EXPECT_EQ(v.m_speed, 60);
    const int count = v.m_repeatCount;
    v.OnCommand(Cmd::Slower);
    EXPECT_EQ(v.m_speed, 60);
    EXPECT_EQ(v.m_repeatCount, count); // one taken off, one added by the restart
    EXPECT_EQ(v.m_speedPlayState, 0);
}

TEST(FollowRead, ASilentTakeIsNotPlayedBackAndTheSentenceReplays) {
    ViewHarness h;
    Lesson lesson(h, 2, 100, 1);
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    // The play ends after 3000 ms and the pause opens with the start sound and a take. That pause
    // lasts another 3 s, so the second Advance goes just beyond the take's end.
    h.Advance(3100);
    EXPECT_EQ(h.sounds.resources, QStringList{"WAVE_START"});
    EXPECT_EQ(v.m_recorder->GetState(), EditorState::Recording);
    EXPECT_EQ(h.frame.panes[StatusPane::PlayStatus], "录音");
    h.Advance(3100);
    // No input was given to the device, so the take is silent. The loop skips the playback and
    // goes straight to the second play.
    EXPECT_EQ(v.m_recorder->GetState(), EditorState::Idle);
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Playing);
    EXPECT_EQ(v.m_repeatCount, 2);
}

TEST(FollowRead, AVoicedTakeIsPlayedBackFromSample500First) {
    ViewHarness h;
    Lesson lesson(h, 2, 100, 1);
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    // The learner speaks through the play and the pause; the take holds what came in the pause.
    h.device->SetInputSamples(echoloop::test::Sine({300.0}, 44100, 10.0, 6000 / 32767.0));
    h.Advance(3100);
    h.Advance(3100);
    EXPECT_EQ(v.m_recorder->GetState(), EditorState::Playing);
    EXPECT_EQ(h.frame.panes[StatusPane::PlayStatus], "回放");
    // The playback leaves out the first 500 samples of the take, about 11 ms at 44100 Hz.
    EXPECT_EQ(v.m_recorder->GetSelection().GetSelStart(), 500u);
    // The sentence has to wait while the take is heard; the two engines must not sound together.
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Idle);
    h.Advance(3200); // the take ends, then the sentence plays again
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Playing);
}

TEST(FollowRead, TakeVolumeIsKeptAsAPercentageOfThePlaybackVolume) {
    ViewHarness h;
    h.settings->WriteInt("VIEW", "RECVOLUME", 150);
    h.Start();
    EXPECT_EQ(h.view->m_recVolume, 65535); // 150 % of full volume is capped
    // The slider runs the other way round: its value is the distance below full volume, so 65535 -
    // 50000 sets 50000.
    h.view->OnVolumeSlider(65535 - 50000);
    EXPECT_EQ(h.view->m_volume, 50000);
    h.Destroy();
    // The percentage is worked out from the capped take volume and the new playback volume: 65535
    // × 100 / 50000 = 131.07, stored as 131. The 150 read at the start is not kept.
    EXPECT_EQ(h.settings->ReadInt("VIEW", "RECVOLUME", 0), 131);
}

TEST(PlayPause, TogglesBetweenPlayingAndPaused) {
    ViewHarness h;
    Lesson lesson(h, 5, 0);
    auto& v = *h.view;
    v.OnCommand(Cmd::PlayPause);
    // The state is 0 while playing and 2 while paused; with no file open it is 1, as the next test
    // shows.
    EXPECT_EQ(v.m_playState, 0);
    EXPECT_EQ(h.frame.panes[StatusPane::PlayStatus], "播放");
    h.Advance(500);
    v.OnCommand(Cmd::PlayPause);
    EXPECT_EQ(v.m_playState, 2);
    EXPECT_EQ(h.frame.panes[StatusPane::PlayStatus], "暂停");
    const uint32_t at = v.m_selection->GetPosition();
    // Half a second is 22050 samples, and the margin of 2205 allows for 50 ms.
    EXPECT_NEAR(double(at), 22050, 2205);
    v.OnCommand(Cmd::PlayPause);
    EXPECT_EQ(v.m_playState, 0);
    // No time has been advanced since the pause, so resuming must give exactly the same position.
    EXPECT_EQ(v.m_selection->GetPosition(), at);
}

TEST(PlayPause, WithoutAFileTheTransportCommandsDoNothing) {
    ViewHarness h;
    h.Start();
    auto& v = *h.view;
    for (int id :
         {Cmd::PlayPause, Cmd::NextSentence, Cmd::PreviousSentence, Cmd::BackToSentenceStart, Cmd::Slower}) {
        v.OnCommand(id);
    }
    EXPECT_EQ(v.m_idle, 1);
    EXPECT_EQ(v.m_playState, 1);
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Idle);
    // The idle pane holds a single blank, not an empty string.
    EXPECT_EQ(h.frame.panes[StatusPane::PlayStatus], " ");
}

TEST(RepeatLoop, AnotherFileOpensAfterASpeedPlayAndTakesItsOwnFormat) {
    ViewHarness h;
    Lesson lesson(h, 5, 0);
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    v.OnCommand(Cmd::Slower);
    // Makes sure the speed player is really in use before the next file opens; otherwise the
    // checks on its length and format would prove little.
    ASSERT_EQ(v.m_speedPlayState, 0);
    ASSERT_TRUE(h.Open(h.MakeWav("other.wav", 4, 22050, 2)));
    EXPECT_EQ(h.prompts.messages, QStringList{});
    // The stretched sentence belongs to the old file and is dropped, and the player takes over the
    // new file's 22050 Hz and two channels, so a later stretch matches the new audio.
    EXPECT_EQ(v.m_speedPlayer->GetSelection().GetLength(), 0u);
    EXPECT_EQ(v.m_speedPlayer->GetFileInfo().GetSampleRate(), 22050);
    EXPECT_EQ(v.m_speedPlayer->GetFileInfo().GetChannels(), 2);
}

TEST(FollowRead, AManualTakeStillRunningWhenThePauseStartsIsEndedFirst) {
    ViewHarness h;
    Lesson lesson(h, 2, 100, 1);
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    v.OnCommand(Cmd::Slower); // the sentence now plays from the speed player
    v.OnCommand(Cmd::Record); // record by hand meanwhile
    ASSERT_EQ(v.m_recorder->GetState(), EditorState::Recording);
    // One step down gives 90 %, so the sentence lasts 3000 × 100 / 90, about 3333 ms, and 3600 ms
    // ends inside the pause. The manual take has to end first, since the same recorder is needed
    // for the new one.
    h.Advance(3600); // the stretched sentence ends and the pause begins with a new take
    EXPECT_EQ(v.m_recorder->GetState(), EditorState::Recording);
    EXPECT_EQ(v.m_pauseRunning, 1);
}

TEST(FollowRead, TheMicrophoneIsOpenExactlyWhileATakeCanCome) {
    struct Case {
        int interval;
        int follow;
        bool open;
    };
    // A take needs both follow-reading and a pause to record in. With INTERVAL 0 the microphone
    // stays closed even though FOLLOW is on.
    for (const Case c : {Case{100, 1, true}, Case{0, 1, false}, Case{100, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << ", follow " << c.follow);
        ViewHarness h;
        Lesson lesson(h, 2, c.interval, c.follow);
        auto& v = *h.view;
        EXPECT_EQ(v.m_recorder->InputOpen(), c.open);
        EXPECT_EQ(h.frame.microphoneShown, c.open);
        v.OnCommand(Cmd::FollowRead);
        // The command flips follow-reading: the first case closes the microphone, the second keeps
        // it closed for want of a pause, and the third opens it.
        const bool openAfterToggle = c.interval > 0 && !c.follow;
        EXPECT_EQ(v.m_recorder->InputOpen(), openAfterToggle);
        EXPECT_EQ(h.frame.microphoneShown, openAfterToggle);
    }
}

TEST(FollowRead, ATakeFromTheOpenMicrophoneStartsWithThePause) {
    ViewHarness h;
    Lesson lesson(h, 2, 100, 1);
    auto& v = *h.view;
    // What the microphone hears before the pause is nobody's take.
    std::vector<int16_t> input(44100 * 10, 0);
    // Exactly the 3 s of sentence 1 are loud, and silence follows. A take that began before the
    // pause would pick up loud samples and be played back.
    std::fill(input.begin(), input.begin() + 44100 * 3, int16_t(9000));
    h.device->SetInputSamples(input);
    v.OnCommand(Cmd::RepeatMode);
    h.Advance(3100);
    ASSERT_EQ(v.m_recorder->GetState(), EditorState::Recording);
    h.Advance(3100);
    // The take was silent (the loud part came before the pause), so it is not played back.
    EXPECT_EQ(v.m_recorder->GetState(), EditorState::Idle);
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Playing);
}

TEST(WhereAmI, ThePlaceIsShownBesideThePanesAndFollowsTheLoop) {
    ViewHarness h;
    Lesson lesson(h, 2, 0);
    auto& v = *h.view;
    // The label is brought up to date as time passes, not by the command itself, so a short
    // Advance comes before each check.
    h.Advance(50);
    EXPECT_EQ(h.frame.place, QStringLiteral("第 1 句 / 共 4 句"));
    v.OnCommand(Cmd::RepeatMode);
    h.Advance(50);
    // In repeat mode the label adds the current play and the number of plays per sentence, here 1
    // of 2.
    EXPECT_EQ(h.frame.place, QStringLiteral("第 1 句 / 共 4 句  1/2"));
    h.Advance(3100);
    EXPECT_EQ(h.frame.place, QStringLiteral("第 1 句 / 共 4 句  2/2"));
    h.Advance(3100);
    EXPECT_EQ(h.frame.place, QStringLiteral("第 2 句 / 共 4 句  1/2"));

    // Switched off in the preferences, the label goes away at once; on again, it comes back.
    echoloop::app::ViewBridge bridge(v);
    echoloop::app::Preferences preferences;
    preferences.showPlace = false;
    bridge.ApplyPreferences(preferences);
    h.Advance(50);
    EXPECT_EQ(h.frame.place, QString());
    preferences.showPlace = true;
    bridge.ApplyPreferences(preferences);
    h.Advance(50);
    EXPECT_TRUE(h.frame.place.startsWith(QStringLiteral("第 2 句")));
}

TEST(FollowRead, APauseTooShortForATakeIsSaidOnceInTheStatusBar) {
    ViewHarness h;
    Lesson lesson(h, 2, 0, 1); // the default pause: none
    auto& v = *h.view;
    v.OnCommand(Cmd::RepeatMode);
    // Four plays go by, two each of sentences 1 and 2, and every one ends without room for a take,
    // but the message appears once.
    h.Advance(3100 * 4);
    ASSERT_EQ(h.frame.statusMessages.size(), 1);
    EXPECT_TRUE(h.frame.statusMessages[0].contains("录不下跟读"));
    // Switched off and on again, it is said once more.
    v.OnCommand(Cmd::FollowRead);
    v.OnCommand(Cmd::FollowRead);
    h.Advance(3100 * 2);
    EXPECT_EQ(h.frame.statusMessages.size(), 2);
}
