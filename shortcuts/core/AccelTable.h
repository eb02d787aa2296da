#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "shortcuts/core/ShortcutRecords.h"

namespace echoloop::shortcuts {

// The 25 commands with a key of their own, entry i of the stored table each (ShortcutCommand);
// seven of them can also be global hotkeys, which reach the program whichever window has the focus.

/// One accelerator: flags (virtual key 0x01, Shift 0x04, Ctrl 0x08, Alt 0x10), the virtual-key
/// code and the command it runs.
struct AccelEntry {
    uint8_t flags = 0;
    uint16_t key = 0;
    uint16_t cmd = 0;
    bool operator==(const AccelEntry&) const = default;
};
inline constexpr uint8_t kAccelVirtKey = 0x01;
inline constexpr uint8_t kAccelShift = 0x04;
inline constexpr uint8_t kAccelControl = 0x08;
inline constexpr uint8_t kAccelAlt = 0x10;

/// One global hotkey: modifiers (Alt 1, Ctrl 2, Shift 4) and the virtual-key code.
struct HotKeyBinding {
    uint32_t modifiers = 0;
    uint32_t vk = 0;
    bool operator==(const HotKeyBinding&) const = default;
};
inline constexpr uint32_t kHotAlt = 1;
inline constexpr uint32_t kHotControl = 2;
inline constexpr uint32_t kHotShift = 4;

inline constexpr int kHotKeyCount = 7;
inline constexpr int kInsertMarkHotKey = 5;
inline constexpr int kDeleteMarkHotKey = 6;

/// The built-in default keys, entry i for ShortcutCommand(i).
const ShortcutTable& DefaultShortcutTable();
/// The command of entry i of the shortcut table; 0 for another i.
int ShortcutCommand(int i);
/// The entry of the shortcut table that holds command's key; -1 when it has none.
int ShortcutEntry(int command);

/// The entry whose key hotkey id carries: 0-3 are entries 0-3, 4 is entry 22 (back to the
/// sentence start), 5 entry 6 (insert mark), 6 entry 7 (delete mark); -1 for another id.
int HotKeyEntry(int id);
/// The command hotkey id runs (the command of its entry); 0 for another id.
int HotKeyCommand(int id);

/// Entry i's accelerator for key; the extended flag plays no part.
AccelEntry AccelForKey(int i, const ShortcutRecord& key);
/// The hotkey binding of key; the extended flag plays no part.
HotKeyBinding HotKeyForKey(const ShortcutRecord& key);

/// The shortcut table: the keys as stored, their accelerators, texts and hotkey bindings.
struct AccelTable {
    ShortcutTable m_keys{};
    std::array<AccelEntry, kShortcutRecordCount> m_accel{};
    std::array<QString, kShortcutRecordCount> m_keyText;
    std::array<HotKeyBinding, kHotKeyCount> m_hotKeys{};
    bool m_hotAddMark = false;
    bool m_hotDelMark = false;
    bool m_defaultsInUse = true;

    /// Entry i takes key: its accelerator, its text and, for an entry behind a hotkey id, that
    /// binding.
    void SetKey(int i, const ShortcutRecord& key, const QString& text);
};

/// The table as the store holds it: value is ACCEL/VALUE (taken only when exactly 100 bytes
/// long, otherwise the defaults with empty texts), storedText(i) is ACCELSTRING/i.
AccelTable LoadAccelTable(const QByteArray& value, bool hotAddMark, bool hotDelMark,
                          const std::function<QString(int)>& storedText);

/// The hotkey ids to register and those to release, as the table's two check boxes say: ids 0-4
/// always, 5 with m_hotAddMark, 6 with m_hotDelMark.
struct HotKeyPlan {
    std::vector<std::pair<int, HotKeyBinding>> reg;
    std::vector<int> release;
};
HotKeyPlan PlanHotKeys(const AccelTable& table);

/// A menu item's text with a new key text after its first tab: the text (at most 64 characters)
/// up to and including the tab, then keyText. A text without a tab is returned as it is.
QString MenuTextWithKey(const QString& text, const QString& keyText);

/// Which entries' keys act in the window: an entry without a key never does, and of entries
/// sharing a key the first in table order does, so a key never becomes ambiguous and dead.
std::array<bool, kShortcutRecordCount> AccelEntriesInForce(const AccelTable& table);

/// Whether two keys are one key to the window: the same virtual key with the same Shift, Ctrl and
/// Alt; the extended flag plays no part. No key is never the same as another.
bool SameWindowKey(const ShortcutRecord& a, const ShortcutRecord& b);

/// The key of a command outside the table (the dictation check's Ctrl + J) and its name.
struct FixedKey {
    int command = 0;
    ShortcutRecord key;
    QString name;
};

/// The command that has a key: an entry of the table, or one of the fixed keys.
struct KeyHolder {
    enum class Kind { None, Entry, Fixed };
    Kind kind = Kind::None;
    int index = -1; ///< the entry, or the index into the fixed keys
};
/// Who already has key when entry i of keys is to take it: another entry (the first that has it),
/// else one of fixed. Two commands on one key would leave the key dead for both.
KeyHolder FindKeyHolder(const ShortcutTable& keys, int i, const ShortcutRecord& key,
                        const std::vector<FixedKey>& fixed);

/// Which fixed keys act in the window: each one unless an entry in force has the same key, so a
/// key the learner gave a command keeps working even when a stored table says so.
std::vector<bool> FixedKeysInForce(const AccelTable& table, const std::vector<FixedKey>& fixed);

/// The stored key of an accelerator entry (its flags as modifier flags): what the window binds.
ShortcutRecord KeyOfAccel(const AccelEntry& entry);

/// What a key field keeps of a typed key: Alt, Shift + Alt and Ctrl + Shift + Alt would clash
/// with the menus' access keys, so the key stands alone then; everything else stays.
ShortcutRecord KeyFieldRule(const ShortcutRecord& typed);

} // namespace echoloop::shortcuts
