/*
 * Checks the two steps between the player and a media key request. The engine's state number and
 * the text of the play pane give a playback status, and that status together with the request
 * gives a command number, where 0 means that nothing is to be done.
 */
#include "shortcuts/core/MediaPlayerRules.h"

#include <gtest/gtest.h>

namespace echoloop::shortcuts {
namespace {

TEST(PlaybackStatusOf, TheEngineFirstThenThePlayPane) {
    struct Case {
        int state;
        const char* pane;
        PlaybackStatus status;
    };
    // The pane's text matters only in state 1: there 播放 means Playing, and an empty text or 暂停
    // means Stopped.
    const Case cases[] = {
        {0, "", PlaybackStatus::Playing},
        {2, "暂停", PlaybackStatus::Paused},
        {1, "", PlaybackStatus::Stopped},
        {1, "播放", PlaybackStatus::Playing}, // between two plays of a repeated sentence
        {1, "暂停", PlaybackStatus::Stopped},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaybackStatusOf(c.state, QString::fromUtf8(c.pane)), c.status) << c.state << c.pane;
    }
    EXPECT_EQ(PlaybackStatusText(PlaybackStatus::Playing), QStringLiteral("Playing"));
    EXPECT_EQ(PlaybackStatusText(PlaybackStatus::Paused), QStringLiteral("Paused"));
    EXPECT_EQ(PlaybackStatusText(PlaybackStatus::Stopped), QStringLiteral("Stopped"));
}

TEST(CommandForMediaRequest, PlayAndPauseOnlyMoveTheRightWay) {
    using R = MediaRequest;
    using S = PlaybackStatus;
    struct Case {
        R request;
        S status;
        int command;
    };
    // Command 30000 is the play/pause toggle. Play while playing and Pause while paused or stopped
    // must therefore give 0, or the toggle would do the opposite of what was asked.
    const Case cases[] = {
        {R::Play, S::Stopped, 30000},      {R::Play, S::Paused, 30000},       {R::Play, S::Playing, 0},
        {R::Pause, S::Playing, 30000},     {R::Pause, S::Paused, 0},          {R::Pause, S::Stopped, 0},
        {R::PlayPause, S::Stopped, 30000}, {R::PlayPause, S::Playing, 30000}, {R::Stop, S::Playing, 30009},
        {R::Next, S::Paused, 30001},       {R::Previous, S::Stopped, 30002},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandForMediaRequest(c.request, c.status), c.command)
            << static_cast<int>(c.request) << " " << static_cast<int>(c.status);
    }
}

} // namespace
} // namespace echoloop::shortcuts
