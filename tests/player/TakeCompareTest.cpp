/*
 * Follows a take from the samples fed to the manual audio device to the comparison panel, the kept
 * scores and the status messages. Input has to be set before time is moved, and Advance then
 * carries playback, recording and replay forward. The controller has no panel until there is
 * something to compare, so tests ask for it again after the take. Scores are compared with the
 * panel's own data or with each other, not with fixed numbers.
 */
#include <QFile>

#include <gtest/gtest.h>

#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "player/core/CommandIds.h"
#include "recording/ComparePanel.h"
#include "recording/TakeCompareController.h"
#include "resume/core/FileIdentity.h"
#include "resume/core/ResumeStore.h"
#include "tests/kit/ViewHarness.h"
#include "tests/support/TestSignals.h"

namespace EditorState = echoloop::engine::EditorState;
namespace Cmd = echoloop::player::Cmd;
using echoloop::recording::ComparePanel;
using echoloop::recording::TakeCompareController;
using echoloop::test::ViewHarness;

namespace {
// Four sentences of 3 s in a 12 s recording, played twice each with follow-read on.
void StartFollowReading(ViewHarness& h) {
    h.settings->WriteInt("ITERATE", "TIMES", 2);
    h.settings->WriteInt("ITERATE", "INTERVAL", 100);
    h.settings->WriteInt("RECORD", "FOLLOW", 1);
    h.Start();
    h.OpenLesson("lesson.wav", 12, "[00:00.000]a\r\n[00:03.000]b\r\n[00:06.000]c\r\n[00:09.000]d\r\n");
    // Sent after the lesson is open: no play command follows, so this is what sets the first
    // sentence going.
    h.view->OnCommand(Cmd::RepeatMode);
}
} // namespace

TEST(TakeCompare, APanelUnderTheWaveformTellsTheScoresAfterEachTake) {
    ViewHarness h;
    StartFollowReading(h);
    auto& v = *h.view;
    auto* compare = v.Feature<TakeCompareController>();
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->Panel(), nullptr);
    // Ten seconds of tone outlast the three-second take, so the recording does not run out of
    // input.
    h.device->SetInputSamples(echoloop::test::Sine({220.0}, 44100, 10.0, 6000 / 32767.0));
    h.Advance(3100); // the sentence, then the take in the pause
    h.Advance(3100);
    ASSERT_EQ(v.m_recorder->GetState(), EditorState::Playing); // the take's replay
    ComparePanel* panel = compare->Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isHidden());
    // Under the waveform, which gave up the room.
    EXPECT_EQ(panel->geometry().top(), v.m_display->geometry().bottom() + 1);
    EXPECT_GT(panel->height(), 0);
    const auto& scores = panel->Shown().scores;
    EXPECT_EQ(panel->accessibleName(), QString("跟读对比：总分 %1，完整度 %2，节奏 %3，语调 %4")
                                           .arg(scores.overall)
                                           .arg(scores.completeness)
                                           .arg(scores.timing)
                                           .arg(scores.intonation));
    EXPECT_EQ(panel->accessibleDescription(), ComparePanel::WorstText(panel->Shown()));
    // Without this, the comparison above would also pass with two empty texts.
    EXPECT_FALSE(panel->accessibleDescription().isEmpty());

    // Another recording: the comparison of the old one's sentence goes away.
    h.OpenLesson("other.wav", 6, "[00:00.000]a\r\n[00:03.000]b\r\n");
    EXPECT_TRUE(panel->isHidden());
}

TEST(TakeCompare, EachSentencesBestAndLastScoreAreKeptAcrossReopening) {
    ViewHarness h;
    // Set before Start, so the view comes up with a place to keep its scores.
    h.resumeFile = h.Path("memory/resume");
    h.Start();
    auto& v = *h.view;
    // A recording without marks is one sentence; the learner says it again (at the recorder's
    // 44100 Hz, each 22050 Hz frame twice) in a manual take.
    const QString lesson = h.Path("speech.wav");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ECHOLOOP_FIXTURES "/speech-pcm16-mono-22050.wav"), lesson));
    ASSERT_TRUE(h.Open(lesson));
    const IPlayback::Sound sentence = v.SentenceSound();
    // Guards the doubling below, which matches the recorder's 44100 Hz only for a 22050 Hz source.
    ASSERT_EQ(sentence.rate, 22050);
    std::vector<int16_t> voice;
    for (const int16_t value : sentence.values) {
        voice.insert(voice.end(), {value, value});
    }
    // Adds one second of silence at 44100 Hz after the voice.
    voice.resize(voice.size() + 44100, 0);
    h.device->SetInputSamples(voice);
    // The same command starts the take and, after four seconds, ends it.
    v.OnCommand(Cmd::Record);
    h.Advance(4000);
    v.OnCommand(Cmd::Record);
    v.OnCommand(Cmd::CompareLastTake);
    auto* compare = v.Feature<TakeCompareController>();
    ASSERT_NE(compare->Panel(), nullptr);
    ASSERT_EQ(compare->Panel()->Shown().outcome, echoloop::analysis::ComparisonOutcome::Compared);
    const int overall = compare->Panel()->Shown().scores.overall;
    const auto file = echoloop::resume::IdentifyFile(lesson);
    ASSERT_TRUE(file);
    // Loaded afresh from the file while the view is still open, so the score must already have
    // been written by the comparison. Sentences count from 1.
    const auto kept = echoloop::resume::LoadResumeMemory(h.resumeFile).ScoresOf(*file, 1);
    ASSERT_TRUE(kept);
    // After a single comparison the best and the last score are the same number.
    EXPECT_EQ(kept->best, overall);
    EXPECT_EQ(kept->last, overall);

    // Another day: the same recording again, and the take compared once more.
    h.OpenLesson("other.wav", 6, "[00:00.000]a\r\n[00:03.000]b\r\n");
    ASSERT_TRUE(h.Open(lesson));
    // The take has survived opening another recording and coming back. Comparing it again gives
    // the same score, so this take, the earlier best and the last one all show one number, and a
    // single arg() fills every %1.
    v.OnCommand(Cmd::CompareLastTake);
    EXPECT_EQ(h.frame.statusMessages.value(h.frame.statusMessages.size() - 1),
              QString("第 1 句：这一遍 %1 分，之前最好 %1 分，上一遍 %1 分").arg(overall));
}

TEST(TakeCompare, WithoutATakeTheCommandSaysSoAndShowsNothing) {
    ViewHarness h;
    h.Start();
    h.OpenLesson("lesson.wav", 6, "[00:00.000]a\r\n[00:03.000]b\r\n");
    h.view->OnCommand(Cmd::CompareLastTake);
    // A refused command must not create the panel either.
    EXPECT_EQ(h.view->Feature<TakeCompareController>()->Panel(), nullptr);
    EXPECT_EQ(h.frame.statusMessages.value(h.frame.statusMessages.size() - 1),
              "还没有录音：先跟读或录一遍再对比。");
}

TEST(TakeCompare, SentenceThenTakePlaysTheTakeAsSoonAsTheSentenceEnds) {
    ViewHarness h;
    h.Start();
    h.OpenLesson("lesson.wav", 6, "[00:00.000]a\r\n[00:03.000]b\r\n");
    auto& v = *h.view;
    h.device->SetInputSamples(echoloop::test::Sine({220.0}, 44100, 10.0, 6000 / 32767.0));
    v.OnCommand(Cmd::Record);
    h.Advance(1000);
    v.OnCommand(Cmd::Record); // ends the take, which replays
    // The take is one second long, so after 1.5 seconds its replay is over and the recorder is
    // idle.
    h.Advance(1500);
    ASSERT_EQ(v.m_recorder->GetState(), EditorState::Idle);

    v.OnCommand(Cmd::SentenceThenTake);
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Playing);
    EXPECT_EQ(v.m_recorder->GetState(), EditorState::Idle);
    EXPECT_EQ(v.m_selection->GetSelStart(), 0u);
    // Three seconds at 44100 Hz are 132300 frames, the end of the first sentence.
    EXPECT_EQ(v.m_selection->GetSelEnd(), 132300u);
    // 3.2 seconds get past the three-second sentence but only about 0.2 seconds into the
    // one-second take, so its replay is still running when checked.
    h.Advance(3200);
    EXPECT_EQ(v.m_editor->GetState(), EditorState::Idle);
    EXPECT_EQ(v.m_recorder->GetState(), EditorState::Playing);
    // The replay begins at frame 500 of the take, not at its very start.
    EXPECT_EQ(v.m_recorder->GetSelection().GetSelStart(), 500u);
}
