/*
 * Checks the mapping between content frames and pixel columns without any widget. A view is a
 * first frame and a visible count; zooming halves or doubles the count around an anchor frame,
 * following moves only the first frame, and both are held within the content. One helper builds a
 * view of the whole content, and the cases zoom in from there to the state they need.
 */
#include "engine/display/Viewport.h"

#include <gtest/gtest.h>

namespace echoloop::display {
namespace {

Viewport Make(uint64_t length, int width) {
    Viewport v;
    v.SetWidth(width);
    v.SetLength(length);
    return v;
}

TEST(Viewport, StartsWithTheWholeContentAcrossTheWidth) {
    const Viewport v = Make(441000, 800);
    EXPECT_EQ(v.First(), 0u);
    EXPECT_EQ(v.Visible(), 441000u);
    EXPECT_EQ(v.XOf(0), 0);
    EXPECT_EQ(v.XOf(441000 / 2), 400);
    EXPECT_EQ(v.XOf(441000), 800);
    EXPECT_EQ(v.FrameAt(400), 220500u);
}

TEST(Viewport, ZoomKeepsTheAnchorFrameInItsColumn) {
    struct Case {
        uint64_t anchor;
    };
    for (const Case c : {Case{100000}, Case{220500}, Case{333333}}) {
        Viewport v = Make(441000, 800);
        v.ZoomAround(c.anchor, true);
        v.ZoomAround(c.anchor, true);
        // With 110250 frames on 800 columns a column holds about 138 frames, so rounding may shift
        // the anchor by one column.
        const int64_t column = v.XOf(c.anchor);
        v.ZoomAround(c.anchor, true);
        EXPECT_EQ(v.Visible(), 441000u / 8);
        EXPECT_NEAR(v.XOf(c.anchor), column, 1) << c.anchor;
        v.ZoomAround(c.anchor, false);
        EXPECT_EQ(v.Visible(), 441000u / 4);
        EXPECT_NEAR(v.XOf(c.anchor), column, 1) << c.anchor;
    }
}

TEST(Viewport, ZoomClampsToTheContent) {
    Viewport v = Make(441000, 800);
    // Anchored at the very end, the view ends exactly at the end.
    v.ZoomAround(441000, true);
    EXPECT_EQ(v.Visible(), 220500u);
    EXPECT_EQ(v.First() + v.Visible(), 441000u);
    // An anchor off screen is centred.
    v.ZoomAround(100000, true);
    EXPECT_EQ(v.XOf(100000), 400);

    // Far more steps than needed, to run into both limits: from 110250 frames, 11 halvings reach
    // the minimum of 100, and 13 doublings then reach the whole.
    for (int i = 0; i < 40; ++i) {
        v.ZoomAround(100000, true);
    }
    EXPECT_EQ(v.Visible(), v.MinVisible());
    EXPECT_EQ(v.MinVisible(), 100u); // 8 pixels per frame on 800 pixels
    for (int i = 0; i < 40; ++i) {
        v.ZoomAround(100000, false);
    }
    EXPECT_EQ(v.First(), 0u);
    EXPECT_EQ(v.Visible(), 441000u);
}

TEST(Viewport, FollowPagesOnlyWhenTheFrameLeavesTheScreen) {
    Viewport v = Make(1000000, 500);
    v.ZoomAround(0, true);
    v.ZoomAround(0, true); // 250000 visible from 0
    EXPECT_FALSE(v.Follow(249999));
    EXPECT_TRUE(v.Follow(260000));
    EXPECT_EQ(v.First(), 260000u);
    EXPECT_TRUE(v.Follow(900000)); // the last page cannot start past length - visible
    EXPECT_EQ(v.First(), 750000u);
    // Paging works backwards too, and again puts the frame in the first column.
    EXPECT_TRUE(v.Follow(10));
    EXPECT_EQ(v.First(), 10u);
}

TEST(Viewport, FramesLeftOfTheViewHaveNegativeColumns) {
    Viewport v = Make(1000000, 1000);
    v.ZoomAround(500000, true);
    ASSERT_GT(v.First(), 0u);
    // A column holds 500 frames here, so a division that truncates toward zero would put this
    // frame in column 0, on screen.
    EXPECT_EQ(v.XOf(v.First() - 1), -1);
    EXPECT_EQ(v.XOf(v.First()), 0);
}

TEST(Viewport, EmptyContentIsHarmless) {
    Viewport v = Make(0, 300);
    v.ZoomAround(0, true);
    v.ZoomAround(0, false);
    EXPECT_EQ(v.First(), 0u);
    EXPECT_EQ(v.FrameAt(150), 0u);
    EXPECT_FALSE(v.Follow(0));
}

} // namespace
} // namespace echoloop::display
