#include "playlist/core/PositionFile.h"

#include <gtest/gtest.h>

namespace echoloop::playlist {
namespace {

TEST(DecodePositionFile, ReadsPositionThenSortType) {
    const std::pair<QByteArray, PlaylistPosition> cases[] = {
        {QByteArray("\x07\x00\x00\x00\x02\x00\x00\x00", 8), {7, 2}},
        {QByteArray("\x00\x01\x00\x00\x01\x00\x00\x00", 8), {256, 1}},
        {QByteArray("\xFF\xFF\xFF\xFF\x00\x00\x00\x80", 8), {-1, INT32_MIN}},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(DecodePositionFile(bytes), expected) << bytes.toHex().constData();
        EXPECT_EQ(EncodePositionFile(expected), bytes);
    }
}

TEST(DecodePositionFile, ACutOrLongerFileChangesNothing) {
    for (int size : {0, 4, 7, 9, 16}) {
        EXPECT_FALSE(DecodePositionFile(QByteArray(size, '\x01'))) << size;
    }
}

TEST(TakeOverPosition, KeepsOnlyAnIndexOfAnEntry) {
    const struct {
        int32_t position, count, expected;
    } cases[] = {{0, 5, 0},  {4, 5, 4},         {5, 5, 0}, {7, 5, 0},
                 {-1, 5, 0}, {INT32_MIN, 5, 0}, {0, 0, 0}, {3, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TakeOverPosition(c.position, c.count), c.expected) << c.position << " of " << c.count;
    }
}

} // namespace
} // namespace echoloop::playlist
