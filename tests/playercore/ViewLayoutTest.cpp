/*
 * Checks how the main view divides its client area between waveform display, progress bar, volume
 * slider, subtitle bar and dictation list. The bar's height is worked out from its font, and the
 * layout takes it together with the mode flags and the waveform's share in thousandths. Expected
 * rectangles are written out in full, so a change in rounding shows up.
 */
#include "player/core/ViewLayout.h"

#include <gtest/gtest.h>

namespace echoloop::player {
namespace {

// The sign of the font height does not matter: 3 * 16 + 5 = 53 and 3 * 24 + 5 = 77. Height 0 gives
// 48, not 5.
TEST(ViewLayout, SubtitleBarHeightFollowsTheFontHeight) {
    EXPECT_EQ(SubtitleBarHeight(-16), 53); // the default 12-point font
    EXPECT_EQ(SubtitleBarHeight(16), 53);
    EXPECT_EQ(SubtitleBarHeight(-24), 77);
    EXPECT_EQ(SubtitleBarHeight(0), 48);
}

struct Case {
    const char* name;
    bool dictation;
    bool split;
    int waveShare;
    int listShare;
    // Empty when the layout gives the bar no rectangle, which differs from a rectangle of height 0
    // as in the first row.
    std::optional<QRect> subtitle;
    QRect list;
    QRect display;
    QRect progress;
    QRect slider;
};

// A 772 × 280 client area and the default font (a 53-pixel bar).
const Case kCases[] = {
    {"the engine takes everything", false, false, 1000, 0, QRect(0, 280, 772, 0), QRect(0, 0, 772, 0),
     QRect(0, 0, 754, 270), QRect(0, 270, 772, 10), QRect(754, 0, 18, 270)},
    {"the subtitle bar takes the lower part", false, false, 820, 0, QRect(0, 229, 772, 51),
     QRect(0, 0, 772, 0), QRect(0, 0, 754, 219), QRect(0, 219, 772, 10), QRect(754, 0, 18, 219)},
    {"in split display the bar is as tall as its font", false, true, 820, 0, QRect(0, 227, 772, 53),
     QRect(0, 0, 772, 0), QRect(0, 0, 754, 217), QRect(0, 217, 772, 10), QRect(754, 0, 18, 217)},
    {"the dictation list takes the upper part", true, false, 1000, 800, std::nullopt, QRect(0, 0, 772, 224),
     QRect(0, 224, 754, 46), QRect(0, 270, 772, 10), QRect(754, 224, 18, 46)},
    {"the bar sits above the list", true, false, 820, 800, QRect(0, 0, 772, 53), QRect(0, 53, 772, 171),
     QRect(0, 224, 754, 46), QRect(0, 270, 772, 10), QRect(754, 224, 18, 46)},
    {"in split display the list takes everything", true, true, 1000, 1000, std::nullopt,
     QRect(0, 0, 772, 280), QRect(0, 280, 754, 0), QRect(0, 270, 772, 10), QRect(754, 280, 18, 0)},
    {"in split display the bar stays above the list", true, true, 820, 1000, QRect(0, 0, 772, 53),
     QRect(0, 53, 772, 227), QRect(0, 280, 754, 0), QRect(0, 270, 772, 10), QRect(754, 280, 18, 0)},
};

TEST(ViewLayout, PlacesTheChildren) {
    // For share 820 the upper part is 280 * 820 / 1000 = 229 after truncation, leaving 51 for the
    // bar. The progress bar takes 10 of the 229, so the display gets 219. In dictation mode a list
    // share of 800 ends the list at 224, and a bar of 53 above it leaves the list 171.
    for (const Case& c : kCases) {
        ViewLayoutInput input;
        input.client = QRect(0, 0, 772, 280);
        input.barFontHeight = -16;
        input.dictationMode = c.dictation;
        input.splitDisplay = c.split;
        input.waveShare = c.waveShare;
        const ViewLayout layout = LayOutView(input);
        // The list share is not set in the input above; it is expected to be 0 without dictation,
        // 800 with it and 1000 in split display.
        EXPECT_EQ(layout.listShare, c.listShare) << c.name;
        EXPECT_EQ(layout.subtitleRect, c.subtitle) << c.name;
        EXPECT_EQ(layout.list, c.list) << c.name;
        EXPECT_EQ(layout.display, c.display) << c.name;
        EXPECT_EQ(layout.progress, c.progress) << c.name;
        EXPECT_EQ(layout.slider, c.slider) << c.name;
    }
}

TEST(ViewLayout, AHugeStoredFontHeightGivesABarNoTallerThanTheLimit) {
    // 3 * 10920 + 5 = 32765 still fits, while 10921 would give 32768 and is held at the limit. The
    // larger values would overflow 32-bit arithmetic when tripled, and INT32_MIN already when
    // negated.
    EXPECT_EQ(SubtitleBarHeight(-10920), 32765);
    EXPECT_EQ(SubtitleBarHeight(10921), kMaxSubtitleBarHeight);
    EXPECT_EQ(SubtitleBarHeight(0x40000000), kMaxSubtitleBarHeight);
    EXPECT_EQ(SubtitleBarHeight(INT32_MAX), kMaxSubtitleBarHeight);
    EXPECT_EQ(SubtitleBarHeight(INT32_MIN), kMaxSubtitleBarHeight);
}

} // namespace
} // namespace echoloop::player
