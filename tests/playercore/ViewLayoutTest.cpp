#include "player/core/ViewLayout.h"

#include <gtest/gtest.h>

using echoloop::player::SubtitleBarHeight;

TEST(ViewLayout, SubtitleBarHeightFollowsTheFontHeight) {
    EXPECT_EQ(SubtitleBarHeight(-16), 53); // the default 12-point font
    EXPECT_EQ(SubtitleBarHeight(16), 53);
    EXPECT_EQ(SubtitleBarHeight(-24), 77);
    EXPECT_EQ(SubtitleBarHeight(0), 48);
}
