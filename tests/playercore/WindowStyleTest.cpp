#include "player/core/WindowStyle.h"

#include <gtest/gtest.h>

namespace echoloop::player {
namespace {

struct Case {
    uint32_t stored;
    WindowStyle style; // remember, dictation, subtitle bar, repeat mode
};

// Bytes from the lowest: remember, dictation list, subtitle bar, repeat mode.
const Case kRead[] = {
    {0x00000001u, {true, false, false, false}}, // the default: nothing restored, still remembered
    {0x00000000u, {false, false, false, false}},
    {0xFF00FF00u, {false, false, false, false}}, // not remembered: the other bytes do not count
    {0xFF00FFFFu, {true, true, false, true}},
    {0x00FF00FFu, {true, false, true, false}},
    {0x01010101u, {true, true, true, true}},
};

TEST(WindowStyleWord, ReadsEachByteAsOneFlag) {
    for (const Case& c : kRead) {
        const WindowStyle style = WindowStyle::FromStored(c.stored);
        EXPECT_EQ(style.remember, c.style.remember) << std::hex << c.stored;
        EXPECT_EQ(style.dictation, c.style.dictation) << std::hex << c.stored;
        EXPECT_EQ(style.subtitleBar, c.style.subtitleBar) << std::hex << c.stored;
        EXPECT_EQ(style.repeatMode, c.style.repeatMode) << std::hex << c.stored;
    }
}

const Case kWritten[] = {
    {0x000000FFu, {true, false, false, false}},
    {0xFF0000FFu, {true, false, false, true}},
    {0x00FFFFFFu, {true, true, true, false}},
    {0xFFFFFFFFu, {true, true, true, true}},
};

TEST(WindowStyleWord, WritesFullBytesThatReadBack) {
    for (const Case& c : kWritten) {
        EXPECT_EQ(c.style.ToStored(), c.stored) << std::hex << c.stored;
        const WindowStyle back = WindowStyle::FromStored(c.stored);
        EXPECT_EQ(back.ToStored(), c.stored) << std::hex << c.stored;
    }
}

} // namespace
} // namespace echoloop::player
