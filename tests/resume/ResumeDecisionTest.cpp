/*
 * Checks the two decisions around resuming a recording: what to store when it is left, and what to
 * use of that when it is opened again. Both correct doubtful values instead of rejecting them,
 * because the marks or the length may have changed in between. The tables compare whole places, so
 * a case also guards the fields it is not named after.
 */
#include "resume/core/ResumeDecision.h"

#include <gtest/gtest.h>

namespace echoloop::resume {
namespace {

constexpr uint32_t kLength = 441000;

TEST(PlaceToRemember, WhatTheLearnerLeft) {
    // A place lists sentence, sentence count, speed, repeat mode, cursor and length. Sentences are
    // clamped into range, so 7 of 5 becomes 5 and 0 becomes 1. In normal mode a cursor 10 before
    // the end is stored as 0, so the next opening does not start at the end; 6000 before it is
    // kept.
    const struct {
        const char* what;
        PlayerPlace now;
        ResumePlace remembered;
    } cases[] = {
        {"repeat mode, slowed down", {3, 5, 80, true, 66150, kLength}, {3, 80, true, 66150}},
        {"normal mode: speed is 100", {2, 5, 80, false, 100000, kLength}, {2, 100, false, 100000}},
        {"repeat mode without marks", {1, 0, 80, true, 0, kLength}, {1, 100, true, 0}},
        {"heard to the end in normal mode", {5, 5, 100, false, kLength - 10, kLength}, {5, 100, false, 0}},
        {"just before the end", {5, 5, 100, false, kLength - 6000, kLength}, {5, 100, false, kLength - 6000}},
        {"repeat mode keeps its cursor",
         {5, 5, 100, true, kLength - 10, kLength},
         {5, 100, true, kLength - 10}},
        {"a sentence past the last", {7, 5, 100, true, 0, kLength}, {5, 100, true, 0}},
        {"sentence 0", {0, 5, 100, true, 0, kLength}, {1, 100, true, 0}},
        {"a speed off the scale", {2, 5, 300, true, 0, kLength}, {2, 140, true, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceToRemember(c.now), c.remembered) << c.what;
    }
}

TEST(PlaceToRestore, WhatComesBack) {
    // Here a sentence past the last goes back to 1, not to the last as when remembering. A cursor
    // must lie below the length: kLength itself already becomes 0. Speed is limited to 60 at the
    // low end, and is 100 without marks or in normal mode.
    const struct {
        const char* what;
        ResumePlace remembered;
        int sentences;
        uint32_t length;
        ResumePlace restored;
    } cases[] = {
        {"as it was", {3, 80, true, 66150}, 5, kLength, {3, 80, true, 66150}},
        {"the last sentence", {5, 120, true, 0}, 5, kLength, {5, 120, true, 0}},
        {"re-cut into fewer sentences", {7, 80, true, 0}, 5, kLength, {1, 80, true, 0}},
        {"the marks are gone", {3, 80, true, 0}, 0, kLength, {1, 100, true, 0}},
        {"normal mode", {3, 80, false, 200000}, 5, kLength, {3, 100, false, 200000}},
        {"a cursor past a shorter file", {1, 100, false, 500000}, 0, kLength, {1, 100, false, 0}},
        {"a cursor at the very end", {1, 100, false, kLength}, 0, kLength, {1, 100, false, 0}},
        {"a speed off the scale", {2, 20, true, 0}, 5, kLength, {2, 60, true, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceToRestore(c.remembered, c.sentences, c.length), c.restored) << c.what;
    }
}

} // namespace
} // namespace echoloop::resume
