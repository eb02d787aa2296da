/*
 * Checks how the stored shortcut table turns into what the program acts on. StoredTable encodes
 * the defaults with a few changes, and LoadAccelTable decodes that into accelerators, global hot
 * keys and key texts. The loaded table then goes to the functions that choose which hot keys to
 * register and which accelerators and fixed keys are in force, while the search for a key's holder
 * works on the decoded records directly. Throughout, entry i of the table belongs to command 30000
 * + i.
 */
#include "shortcuts/core/AccelTable.h"

#include <gtest/gtest.h>

#include "shortcuts/core/VirtualKeys.h"

namespace echoloop::shortcuts {
namespace {

// The index in the text shows which entry a text was fetched for.
QString StoredText(int i) {
    return QStringLiteral("text %1").arg(i);
}

QByteArray StoredTable(const std::vector<std::pair<int, ShortcutRecord>>& changes) {
    // Works on a copy of the defaults, so a test names only the entries it changes and the rest
    // keep their usual keys.
    ShortcutTable keys = DefaultShortcutTable();
    for (const auto& [i, key] : changes) {
        keys[i] = key;
    }
    return EncodeShortcutTable(keys);
}

TEST(LoadAccelTable, WithoutAValidStoredTableTheDefaultsAndNoTexts) {
    // A missing table, and one a byte too short or too long: a valid one has exactly 100 bytes.
    // The filler is not zero, so a table that was decoded all the same would differ from the
    // defaults.
    for (int size : {0, 99, 101}) {
        const AccelTable table = LoadAccelTable(QByteArray(size, '\x41'), false, false, StoredText);
        EXPECT_TRUE(table.m_defaultsInUse) << size;
        EXPECT_EQ(table.m_keys, DefaultShortcutTable()) << size;
        // StoredText would give "text 0" here, so an empty text shows that texts are not taken
        // when the table is not valid.
        EXPECT_TRUE(table.m_keyText[0].isEmpty()) << size;
        // The extended flag of Page Up only names the key: the accelerator is plain Page Up.
        EXPECT_EQ(table.m_accel[13], (AccelEntry{kAccelVirtKey, 0x21, 30013})) << size;
        EXPECT_EQ(table.m_accel[24], (AccelEntry{kAccelVirtKey, 0x7B, 30024})) << size;
    }
}

TEST(LoadAccelTable, AStoredTableGivesAcceleratorsBindingsAndTexts) {
    const QByteArray value = StoredTable({{4, {0x41, kModCtrl | kModAlt}},
                                          {0, {0x50, kModCtrl | kModShift | kModExtended}},
                                          {22, {0x20, kModAlt}},
                                          {7, {0x44, kModShift}}});
    const AccelTable table = LoadAccelTable(value, true, false, StoredText);
    EXPECT_FALSE(table.m_defaultsInUse);
    EXPECT_EQ(table.m_accel[4], (AccelEntry{kAccelVirtKey | kAccelControl | kAccelAlt, 0x41, 30004}));
    // Entry 0 was stored with Ctrl, Shift and the extended flag; only the first two reach the
    // accelerator, and the same holds for its hot key.
    EXPECT_EQ(table.m_accel[0], (AccelEntry{kAccelVirtKey | kAccelControl | kAccelShift, 0x50, 30000}));
    // Hot keys 0 to 3 follow entries 0 to 3, but ids 4, 5 and 6 take entries 22, 6 and 7. The
    // modifiers are also translated into the hot keys' own flags.
    EXPECT_EQ(table.m_hotKeys[0], (HotKeyBinding{kHotControl | kHotShift, 0x50}));
    EXPECT_EQ(table.m_hotKeys[1], (HotKeyBinding{0, 0xDD}));
    EXPECT_EQ(table.m_hotKeys[3], (HotKeyBinding{0, 0x78}));
    EXPECT_EQ(table.m_hotKeys[4], (HotKeyBinding{kHotAlt, 0x20}));   // entry 22
    EXPECT_EQ(table.m_hotKeys[5], (HotKeyBinding{0, 0x72}));         // entry 6
    EXPECT_EQ(table.m_hotKeys[6], (HotKeyBinding{kHotShift, 0x44})); // entry 7
    EXPECT_EQ(table.m_keyText[16], QStringLiteral("text 16"));
    // The two marks come from the arguments true and false passed to LoadAccelTable, not from the
    // table's bytes.
    EXPECT_TRUE(table.m_hotAddMark);
    EXPECT_FALSE(table.m_hotDelMark);
}

TEST(PlanHotKeys, TheCheckBoxesDecideIdsFiveAndSix) {
    struct Case {
        bool add, del;
        std::vector<int> registered, released;
    };
    const Case cases[] = {
        {false, true, {0, 1, 2, 3, 4, 6}, {5}},
        {true, false, {0, 1, 2, 3, 4, 5}, {6}},
        {false, false, {0, 1, 2, 3, 4}, {5, 6}},
        {true, true, {0, 1, 2, 3, 4, 5, 6}, {}},
    };
    // The table is loaded once with both marks off; each case sets its own marks on a copy.
    const AccelTable stored = LoadAccelTable(StoredTable({}), false, false, StoredText);
    for (const Case& c : cases) {
        AccelTable table = stored;
        table.m_hotAddMark = c.add;
        table.m_hotDelMark = c.del;
        const HotKeyPlan plan = PlanHotKeys(table);
        std::vector<int> registered;
        for (const auto& [id, binding] : plan.reg) {
            registered.push_back(id);
            EXPECT_EQ(binding, table.m_hotKeys[id]);
        }
        EXPECT_EQ(registered, c.registered) << c.add << c.del;
        // An id that is not registered has to be listed for release, so that a hot key held from
        // before is given up. Each of the seven ids is thus in exactly one of the two lists.
        EXPECT_EQ(plan.release, c.released) << c.add << c.del;
    }
}

TEST(HotKeyCommand, EachIdRunsItsEntrysCommand) {
    // The position is the hot key id. The order breaks at id 4, which runs 30022.
    const int expected[] = {30000, 30001, 30002, 30003, 30022, 30006, 30007};
    for (int id = 0; id < kHotKeyCount; ++id) {
        EXPECT_EQ(HotKeyCommand(id), expected[id]) << id;
    }
    // Ids outside 0 to 6 give 0, meaning no command.
    EXPECT_EQ(HotKeyCommand(7), 0);
    EXPECT_EQ(HotKeyCommand(-1), 0);
}

TEST(MenuTextWithKey, KeepsTheTextUpToItsTab) {
    const QString longName(70, QLatin1Char('x'));
    // Each row is a menu text, the new key and the expected result. Everything after the first tab
    // is replaced, so a, b and c parted by tabs become a and Ctrl + Q. An empty key leaves the tab
    // in place, and a text without a tab gets no key at all.
    const std::tuple<QString, QString, QString> cases[] = {
        {QStringLiteral("打开\tF8"), QStringLiteral("F3"), QStringLiteral("打开\tF3")},
        {QStringLiteral("播放/暂停\t\\"), QString(), QStringLiteral("播放/暂停\t")},
        {QStringLiteral("a\tb\tc"), QStringLiteral("Ctrl + Q"), QStringLiteral("a\tCtrl + Q")},
        {QStringLiteral("快捷键设置"), QStringLiteral("F3"), QStringLiteral("快捷键设置")},
        // Only the first 64 characters are read: a tab beyond them is not found.
        {longName + QStringLiteral("\tF8"), QStringLiteral("F3"), longName + QStringLiteral("\tF8")},
    };
    for (const auto& [text, key, expected] : cases) {
        EXPECT_EQ(MenuTextWithKey(text, key), expected) << text.toStdString();
    }
}

TEST(KeyFieldRule, AltAloneShiftAltAndCtrlShiftAltLoseTheirModifiers) {
    // Alt survives only together with Ctrl and without Shift. In the three combinations that are
    // refused all of Ctrl, Shift and Alt are dropped, while the extended flag stays because it
    // belongs to the key.
    const std::pair<uint16_t, uint16_t> cases[] = {
        {kModAlt, 0},
        {kModAlt | kModShift, 0},
        {kModAlt | kModShift | kModCtrl, 0},
        {kModAlt | kModExtended, kModExtended},
        {kModAlt | kModCtrl, kModAlt | kModCtrl},
        {kModCtrl | kModShift, kModCtrl | kModShift},
        {kModShift, kModShift},
        {0, 0},
    };
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(KeyFieldRule({0x58, typed}), (ShortcutRecord{0x58, kept})) << typed;
    }
}

} // namespace
} // namespace echoloop::shortcuts

namespace echoloop::shortcuts {
namespace {

TEST(AccelEntriesInForce, AKeyActsForTheFirstEntryThatHoldsItAndNoKeyNeverActs) {
    // Entry 9 takes play/pause's key; Page Up with and without the extended flag is the same key;
    // entry 20 has none.
    const QByteArray value =
        StoredTable({{9, {0xDC, 0}}, {14, {0x21, 0}}, {20, {0, 0}}, {24, {0x41, kModCtrl | kModExtended}}});
    const AccelTable table = LoadAccelTable(value, false, false, StoredText);
    const auto inForce = AccelEntriesInForce(table);
    for (int i = 0; i < kShortcutRecordCount; ++i) {
        // The later entry of each pair loses: 9 to entry 0, 14 to entry 13, and 24 to entry 4,
        // whose default is Ctrl + A. The extended flag stored for 24 does not make it a different
        // key.
        const bool expected = i != 9 && i != 14 && i != 20 && i != 24;
        EXPECT_EQ(inForce[i], expected) << i;
    }
    EXPECT_EQ(KeyOfAccel(table.m_accel[4]), (ShortcutRecord{0x41, kModCtrl}));
}

// Commands with keys of their own outside the table: Ctrl + J at position 0 and Ctrl + E at
// position 1. The tests below refer to them by these positions.
const std::vector<FixedKey> kFixed = {{32001, {0x4A, kModCtrl}, "check"},
                                      {32002, {0x45, kModCtrl}, "replay"}};

TEST(FindKeyHolder, NamesTheOtherEntryOrTheFixedCommandThatHasTheKey) {
    using Kind = KeyHolder::Kind;
    // The expected index depends on the kind: an entry number for Entry, a position in kFixed for
    // Fixed, and -1 for None.
    const struct {
        int entry;
        ShortcutRecord key;
        Kind kind;
        int index;
    } cases[] = {
        {16, {0x72, 0}, Kind::Entry, 6},         // F3 is insert mark's
        {6, {0x72, 0}, Kind::None, -1},          // ... which may keep it
        {16, {0x72, kModShift}, Kind::None, -1}, // Shift + F3 is another key
        {16, {0x21, 0}, Kind::Entry, 13},        // Page Up without the extended flag
        {9, {0xDC, 0}, Kind::Entry, 0},          // backslash is play/pause's
        {16, {0x4A, kModCtrl}, Kind::Fixed, 0},  // Ctrl + J is the dictation check's
        {16, {0x45, kModCtrl | kModExtended}, Kind::Fixed, 1},
        {16, {0x4A, kModCtrl | kModAlt}, Kind::None, -1},
        {16, {0, 0}, Kind::None, -1}, // no key clashes with nothing
    };
    ShortcutTable keys = DefaultShortcutTable();
    // Without this the last case would prove little: an empty key asked for here could match entry
    // 20 if empty records were compared like others.
    keys[20] = {}; // an entry without a key holds none
    for (const auto& c : cases) {
        const KeyHolder holder = FindKeyHolder(keys, c.entry, c.key, kFixed);
        EXPECT_EQ(holder.kind, c.kind) << c.entry << " " << KeyText(c.key).toStdString();
        EXPECT_EQ(holder.index, c.index) << c.entry << " " << KeyText(c.key).toStdString();
    }
}

TEST(FixedKeysInForce, AKeyTheTableGivesACommandTakesTheFixedOneOver) {
    // The expected flags line up with kFixed. Giving entry 16 Ctrl + J switches off the first
    // fixed key only, while Ctrl + Shift + J is another key and switches off neither.
    const struct {
        std::vector<std::pair<int, ShortcutRecord>> changes;
        std::vector<bool> expected;
    } cases[] = {
        {{}, {true, true}},
        {{{16, {0x4A, kModCtrl}}}, {false, true}},
        {{{3, {0x45, kModCtrl}}, {16, {0x4A, kModCtrl}}}, {false, false}},
        {{{16, {0x4A, kModCtrl | kModShift}}}, {true, true}},
    };
    for (const auto& c : cases) {
        const AccelTable table = LoadAccelTable(StoredTable(c.changes), false, false, StoredText);
        EXPECT_EQ(FixedKeysInForce(table, kFixed), c.expected) << c.changes.size();
    }
}

} // namespace
} // namespace echoloop::shortcuts
