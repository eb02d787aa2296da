#include "player/core/PlaceText.h"

#include <gtest/gtest.h>

namespace echoloop::player {
namespace {

TEST(PlaceText, SentenceCountAndInRepeatModeThePlay) {
    const struct {
        int sentence, count;
        bool repeat;
        int play, plays;
        const char* shown;
    } cases[] = {
        {3, 48, false, 2, 3, "第 3 句 / 共 48 句"},
        {3, 48, true, 2, 3, "第 3 句 / 共 48 句  2/3"},
        {1, 1, true, 0, 3, "第 1 句 / 共 1 句  0/3"},  // nothing played yet
        {2, 5, true, 7, 3, "第 2 句 / 共 5 句  3/3"},  // a count past the plays (speed restarts)
        {2, 5, true, -1, 3, "第 2 句 / 共 5 句  0/3"}, // a count below 0
        {9, 5, false, 0, 3, "第 5 句 / 共 5 句"},      // the end mark is no sentence of its own
        {1, 0, true, 1, 3, ""},                        // no sentences: nothing to show
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceText(c.sentence, c.count, c.repeat, c.play, c.plays), QString::fromUtf8(c.shown))
            << c.shown;
    }
}

} // namespace
} // namespace echoloop::player
