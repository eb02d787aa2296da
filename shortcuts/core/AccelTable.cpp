#include "shortcuts/core/AccelTable.h"

#include "shortcuts/core/VirtualKeys.h"

namespace echoloop::shortcuts {

namespace {

// Entry i of the default keys; the menus' resource texts show the same keys.
constexpr ShortcutTable kDefaults{{
    {0xDC, 0},            // play/pause: backslash
    {0xDD, 0},            // next sentence: ]
    {0xDB, 0},            // previous sentence: [
    {0x78, 0},            // mini display: F9
    {0x41, kModCtrl},     // split settings: Ctrl + A
    {0x71, 0},            // automatic split: F2
    {0x72, 0},            // insert mark: F3
    {0x73, 0},            // delete mark: F4
    {0x79, 0},            // repeat mode: F10
    {0xDC, kModCtrl},     // stop: Ctrl + backslash
    {0x09, kModCtrl},     // split display: Ctrl + Tab
    {0x76, 0},            // tray display: F7
    {0x75, 0},            // subtitle bar: F6
    {0x21, kModExtended}, // window up / previous track: Page Up
    {0x22, kModExtended}, // window down / next track: Page Down
    {0x49, kModCtrl},     // repeat settings: Ctrl + I
    {0x77, 0},            // open: F8
    {0x74, 0},            // favourites: F5
    {0x52, kModCtrl},     // run timers: Ctrl + R
    {0x54, kModCtrl},     // timer settings: Ctrl + T
    {0x70, 0},            // user guide: F1
    {0x48, kModCtrl},     // hotkeys allowed: Ctrl + H
    {0xBB, 0},            // back to sentence start: =
    {0x7A, 0},            // slower: F11
    {0x7B, 0},            // follow-read: F12
}};

constexpr int kHotKeyEntries[kHotKeyCount] = {0, 1, 2, 3, 22, 6, 7};
constexpr int kMenuTextLimit = 64;

} // namespace

const ShortcutTable& DefaultShortcutTable() {
    return kDefaults;
}

int HotKeyEntry(int id) {
    return id >= 0 && id < kHotKeyCount ? kHotKeyEntries[id] : -1;
}

int HotKeyCommand(int id) {
    const int entry = HotKeyEntry(id);
    return entry < 0 ? 0 : kFirstShortcutCommand + entry;
}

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
    return {flags, key.vk, static_cast<uint16_t>(kFirstShortcutCommand + i)};
}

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

void AccelTable::SetKey(int i, const ShortcutRecord& key, const QString& text) {
    if (i < 0 || i >= kShortcutRecordCount) {
        return;
    }
    m_keys[i] = key;
    m_accel[i] = AccelForKey(i, key);
    m_keyText[i] = text;
    for (int id = 0; id < kHotKeyCount; ++id) {
        if (kHotKeyEntries[id] == i) {
            m_hotKeys[id] = HotKeyForKey(key);
        }
    }
}

AccelTable LoadAccelTable(const QByteArray& value, bool hotAddMark, bool hotDelMark,
                          const std::function<QString(int)>& storedText) {
    AccelTable table;
    table.m_hotAddMark = hotAddMark;
    table.m_hotDelMark = hotDelMark;
    const std::optional<ShortcutTable> stored = DecodeShortcutTable(value);
    table.m_defaultsInUse = !stored;
    const ShortcutTable& keys = stored ? *stored : kDefaults;
    for (int i = 0; i < kShortcutRecordCount; ++i) {
        table.SetKey(i, keys[i], stored && storedText ? storedText(i) : QString());
    }
    return table;
}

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

QString MenuTextWithKey(const QString& text, const QString& keyText) {
    const QString read = text.left(kMenuTextLimit);
    const qsizetype tab = read.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        return text;
    }
    return read.left(tab + 1) + keyText;
}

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
        for (int j = 0; j < i && !taken; ++j) {
            taken = inForce[j] && KeyOfAccel(table.m_accel[j]) == key;
        }
        inForce[i] = !taken;
    }
    return inForce;
}

bool SameWindowKey(const ShortcutRecord& a, const ShortcutRecord& b) {
    constexpr uint16_t kWindowModifiers = kModShift | kModCtrl | kModAlt;
    return a.vk != 0 && a.vk == b.vk && (a.modifiers & kWindowModifiers) == (b.modifiers & kWindowModifiers);
}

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
            inForce[n] = !(entries[i] && SameWindowKey(KeyOfAccel(table.m_accel[i]), fixed[n].key));
        }
    }
    return inForce;
}

ShortcutRecord KeyFieldRule(const ShortcutRecord& typed) {
    const uint16_t mods = typed.modifiers & (kModShift | kModCtrl | kModAlt);
    const bool refused =
        mods == kModAlt || mods == (kModShift | kModAlt) || mods == (kModCtrl | kModShift | kModAlt);
    if (refused) {
        return {typed.vk, static_cast<uint16_t>(typed.modifiers & kModExtended)};
    }
    return typed;
}

} // namespace echoloop::shortcuts
