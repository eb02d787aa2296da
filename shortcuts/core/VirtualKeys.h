#pragma once

#include <cstdint>

#include <QKeyCombination>
#include <QString>

#include "shortcuts/core/ShortcutRecords.h"

namespace echoloop::shortcuts {

// Stored keys are Windows virtual-key codes with the hotkey control's modifier flags, so tables
// written elsewhere keep their meaning. One table maps them to Qt keys (the window's shortcuts and
// the key fields), to X11 keysyms (the global key grabs) and to the names an English keyboard
// layout gives its keys.

inline constexpr uint16_t kModShift = 0x01;
inline constexpr uint16_t kModCtrl = 0x02;
inline constexpr uint16_t kModAlt = 0x04;
inline constexpr uint16_t kModExtended = 0x08;

/// The Qt key for a virtual-key code (keypad keys carry the keypad modifier); Qt::Key_unknown
/// when the code has no key of its own here. Any thread.
QKeyCombination QtKeyForVirtualKey(uint16_t vk);
/// The full Qt key combination of a stored key; an empty combination when vk is 0 or unknown.
/// The extended flag plays no part: Page Up is Page Up either way.
QKeyCombination QtKeyCombination(uint16_t vk, uint16_t modifiers);
/// The virtual-key code of a Qt key (keypad modifier honoured), 0 when it has none.
uint16_t VirtualKeyForQtKey(QKeyCombination key);

/// The stored form of a key typed into a key field: key is what the keyboard reported with its
/// modifiers. A symbol that Shift made of a key ('}' of ']') counts as that key, as virtual-key
/// codes name keys, not characters; keys that the hotkey control calls extended (the cursor block,
/// keypad Enter and /) carry 0x08. A modifier on its own, or a key without a code, gives {0, 0}.
ShortcutRecord RecordForTypedKey(QKeyCombination key);

/// The X11 keysym of a virtual-key code, 0 when it has none. Any thread.
uint32_t X11KeySymForVirtualKey(uint16_t vk);

/// The key's own name as an English layout gives it ("F5", "Page Up", "\\"); extended picks the
/// cursor-block key over the keypad key that shares its code ("Num 9" without it). Empty for a
/// code without a name.
QString KeyName(uint16_t vk, bool extended);

/// The text of a key: "Ctrl + Shift + F5", modifiers in the order Ctrl, Shift, Alt; empty when
/// the record holds no key. Any thread.
QString KeyText(const ShortcutRecord& key);

} // namespace echoloop::shortcuts
