// A confirmed preference acts in the running view at once, not at the next start.
#include <gtest/gtest.h>

#include "app/ViewBridge.h"
#include "player/core/CommandIds.h"
#include "tests/kit/ViewHarness.h"

namespace Cmd = echoloop::player::Cmd;
using echoloop::test::ViewHarness;

TEST(PreferencesAtOnce, TheSpeedStepAndTheWindowStyleFollowTheDialog) {
    ViewHarness h;
    h.Start();
    h.OpenLesson("lesson.wav", 4, "[00:00.000]a\r\n[00:02.000]b\r\n");
    h.view->OnCommand(Cmd::RepeatMode);
    echoloop::app::ViewBridge bridge(*h.view);

    echoloop::app::Preferences p;
    p.speedStep = 25;
    p.globalSpeed = true;
    p.rememberWindowStyle = false;
    bridge.ApplyPreferences(p);
    h.view->OnCommand(Cmd::Slower);
    EXPECT_EQ(h.view->m_speed, 75);
    h.view->OnCommand(Cmd::Slower); // a global speed goes on from where it is, down to 60
    EXPECT_EQ(h.view->m_speed, 60);

    p.speedStep = 0;
    bridge.ApplyPreferences(p);
    h.view->OnCommand(Cmd::Faster);
    EXPECT_EQ(h.view->m_speed, 60);

    // Not remembered: the window style is not written at exit.
    h.settings->WriteInt("PREFERENCE", "WINSTYLE", 0);
    h.Destroy();
    EXPECT_EQ(h.settings->ReadInt("PREFERENCE", "WINSTYLE", -1), 0);
}
