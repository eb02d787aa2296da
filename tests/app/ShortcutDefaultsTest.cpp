/*
 * Checks the default shortcut table and the conversions between virtual-key codes and Qt keys.
 * Each expected row gives a key as a code with modifier bits, as display text and as a Qt
 * combination, so one pass compares both the stored fields and the conversion built on them. The
 * other tests cover combined modifiers, codes that give no key, and the round trip from code to Qt
 * key and back.
 */
#include "app/core/ShortcutDefaults.h"

#include <QKeySequence>

#include <gtest/gtest.h>

using namespace echoloop::app;

namespace {

// Rows are matched to the table by position, so their order counts as much as their contents.
struct Expected {
    int command;
    uint16_t vk;
    // 0x02 adds Ctrl, while the 0x08 of the Page Up and Page Down rows shows neither in the text
    // nor in the Qt combination.
    uint16_t mods;
    const char* text;
    QKeyCombination qt;
};

// The default key table as the shortcut dialog documents it.
const Expected kExpected[] = {
    {30000, 0xDC, 0, "\\", QKeyCombination(Qt::Key_Backslash)},
    {30001, 0xDD, 0, "]", QKeyCombination(Qt::Key_BracketRight)},
    {30002, 0xDB, 0, "[", QKeyCombination(Qt::Key_BracketLeft)},
    {30003, 0x78, 0, "F9", QKeyCombination(Qt::Key_F9)},
    {30004, 0x41, 0x02, "Ctrl + A", QKeyCombination(Qt::ControlModifier, Qt::Key_A)},
    {30005, 0x71, 0, "F2", QKeyCombination(Qt::Key_F2)},
    {30006, 0x72, 0, "F3", QKeyCombination(Qt::Key_F3)},
    {30007, 0x73, 0, "F4", QKeyCombination(Qt::Key_F4)},
    {30008, 0x79, 0, "F10", QKeyCombination(Qt::Key_F10)},
    {30009, 0xDC, 0x02, "Ctrl + \\", QKeyCombination(Qt::ControlModifier, Qt::Key_Backslash)},
    {30010, 0x09, 0x02, "Ctrl + Tab", QKeyCombination(Qt::ControlModifier, Qt::Key_Tab)},
    {30011, 0x76, 0, "F7", QKeyCombination(Qt::Key_F7)},
    {30012, 0x75, 0, "F6", QKeyCombination(Qt::Key_F6)},
    {30013, 0x21, 0x08, "Page Up", QKeyCombination(Qt::Key_PageUp)},
    {30014, 0x22, 0x08, "Page Down", QKeyCombination(Qt::Key_PageDown)},
    {30015, 0x49, 0x02, "Ctrl + I", QKeyCombination(Qt::ControlModifier, Qt::Key_I)},
    {30016, 0x77, 0, "F8", QKeyCombination(Qt::Key_F8)},
    {30017, 0x74, 0, "F5", QKeyCombination(Qt::Key_F5)},
    {30018, 0x52, 0x02, "Ctrl + R", QKeyCombination(Qt::ControlModifier, Qt::Key_R)},
    {30019, 0x54, 0x02, "Ctrl + T", QKeyCombination(Qt::ControlModifier, Qt::Key_T)},
    {30020, 0x70, 0, "F1", QKeyCombination(Qt::Key_F1)},
    {30021, 0x48, 0x02, "Ctrl + H", QKeyCombination(Qt::ControlModifier, Qt::Key_H)},
    {30022, 0xBB, 0, "=", QKeyCombination(Qt::Key_Equal)},
    {30023, 0x7A, 0, "F11", QKeyCombination(Qt::Key_F11)},
    {30024, 0x7B, 0, "F12", QKeyCombination(Qt::Key_F12)},
};

TEST(ShortcutDefaults, TheTwentyFiveDefaultKeys) {
    const auto& table = DefaultShortcuts();
    // Asserted because the loop indexes kExpected by the table's size.
    ASSERT_EQ(std::size(kExpected), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const Expected& e = kExpected[i];
        EXPECT_EQ(table[i].command, e.command) << i;
        EXPECT_EQ(table[i].vk, e.vk) << i;
        EXPECT_EQ(table[i].modifiers, e.mods) << i;
        EXPECT_STREQ(table[i].keyText, e.text) << i;
        EXPECT_EQ(QtKeyCombination(table[i].vk, table[i].modifiers), e.qt) << i;
    }
}

TEST(ShortcutDefaults, ModifiersMapToQtModifiers) {
    EXPECT_EQ(QtKeyCombination(0x41, kModCtrl | kModAlt | kModShift),
              QKeyCombination(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, Qt::Key_A));
    EXPECT_EQ(QtKeyCombination(0x74, kModCtrl | kModShift),
              QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F5));
    // Keypad 0 and the digit 0 share Qt::Key_0; only KeypadModifier tells them apart.
    EXPECT_EQ(QtKeyCombination(0x60, 0), QKeyCombination(Qt::KeypadModifier, Qt::Key_0));
    // No key, or a code without a key of its own, gives an empty combination.
    EXPECT_EQ(QKeySequence(QtKeyCombination(0, 0)), QKeySequence());
    EXPECT_EQ(QKeySequence(QtKeyCombination(0xFF, kModCtrl)), QKeySequence());
}

TEST(ShortcutDefaults, EveryMappedCodeComesBack) {
    // Counts the codes really compared, since a conversion that mapped nothing would skip every
    // pass and still succeed.
    int mapped = 0;
    for (int vk = 1; vk < 256; ++vk) {
        const QKeyCombination key = QtKeyForVirtualKey(static_cast<uint16_t>(vk));
        if (key.key() == Qt::Key_unknown) {
            continue;
        }
        ++mapped;
        // The whole combination goes back, not just its key, because the keypad codes need their
        // modifier to be recognised.
        EXPECT_EQ(VirtualKeyForQtKey(key), vk) << std::hex << vk;
    }
    EXPECT_GT(mapped, 90); // letters, digits, keypad, F1-F24 and the punctuation keys
    // A Qt key outside the mapping gives 0, the code for no key.
    EXPECT_EQ(VirtualKeyForQtKey(QKeyCombination(Qt::Key_Launch0)), 0);
}

} // namespace
