/*
 * Holds the rules for which key runs which command, without touching a window or the system.
 * LoadAccelTable takes the stored keys or the defaults and passes every entry through SetKey,
 * which derives the accelerator and any hotkey binding from the same key so that they agree.
 * PlanHotKeys reads the bindings, while AccelEntriesInForce and FixedKeysInForce settle which keys
 * act in the window. In a clash the earlier entry wins, and an entry in force beats a fixed key.
 */
#include "shortcuts/core/AccelTable.h"

#include "player/core/CommandIds.h"
#include "shortcuts/core/VirtualKeys.h"

namespace echoloop::shortcuts {

namespace {

namespace Cmd = player::Cmd;

// The commands with a key of their own, in the order the stored table keeps their keys, each with
// its default key; the menus' texts show the same keys.
struct ShortcutRow {
    int command;
    ShortcutRecord defaultKey;
};
// A key belongs to its row by position alone, so moving a row would give saved keys to other
// commands. Hotkey ids are not affected, since they find their row by command.
constexpr ShortcutRow kShortcutRows[kShortcutRecordCount] = {
    {Cmd::PlayPause, {0xDC, 0}},                          // backslash
    {Cmd::NextSentence, {0xDD, 0}},                       // ]
    {Cmd::PreviousSentence, {0xDB, 0}},                   // [
    {Cmd::MiniDisplay, {0x78, 0}},                        // F9
    {Cmd::AutoSplitSettings, {0x41, kModCtrl}},           // Ctrl + A
    {Cmd::AutoSplit, {0x71, 0}},                          // F2
    {Cmd::InsertMark, {0x72, 0}},                         // F3
    {Cmd::DeleteMark, {0x73, 0}},                         // F4
    {Cmd::RepeatMode, {0x79, 0}},                         // F10
    {Cmd::Stop, {0xDC, kModCtrl}},                        // Ctrl + backslash
    {Cmd::SplitDisplay, {0x09, kModCtrl}},                // Ctrl + Tab
    {Cmd::TrayDisplay, {0x76, 0}},                        // F7
    {Cmd::SubtitleBar, {0x75, 0}},                        // F6
    {Cmd::WindowUpOrPreviousTrack, {0x21, kModExtended}}, // Page Up
    {Cmd::WindowDownOrNextTrack, {0x22, kModExtended}},   // Page Down
    {Cmd::RepeatSettings, {0x49, kModCtrl}},              // Ctrl + I
    {Cmd::OpenFile, {0x77, 0}},                           // F8
    {Cmd::Favourites, {0x74, 0}},                         // F5
    {Cmd::RunTimers, {0x52, kModCtrl}},                   // Ctrl + R
    {Cmd::TimerSettings, {0x54, kModCtrl}},               // Ctrl + T
    {Cmd::UserGuide, {0x70, 0}},                          // F1
    {Cmd::HotKeysAllowed, {0x48, kModCtrl}},              // Ctrl + H
    {Cmd::BackToSentenceStart, {0xBB, 0}},                // =
    {Cmd::Slower, {0x7A, 0}},                             // F11
    {Cmd::FollowRead, {0x7B, 0}},                         // F12
};

// The commands global hotkey ids 0-6 run.
constexpr int kHotKeyCommands[kHotKeyCount] = {
    Cmd::PlayPause,           Cmd::NextSentence, Cmd::PreviousSentence, Cmd::MiniDisplay,
    Cmd::BackToSentenceStart, Cmd::InsertMark,   Cmd::DeleteMark,
};

ShortcutTable MakeDefaults() {
    ShortcutTable keys{};
    for (int i = 0; i < kShortcutRecordCount; ++i) {
        keys[i] = kShortcutRows[i].defaultKey;
    }
    return keys;
}

constexpr int kMenuTextLimit = 64;

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const ShortcutTable& DefaultShortcutTable() {
    static const ShortcutTable defaults = MakeDefaults();
    return defaults;
}

int ShortcutCommand(int i) {
    return i >= 0 && i < kShortcutRecordCount ? kShortcutRows[i].command : 0;
}

int ShortcutEntry(int command) {
    for (int i = 0; i < kShortcutRecordCount; ++i) {
        if (kShortcutRows[i].command == command) {
            return i;
        }
    }
    return -1;
}

// Goes through the command rather than a fixed index. An id out of range becomes command 0, and
// the -1 for it depends on no row using that number.
int HotKeyEntry(int id) {
    return ShortcutEntry(HotKeyCommand(id));
}

int HotKeyCommand(int id) {
    return id >= 0 && id < kHotKeyCount ? kHotKeyCommands[id] : 0;
}

// The virtual-key flag is always set, so key is read as a key code and not a character. For entry
// 4 with its default Ctrl + A the flags are 0x01 | 0x08 = 0x09 and the key is 0x41.
AccelEntry AccelForKey(int i, const ShortcutRecord& key) {
    uint8_t flags = kAccelVirtKey;
    if (key.modifiers & kModAlt) {
        flags |= kAccelAlt;
    }
    if (key.modifiers & kModCtrl) {
        flags |= kAccelControl;
    }
    if (key.modifiers & kModShift) {
        flags |= kAccelShift;
    }
    return {flags, key.vk, static_cast<uint16_t>(ShortcutCommand(i))};
}

// Hotkey modifiers have their own bit values, so they are translated one by one: Ctrl + A becomes
// modifiers 2 and vk 0x41.
HotKeyBinding HotKeyForKey(const ShortcutRecord& key) {
    uint32_t modifiers = 0;
    if (key.modifiers & kModAlt) {
        modifiers |= kHotAlt;
    }
    if (key.modifiers & kModCtrl) {
        modifiers |= kHotControl;
    }
    if (key.modifiers & kModShift) {
        modifiers |= kHotShift;
    }
    return {modifiers, key.vk};
}

// An index out of range changes nothing. Changing m_keys directly would leave the accelerator and
// the binding on the old key.
void AccelTable::SetKey(int i, const ShortcutRecord& key, const QString& text) {
    if (i < 0 || i >= kShortcutRecordCount) {
        return;
    }
    m_keys[i] = key;
    m_accel[i] = AccelForKey(i, key);
    m_keyText[i] = text;
    // Most entries match no id; entry 22 matches id 4 and updates that binding.
    for (int id = 0; id < kHotKeyCount; ++id) {
        if (HotKeyEntry(id) == i) {
            m_hotKeys[id] = HotKeyForKey(key);
        }
    }
}

AccelTable LoadAccelTable(const QByteArray& value, bool hotAddMark, bool hotDelMark,
                          const std::function<QString(int)>& storedText) {
    AccelTable table;
    table.m_hotAddMark = hotAddMark;
    table.m_hotDelMark = hotDelMark;
    // Stored keys are taken as a whole or not at all: when decoding gives nothing, every entry
    // gets its default.
    const std::optional<ShortcutTable> stored = DecodeShortcutTable(value);
    table.m_defaultsInUse = !stored;
    const ShortcutTable& keys = stored ? *stored : DefaultShortcutTable();
    for (int i = 0; i < kShortcutRecordCount; ++i) {
        // Stored texts belong to stored keys, so with the defaults they are not even asked for. A
        // null storedText gives empty texts.
        table.SetKey(i, keys[i], stored && storedText ? storedText(i) : QString());
    }
    return table;
}

// Each id lands in exactly one of the two lists. Bindings are not checked for a key, so one with
// vk 0 is still put in reg, and release may name an id that was never registered.
HotKeyPlan PlanHotKeys(const AccelTable& table) {
    HotKeyPlan plan;
    for (int id = 0; id < kInsertMarkHotKey; ++id) {
        plan.reg.emplace_back(id, table.m_hotKeys[id]);
    }
    const std::pair<int, bool> optional[] = {{kInsertMarkHotKey, table.m_hotAddMark},
                                             {kDeleteMarkHotKey, table.m_hotDelMark}};
    for (const auto& [id, wanted] : optional) {
        if (wanted) {
            plan.reg.emplace_back(id, table.m_hotKeys[id]);
        } else {
            plan.release.push_back(id);
        }
    }
    return plan;
}

// Only the first 64 characters are searched, so a text whose first tab comes later is returned
// whole. With the tab at index 4, five characters are kept before the new key text; an empty key
// text leaves the tab at the end.
QString MenuTextWithKey(const QString& text, const QString& keyText) {
    const QString read = text.left(kMenuTextLimit);
    const qsizetype tab = read.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        return text;
    }
    return read.left(tab + 1) + keyText;
}

// Undoes AccelForKey except for the extended flag, which an accelerator does not carry: Page Up
// comes back as 0x21 with no modifiers.
ShortcutRecord KeyOfAccel(const AccelEntry& entry) {
    uint16_t modifiers = 0;
    if (entry.flags & kAccelShift) {
        modifiers |= kModShift;
    }
    if (entry.flags & kAccelControl) {
        modifiers |= kModCtrl;
    }
    if (entry.flags & kAccelAlt) {
        modifiers |= kModAlt;
    }
    return {entry.key, modifiers};
}

std::array<bool, kShortcutRecordCount> AccelEntriesInForce(const AccelTable& table) {
    std::array<bool, kShortcutRecordCount> inForce{};
    for (int i = 0; i < kShortcutRecordCount; ++i) {
        const ShortcutRecord key = KeyOfAccel(table.m_accel[i]);
        if (key.vk == 0) {
            continue;
        }
        bool taken = false;
        // Only earlier entries are compared, and they are already settled. If entries 0 and 9 both
        // had plain 0xDC, entry 0 would act and entry 9 would not.
        for (int j = 0; j < i && !taken; ++j) {
            taken = inForce[j] && KeyOfAccel(table.m_accel[j]) == key;
        }
        inForce[i] = !taken;
    }
    return inForce;
}

bool SameWindowKey(const ShortcutRecord& a, const ShortcutRecord& b) {
    constexpr uint16_t kWindowModifiers = kModShift | kModCtrl | kModAlt;
    // Testing a.vk is enough, because the codes must also be equal. 0x21 with and without the
    // extended flag counts as one key.
    return a.vk != 0 && a.vk == b.vk && (a.modifiers & kWindowModifiers) == (b.modifiers & kWindowModifiers);
}

// Entry i is skipped, so giving it the key it already has is no conflict. A key with vk 0 has no
// holder. The keys are compared as given, whether or not they are in force.
KeyHolder FindKeyHolder(const ShortcutTable& keys, int i, const ShortcutRecord& key,
                        const std::vector<FixedKey>& fixed) {
    for (int j = 0; j < kShortcutRecordCount; ++j) {
        if (j != i && SameWindowKey(keys[j], key)) {
            return {KeyHolder::Kind::Entry, j};
        }
    }
    for (size_t n = 0; n < fixed.size(); ++n) {
        if (SameWindowKey(fixed[n].key, key)) {
            return {KeyHolder::Kind::Fixed, int(n)};
        }
    }
    return {};
}

std::vector<bool> FixedKeysInForce(const AccelTable& table, const std::vector<FixedKey>& fixed) {
    const auto entries = AccelEntriesInForce(table);
    std::vector<bool> inForce(fixed.size(), true);
    for (size_t n = 0; n < fixed.size(); ++n) {
        for (int i = 0; i < kShortcutRecordCount && inForce[n]; ++i) {
            // Entries that lost their key to an earlier one are passed over; the winner has the
            // same key and is compared itself.
            inForce[n] = !(entries[i] && SameWindowKey(KeyOfAccel(table.m_accel[i]), fixed[n].key));
        }
    }
    return inForce;
}

ShortcutRecord KeyFieldRule(const ShortcutRecord& typed) {
    const uint16_t mods = typed.modifiers & (kModShift | kModCtrl | kModAlt);
    // Whole combinations are compared, not the Alt bit, so Ctrl + Alt passes unchanged while Alt +
    // A is reduced to A.
    const bool refused =
        mods == kModAlt || mods == (kModShift | kModAlt) || mods == (kModCtrl | kModShift | kModAlt);
    if (refused) {
        // The extended flag describes the key itself, so it survives when the modifiers are
        // dropped.
        return {typed.vk, static_cast<uint16_t>(typed.modifiers & kModExtended)};
    }
    return typed;
}

} // namespace echoloop::shortcuts
