/*
 * Checks the translations between virtual key codes, Qt key combinations, X11 key symbols and the
 * texts shown to the user. One table fixes the result for every default shortcut. Two loops then
 * run through the codes 1 to 255, taking the codes that have a Qt key as the mapped ones, and
 * require that these come back unchanged from Qt. The remaining tests cover single cases:
 * modifiers, keypad keys, and characters typed with Shift.
 */
#include "shortcuts/core/VirtualKeys.h"

#include <QKeySequence>

#include <gtest/gtest.h>

#include "shortcuts/core/AccelTable.h"

namespace echoloop::shortcuts {
namespace {

// One row for each entry of the default table, in the same order, so the row number is also the
// entry number.
struct Expected {
    int command;
    uint16_t vk;
    // Written as plain numbers and not with the kMod names: these values are part of the stored
    // table, so a changed constant has to fail here.
    uint16_t mods;
    const char* text;
    QKeyCombination qt;
};

// The default key table as the shortcut dialog documents it, with the texts the menus show.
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
    const ShortcutTable& table = DefaultShortcutTable();
    // Must stop the test on a mismatch, since the loop uses the table's size to index kExpected.
    ASSERT_EQ(std::size(kExpected), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const Expected& e = kExpected[i];
        EXPECT_EQ(AccelForKey(static_cast<int>(i), table[i]).cmd, e.command) << i;
        EXPECT_EQ(table[i].vk, e.vk) << i;
        EXPECT_EQ(table[i].modifiers, e.mods) << i;
        EXPECT_EQ(KeyText(table[i]), QString::fromLatin1(e.text)) << i;
        // The extended flag has no part in the Qt combination: Page Up is stored with 0x08 and
        // still gives plain Key_PageUp.
        EXPECT_EQ(QtKeyCombination(table[i].vk, table[i].modifiers), e.qt) << i;
    }
}

TEST(ShortcutDefaults, ModifiersMapToQtModifiers) {
    EXPECT_EQ(QtKeyCombination(0x41, kModCtrl | kModAlt | kModShift),
              QKeyCombination(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, Qt::Key_A));
    EXPECT_EQ(QtKeyCombination(0x74, kModCtrl | kModShift),
              QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F5));
    // Qt uses Key_0 for both zero keys; only the keypad modifier tells this one from the digit
    // row.
    EXPECT_EQ(QtKeyCombination(0x60, 0), QKeyCombination(Qt::KeypadModifier, Qt::Key_0));
    // No key, or a code without a key of its own, gives an empty combination.
    EXPECT_EQ(QKeySequence(QtKeyCombination(0, 0)), QKeySequence());
    // Ctrl is dropped together with the unknown key, so no shortcut is left that consists of a
    // modifier alone.
    EXPECT_EQ(QKeySequence(QtKeyCombination(0xFF, kModCtrl)), QKeySequence());
}

TEST(ShortcutDefaults, EveryMappedCodeComesBack) {
    int mapped = 0;
    // Starts at 1 because code 0 stands for no key.
    for (int vk = 1; vk < 256; ++vk) {
        const QKeyCombination key = QtKeyForVirtualKey(static_cast<uint16_t>(vk));
        if (key.key() == Qt::Key_unknown) {
            // The two mappings must cover the same codes, so one without a Qt key may not have an
            // X11 symbol either.
            EXPECT_EQ(X11KeySymForVirtualKey(static_cast<uint16_t>(vk)), 0u) << std::hex << vk;
            continue;
        }
        ++mapped;
        // This also shows that no two codes share a Qt combination, as only one of them could come
        // back.
        EXPECT_EQ(VirtualKeyForQtKey(key), vk) << std::hex << vk;
        // A key the window knows is a key the global grabs and the key texts know too.
        EXPECT_NE(X11KeySymForVirtualKey(static_cast<uint16_t>(vk)), 0u) << std::hex << vk;
        EXPECT_FALSE(KeyName(static_cast<uint16_t>(vk), false).isEmpty()) << std::hex << vk;
    }
    // Without a lower bound the loop would also pass if hardly any code were mapped.
    EXPECT_GT(mapped, 90); // letters, digits, keypad, F1-F24 and the punctuation keys
    EXPECT_EQ(VirtualKeyForQtKey(QKeyCombination(Qt::Key_Launch0)), 0);
}

TEST(X11KeySyms, NameTheUnshiftedKey) {
    // Letters give the symbol of the lower-case character: code 0x41 becomes 0x61, and 0x5A
    // becomes 0x7A.
    const std::pair<uint16_t, uint32_t> cases[] = {
        {0x41, 0x61},   {0x5A, 0x7A},   {0x30, 0x30}, {0x70, 0xFFBE}, {0x7B, 0xFFC9},
        {0x60, 0xFFB0}, {0x21, 0xFF55}, {0xDC, 0x5C}, {0xBB, 0x3D},   {0xB3, 0x1008FF14},
    };
    for (const auto& [vk, keysym] : cases) {
        EXPECT_EQ(X11KeySymForVirtualKey(vk), keysym) << std::hex << vk;
    }
}

TEST(KeyText, ModifiersInOrderThenTheKeyName) {
    // The text puts Ctrl before Shift before Alt, however the flags were combined. The extended
    // flag works in opposite ways for two codes: 0x21 with it is Page Up and without it Num 9,
    // whereas 0x0D with it is Num Enter and without it the main Enter.
    const std::pair<ShortcutRecord, const char*> cases[] = {
        {{0, 0}, ""},
        {{0x74, kModCtrl | kModShift}, "Ctrl + Shift + F5"},
        {{0x41, kModAlt | kModShift | kModCtrl}, "Ctrl + Shift + Alt + A"},
        {{0x21, kModExtended}, "Page Up"},
        {{0x21, 0}, "Num 9"}, // the keypad key that shares Page Up's code
        {{0x2E, kModExtended | kModCtrl}, "Ctrl + Delete"},
        {{0x0D, 0}, "Enter"},
        {{0x0D, kModExtended}, "Num Enter"},
        {{0x6B, 0}, "Num +"},
        {{0x63, kModShift}, "Shift + Num 3"},
        {{0x87, 0}, "F24"},
        {{0xDE, kModAlt}, "Alt + '"},
        {{0xFF, kModCtrl}, "Ctrl + "}, // a code without a name keeps its modifiers
    };
    for (const auto& [record, text] : cases) {
        EXPECT_EQ(KeyText(record), QString::fromLatin1(text)) << text;
    }
}

TEST(RecordForTypedKey, KeysNotCharacters) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    struct Case {
        QKeyCombination typed;
        ShortcutRecord record;
    };
    // Each row is what Qt reports and the record it should give. The keypad modifier changes the
    // outcome: Key_7 with it is 0x67, the keypad's own code, and Page Up with it loses the
    // extended flag.
    const Case cases[] = {
        {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F5), {0x74, kModCtrl | kModShift}},
        // Shift turns ']' into '}' and '1' into '!'; the key is the same.
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_BraceRight), {0xDD, kModShift}},
        {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Exclam),
         {0x31, kModCtrl | kModShift}},
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_Bar), {0xDC, kModShift}},
        // The cursor block is extended, the keypad keys that share its codes are not.
        {QKeyCombination(none, Qt::Key_PageUp), {0x21, kModExtended}},
        {QKeyCombination(Qt::KeypadModifier, Qt::Key_PageUp), {0x21, 0}},
        {QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter), {0x0D, kModExtended}},
        {QKeyCombination(Qt::KeypadModifier, Qt::Key_Asterisk), {0x6A, 0}},
        {QKeyCombination(Qt::KeypadModifier, Qt::Key_7), {0x67, 0}},
        {QKeyCombination(none, Qt::Key_Return), {0x0D, 0}},
        {QKeyCombination(Qt::AltModifier, Qt::Key_X), {0x58, kModAlt}},
        // A modifier on its own, or a key without a code, is no key.
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Control), {}},
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_Shift), {}},
        {QKeyCombination(none, Qt::Key_Launch0), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordForTypedKey(c.typed), c.record) << std::hex << c.typed.toCombined();
    }
}

TEST(RecordForTypedKey, EveryMappedCodeAsQtReportsItComesBack) {
    for (int vk = 1; vk < 256; ++vk) {
        const QKeyCombination key = QtKeyForVirtualKey(static_cast<uint16_t>(vk));
        if (key.key() == Qt::Key_unknown) {
            continue;
        }
        // Only the code is compared, because the record may also carry the extended flag, as it
        // does for Page Up.
        EXPECT_EQ(RecordForTypedKey(key).vk, vk) << std::hex << vk;
    }
}

} // namespace
} // namespace echoloop::shortcuts
