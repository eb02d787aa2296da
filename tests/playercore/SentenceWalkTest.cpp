/*
 * Checks which sentence follows the current one, going forward or backward, with or without a
 * walk, a list of sentence numbers to stay within. Numbers count from 1.
 */
#include "player/core/SentenceWalk.h"

#include <gtest/gtest.h>

namespace echoloop::player {
namespace {

TEST(NextSentenceInWalk, StepsThroughTheWalkOnlyAndRoundItsEnds) {
    // Five marks make four sentences.
    const struct {
        const char* name;
        int sentence;
        bool backward;
        // An empty walk sets no limit. Going backward from sentence 1 then stays at 1, while a
        // walk wraps from its first entry to its last.
        QVector<int> walk;
        int expected;
    } cases[] = {
        {"no walk: the next sentence", 2, false, {}, 3},
        {"no walk: past the last back to 1", 4, false, {}, 1},
        {"no walk: before the first back to 1", 1, true, {}, 1},
        {"the next sentence of the walk", 1, false, {2, 4}, 2},
        {"over the sentences not in it", 2, false, {2, 4}, 4},
        {"from its last round to its first", 4, false, {2, 4}, 2},
        {"backward to the one before", 4, true, {2, 4}, 2},
        {"backward from its first round to its last", 2, true, {2, 4}, 4},
        {"from a sentence outside it", 3, false, {2, 4}, 4},
        {"from before sentence 1: its first", 0, false, {3}, 3},
        {"a walk of one stays there", 3, false, {3}, 3},
        {"numbers that are no longer sentences are passed over", 2, false, {2, 7}, 2},
        {"a walk with no sentence left is no walk", 2, false, {9}, 3},
    };
    for (const auto& c : cases) {
        // The 5 is the number of marks, so valid sentences are 1 to 4. That is why 7 and 9 are
        // dropped: {2, 7} acts as {2}, and {9} as no walk.
        EXPECT_EQ(NextSentenceInWalk(c.sentence, c.backward, 5, c.walk), c.expected) << c.name;
    }
}

} // namespace
} // namespace echoloop::player
