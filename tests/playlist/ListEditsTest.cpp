/*
 * Checks the small index and path calculations behind editing a playlist: where a moved item
 * lands, what is selected after a removal, and how a favourite's path splits into columns.
 */
#include "playlist/core/ListEdits.h"

#include <gtest/gtest.h>

namespace echoloop::playlist {
namespace {

// The result is held within 0 and count - 1, so moving the first item up or the last one down
// leaves it in place.
TEST(MoveTarget, StopsAtEitherEnd) {
    const struct {
        int index, count;
        Move move;
        int expected;
    } cases[] = {
        {2, 5, Move::ToTop, 0},    {2, 5, Move::Up, 1},   {2, 5, Move::Down, 3},  {2, 5, Move::ToBottom, 4},
        {0, 5, Move::Up, 0},       {4, 5, Move::Down, 4}, {0, 5, Move::ToTop, 0}, {4, 5, Move::ToBottom, 4},
        {0, 1, Move::ToBottom, 0}, {0, 1, Move::Down, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoveTarget(c.index, c.count, c.move), c.expected)
            << c.index << " of " << c.count << " move " << int(c.move);
    }
}

TEST(SelectionAfterRemoval, TheNextItemOrTheNewLastOrNone) {
    const struct {
        int removed, countAfter, expected;
    } cases[] = {{1, 4, 1}, {0, 4, 0}, {4, 4, 3}, {0, 0, -1}, {2, 2, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(SelectionAfterRemoval(c.removed, c.countAfter), c.expected)
            << c.removed << " " << c.countAfter;
    }
}

TEST(SplitFavouriteFile, NameAndFolderMakeThePathAgain) {
    const struct {
        const char *path, *name, *folder;
    } cases[] = {{"/home/l/Lessons/Unit1.mp3", "Unit1.mp3", "/home/l/Lessons/"},
                 {"/a.wav", "a.wav", "/"},
                 {"/home/l/", "", "/home/l/"},
                 {"a.wav", "a.wav", ""}};
    // The folder keeps its trailing slash, so joining folder and name restores the path exactly,
    // even when either part is empty.
    for (const auto& c : cases) {
        const FavouriteFileColumns columns = SplitFavouriteFile(QString::fromUtf8(c.path));
        EXPECT_EQ(columns.name, c.name) << c.path;
        EXPECT_EQ(columns.folder, c.folder) << c.path;
        EXPECT_EQ(columns.folder + columns.name, c.path);
    }
}

} // namespace
} // namespace echoloop::playlist
