/*
 * Checks two sets of window rules as plain arithmetic, with no window open. WindowPlacement turns
 * stored numbers into a start rectangle and pulls it onto a screen that exists. SplitBand is a
 * value: a move returns the next band, and the tests feed that result into the next move to follow
 * it through both phases.
 */
#include <array>
#include <limits>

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
        // QRect::right() and bottom() are one less than left + width and top + height, while the
        // stored form holds the edge just past the rectangle, so the sums are written out.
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

TEST(WindowPlacement, AbsurdStoredRectanglesGiveTheFirstRunSize) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const std::array<int, 4> cases[] = {
        {kMin, 0, kMax, 333},                     // right - left overflows
        {0, kMin, 772, kMax}, {500, 0, 100, 333}, // negative width
        {0, 0, 772, 0},       {0, 0, 5000000, 333},
    };
    for (const auto& [left, top, right, bottom] : cases) {
        EXPECT_EQ(WindowPlacement::FromStored(1, left, top, right, bottom).rect, QRect(0, 0, 772, 333))
            << left << " " << top << " " << right << " " << bottom;
    }
}

TEST(WindowPlacement, ARectangleOffEveryScreenComesBackOntoOne) {
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    // In the third case 5000 is right of both screens, and the rectangle lands at the right edge
    // of the first: 1920 - 772 = 1148. In the fifth, 480 x 124 pixels lie on the second screen
    // against 120 x 180 on the first, and the bottom is pulled up to it: 1024 - 300 = 724.
    const std::pair<QRect, QRect> cases[] = {
        {QRect(40, 50, 600, 300), QRect(40, 50, 600, 300)},       // on screen: unchanged
        {QRect(2000, 100, 600, 300), QRect(2000, 100, 600, 300)}, // on the second screen
        {QRect(5000, 0, 772, 333), QRect(1148, 0, 772, 333)},     // its monitor was unplugged
        {QRect(-900, -500, 772, 333), QRect(0, 0, 772, 333)},
        {QRect(1800, 900, 600, 300), QRect(1920, 724, 600, 300)}, // mostly on the second, pulled in
        {QRect(3000, 0, 800, 5000), QRect(2400, 0, 800, 1024)},   // taller than its screen
    };
    for (const auto& [stored, fitted] : cases) {
        EXPECT_EQ(WindowPlacement::FittedOnto(stored, screens), fitted);
    }
    // With no screens there is nothing to fit onto, and the rectangle comes back unchanged.
    EXPECT_EQ(WindowPlacement::FittedOnto(QRect(5000, 0, 10, 10), {}), QRect(5000, 0, 10, 10));
}

TEST(SplitBand, OnA1024By768ScreenTheBandIsTheLowerHalf) {
    // The lowest 28 pixels stay free: (768 - 28) / 2 = 370.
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
    // The limit of 100 ends the loop if the phase never changes.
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
    // 370 / 19 is 19 with 9 left over: 19 moves reach 731, and one more sets the bottom to 740 and
    // leaves phase 1.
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
    // A move is made only if the top stays above 0: 20 - 19 = 1 is allowed, 19 - 19 = 0 is not,
    // and the band stays where it was.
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
    // 381 is still below the half line at 370, so a full step is taken and the edge passes it;
    // from 362 the next move does nothing.
    EXPECT_EQ(band.bottom, 362);
    band = band.MovedUp(768, 19); // at or below half: stays
    EXPECT_EQ(band.bottom, 362);
    EXPECT_EQ(band.phase, 1);
    EXPECT_EQ(band.Rect(1024), QRect(0, 0, 1024, 362));
}

} // namespace
