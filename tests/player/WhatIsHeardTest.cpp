// What the window shows of what is heard: the cursor and the progress bar on a slowed sentence,
// the place in straight play, the bar across a pause and resume.
#include <QProgressBar>

#include <gtest/gtest.h>

#include "engine/ISelection.h"
#include "player/core/CommandIds.h"
#include "tests/kit/ViewHarness.h"

using echoloop::test::ViewHarness;
namespace Cmd = echoloop::player::Cmd;

namespace {

constexpr uint32_t kSentenceFrames = 132300; // 3 s at 44100 Hz

// Four sentences of 3 s each in a 12 s recording, played once each without a pause.
CRizeDUZuzerIvazidView& OpenLesson(ViewHarness& h) {
    h.settings->WriteInt("ITERATE", "TIMES", 1);
    h.settings->WriteInt("ITERATE", "INTERVAL", 0);
    h.Start();
    h.OpenLesson("lesson.wav", 12, "[00:00.000]a\r\n[00:03.000]b\r\n[00:06.000]c\r\n[00:09.000]d\r\n");
    return *h.view;
}

int Progress(const CRizeDUZuzerIvazidView& v) {
    const auto* bar = v.findChild<QProgressBar*>("progress");
    return bar ? bar->value() : -1;
}

} // namespace

TEST(WhatIsHeard, ASlowedSentenceMovesTheCursorAndTheBarThroughTheSentence) {
    ViewHarness h;
    auto& v = OpenLesson(h);
    v.OnCommand(Cmd::RepeatMode);
    v.OnCommand(Cmd::NextSentence);
    v.OnCommand(Cmd::Slower);
    v.OnCommand(Cmd::Slower); // 80 %: the 3 s sentence takes 3.75 s
    ASSERT_EQ(v.m_speed, 80);
    std::vector<uint32_t> cursors;
    std::vector<int> bars;
    for (int quarter = 1; quarter <= 3; ++quarter) {
        h.Advance(quarter == 1 ? 950 : 940);
        cursors.push_back(v.m_selection->GetPosition());
        bars.push_back(Progress(v));
    }
    // A quarter, a half and three quarters of the stretched play are those shares of sentence 2.
    for (size_t k = 0; k < 3; ++k) {
        const double expected = kSentenceFrames + kSentenceFrames * (k + 1) / 4.0;
        EXPECT_NEAR(double(cursors[k]), expected, kSentenceFrames * 0.05) << k;
        EXPECT_NEAR(bars[k], 25 * (k + 1), 5) << k;
    }
}

TEST(WhatIsHeard, StraightPlayNamesTheSentenceHeardAndTheBarSurvivesAPause) {
    ViewHarness h;
    auto& v = OpenLesson(h);
    ASSERT_EQ(v.m_repeatMode, 0);
    v.OnCommand(Cmd::PlayPause);
    h.Advance(7000);
    EXPECT_EQ(v.m_sentence, 3);
    EXPECT_EQ(v.accessibleDescription(), "第 3 句，共 4 句");
    EXPECT_NEAR(Progress(v), 58, 3); // 7 s of 12

    v.OnCommand(Cmd::PlayPause); // pause
    v.OnCommand(Cmd::PlayPause); // and resume
    h.Advance(2100);
    EXPECT_EQ(v.m_sentence, 4);
    EXPECT_NEAR(Progress(v), 75, 3); // on from where it was, not from 0
}
