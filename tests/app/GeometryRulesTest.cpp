#include <gtest/gtest.h>

#include "app/core/SplitBand.h"
#include "app/core/WindowPlacement.h"

using echoloop::app::SplitBand;
using echoloop::app::WindowPlacement;

namespace {

struct PlacementCase {
    int maximized;
    QRect rect;
    bool maximised;
    bool centre;
};

TEST(WindowPlacement, StoredStateDecidesMaximisedAndCentred) {
    const PlacementCase cases[] = {
        {1999, QRect(0, 0, 772, 333), false, true}, // never saved: the defaults, centred
        {3, QRect(10, 20, 790, 480), true, false},  // maximised over the saved normal rectangle
        {2, QRect(10, 20, 790, 480), false, false}, // minimised comes back normal
        {0, QRect(10, 20, 790, 480), false, false}, {1, QRect(-5, 30, 600, 400), false, false},
    };
    for (const PlacementCase& c : cases) {
        const WindowPlacement p =
            WindowPlacement::FromStored(c.maximized, c.rect.left(), c.rect.top(),
                                        c.rect.left() + c.rect.width(), c.rect.top() + c.rect.height());
        EXPECT_EQ(p.rect, c.rect) << c.maximized;
        EXPECT_EQ(p.maximised, c.maximised) << c.maximized;
        EXPECT_EQ(p.centre, c.centre) << c.maximized;
    }
}

TEST(WindowPlacement, FirstRunIs772By333) {
    const WindowPlacement p = WindowPlacement::FromStored(1999, 0, 0, 772, 333);
    EXPECT_EQ(p.rect.size(), QSize(772, 333));
}

TEST(SplitBand, OnA1024By768ScreenTheBandIsTheLowerHalf) {
    EXPECT_EQ(SplitBand::InitialRect(QSize(1024, 768)), QRect(0, 370, 1024, 370));
}

TEST(SplitBand, DownShrinksThenFlipsToTheUpperHalfAndGrowsBack) {
    const int h = 768, step = 19, usable = 740, half = 370;
    SplitBand band{half - 30, usable, 0};
    band = band.MovedDown(h, step);
    EXPECT_EQ(band.top, half - 11);
    EXPECT_EQ(band.bottom, usable);
    EXPECT_EQ(band.phase, 0);
    band = band.MovedDown(h, step); // top still below half: one more step
    EXPECT_EQ(band.top, half + 8);
    band = band.MovedDown(h, step); // top past half: flip to the upper half
    EXPECT_EQ(band.phase, 1);
    EXPECT_EQ(band.top, 0);
    EXPECT_EQ(band.bottom, half);
    int moves = 0;
    while (band.phase == 1 && moves < 100) {
        const int before = band.bottom;
        band = band.MovedDown(h, step);
        if (band.phase == 1) {
            EXPECT_EQ(band.bottom, before + step);
        }
        ++moves;
    }
    EXPECT_EQ(band.bottom, usable);
    EXPECT_EQ(band.top, 0);
    EXPECT_EQ(moves, (usable - half) / step + 1);
}

TEST(SplitBand, DownAtHalfFlipsAtOnce) {
    const SplitBand band = SplitBand{370, 740, 0}.MovedDown(768, 19);
    EXPECT_EQ(band.phase, 1);
    EXPECT_EQ(band.top, 0);
    EXPECT_EQ(band.bottom, 370);
}

TEST(SplitBand, UpKeepsTheTopEdgeAboveZero) {
    struct Case {
        int top;
        int expectedTop;
    };
    const Case cases[] = {{370, 351}, {20, 1}, {19, 19}, {10, 10}, {1, 1}};
    for (const Case& c : cases) {
        const SplitBand band = SplitBand{c.top, 740, 0}.MovedUp(768, 19);
        EXPECT_EQ(band.top, c.expectedTop) << c.top;
        EXPECT_EQ(band.bottom, 740);
        EXPECT_EQ(band.phase, 0);
    }
}

TEST(SplitBand, UpInPhaseOneShrinksTheBottomDownToHalf) {
    SplitBand band{0, 400, 1};
    band = band.MovedUp(768, 19);
    EXPECT_EQ(band.bottom, 381);
    band = band.MovedUp(768, 19);
    EXPECT_EQ(band.bottom, 362);
    band = band.MovedUp(768, 19); // at or below half: stays
    EXPECT_EQ(band.bottom, 362);
    EXPECT_EQ(band.phase, 1);
    EXPECT_EQ(band.Rect(1024), QRect(0, 0, 1024, 362));
}

} // namespace
