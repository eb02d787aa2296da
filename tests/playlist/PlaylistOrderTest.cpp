#include "playlist/core/PlaylistOrder.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

namespace echoloop::playlist {
namespace {

TEST(NumericKey, IsTheFirstRunOfDigitsInTheNameAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"/lessons/Lesson 12 part 3.mp3", "12"},
        {"/lessons/007_intro.wav", "7"},
        {"/lessons/intro.mp3", "0"},
        {"/lessons/000.mp3", "0"},
        {"/2024/unit/intro.mp3", "0"},   // digits of the folder do not count
        {"/lessons/Unit 5.v2.mp3", "5"}, // the extension starts at the last dot
        {"/lessons.1/README", "0"},      // the last dot is in the folder: no name to read
        {"/lessons/track", "0"},         // no dot, no name
        {"/lessons/第3课.mp3", "3"},     // other scripts around the digits
        {"/lessons/x123456789012345678901234.mp3", "123456789012345678901234"},
    };
    for (const auto& [path, key] : cases) {
        EXPECT_EQ(NumericKey(QString::fromUtf8(path)), QString::fromLatin1(key)) << path;
    }
}

TEST(CompareNumericKeys, OrdersRunsOfAnyLengthByValue) {
    // Past 32 bits a run still sorts by its value, not by a wrapped or clamped one.
    const QStringList ascending = {
        "0", "7", "12", "2147483647", "2147483648", "4294967296", "99999999999999999999"};
    for (qsizetype i = 0; i < ascending.size(); ++i) {
        for (qsizetype j = 0; j < ascending.size(); ++j) {
            const int c = CompareNumericKeys(ascending[i], ascending[j]);
            EXPECT_EQ(c < 0, i < j) << ascending[i].toStdString() << " vs " << ascending[j].toStdString();
            EXPECT_EQ(c == 0, i == j);
        }
    }
}

TEST(SortNumerically, SortsByNumberAndKeepsTheOrderOfEqualNumbers) {
    const struct {
        QStringList before, after;
    } cases[] = {
        {{"/a/Unit10.mp3", "/a/Unit2.mp3", "/a/Unit1.mp3", "/a/Intro.mp3"},
         {"/a/Intro.mp3", "/a/Unit1.mp3", "/a/Unit2.mp3", "/a/Unit10.mp3"}},
        // Two files with key 5 stay as they were, whichever way round.
        {{"/a/b5.mp3", "/a/a5.mp3", "/a/3.mp3"}, {"/a/3.mp3", "/a/b5.mp3", "/a/a5.mp3"}},
        {{"/a/a5.mp3", "/a/b5.mp3", "/a/3.mp3"}, {"/a/3.mp3", "/a/a5.mp3", "/a/b5.mp3"}},
        {{"/a/x99999999999.mp3", "/a/x4294967296.mp3", "/a/x12.mp3"},
         {"/a/x12.mp3", "/a/x4294967296.mp3", "/a/x99999999999.mp3"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        QStringList paths = c.before;
        SortNumerically(paths);
        EXPECT_EQ(paths, c.after) << c.before.join(' ').toStdString();
    }
}

TEST(SortAlphabetically, SortsByFolderThenNameCaseAside) {
    QStringList paths = {"/b/a.mp3",     "/a/Zoo.mp3", "/a/apple.mp3",
                         "/a/Apple.mp3", "/a/b.mp3",   "/a/apple.mp3"};
    SortAlphabetically(paths);
    EXPECT_EQ(paths, (QStringList{"/a/Apple.mp3", "/a/apple.mp3", "/a/apple.mp3", "/a/b.mp3", "/a/Zoo.mp3",
                                  "/b/a.mp3"}));
}

TEST(StepIndex, WrapsAroundAtBothEnds) {
    const struct {
        int32_t position, count;
        bool forward;
        int32_t expected;
    } cases[] = {
        {2, 3, true, 0},  {0, 3, true, 1}, {0, 5, false, 4}, {3, 5, false, 2}, {0, 1, true, 0},
        {0, 1, false, 0}, {7, 3, true, 0}, {7, 3, false, 2}, {-1, 3, true, 0}, {3, 3, false, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepIndex(c.position, c.count, c.forward), c.expected)
            << c.position << " of " << c.count << (c.forward ? " forward" : " back");
    }
}

TEST(ShuffleIndex, NeverTheEntryThatJustPlayedAndEveryOtherAlike) {
    const struct {
        int32_t count, avoid;
    } cases[] = {
        {1, 0}, {1, -1}, {2, 0},   {2, 1},  {4, 0},
        {4, 2}, {4, 3},  {37, 36}, {5, -1}, {5, 5}, // nothing loaded from the playlist: any entry
    };
    for (const auto& c : cases) {
        const bool avoids = c.count >= 2 && c.avoid >= 0 && c.avoid < c.count;
        std::map<int32_t, int> picks;
        // A whole number of rounds of every entry count, so each candidate gets the same share.
        const uint32_t draws = uint32_t(c.count) * uint32_t(std::max(1, c.count - 1)) * 3;
        for (uint32_t draw = 0; draw < draws; ++draw) {
            ++picks[ShuffleIndex(draw, c.count, c.avoid)];
        }
        ++picks[ShuffleIndex(UINT32_MAX, c.count, c.avoid)];
        const int32_t candidates = avoids ? c.count - 1 : c.count;
        EXPECT_EQ(picks.size(), size_t(candidates)) << c.count << " avoiding " << c.avoid;
        EXPECT_GE(picks.begin()->first, 0);
        EXPECT_LT(picks.rbegin()->first, c.count);
        if (avoids) {
            EXPECT_EQ(picks.count(c.avoid), 0u) << c.count << " avoiding " << c.avoid;
        }
        for (const auto& [index, times] : picks) {
            EXPECT_NEAR(times, int(draws) / candidates, 1) << index << " of " << c.count;
        }
    }
}

} // namespace
} // namespace echoloop::playlist
