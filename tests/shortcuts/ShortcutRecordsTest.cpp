/*
 * Checks the stored form of the shortcut table: 25 records of four bytes, a key code and then its
 * modifiers, which must encode back to the same bytes.
 */
#include "shortcuts/core/ShortcutRecords.h"

#include <gtest/gtest.h>

namespace echoloop::shortcuts {
namespace {

TEST(DecodeShortcutTable, ReadsRecordIAtByteFourI) {
    QByteArray bytes(kShortcutTableBytes, '\0');
    // Entry 4 Ctrl + Alt + A, entry 13 Page Up with the extended flag, entry 24 a key above 0xFF.
    bytes.replace(16, 4, QByteArray("\x41\x00\x06\x00", 4));
    bytes.replace(52, 4, QByteArray("\x21\x00\x08\x00", 4));
    // The low byte comes first, so 34 12 reads as 0x1234 and 01 80 as 0x8001. Unknown modifier
    // bits are kept.
    bytes.replace(96, 4, QByteArray("\x34\x12\x01\x80", 4));
    const std::optional<ShortcutTable> table = DecodeShortcutTable(bytes);
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[4], (ShortcutRecord{0x41, 0x06}));
    EXPECT_EQ((*table)[13], (ShortcutRecord{0x21, 0x08}));
    EXPECT_EQ((*table)[24], (ShortcutRecord{0x1234, 0x8001}));
    EXPECT_EQ((*table)[0], ShortcutRecord{});
    EXPECT_EQ(EncodeShortcutTable(*table), bytes);
}

TEST(DecodeShortcutTable, OnlyExactlyOneHundredBytesCount) {
    // Whole numbers of records, such as 96 or 200 bytes, are refused too.
    for (int size : {0, 4, 96, 99, 101, 200}) {
        EXPECT_FALSE(DecodeShortcutTable(QByteArray(size, '\x01'))) << size;
    }
}

} // namespace
} // namespace echoloop::shortcuts
