#pragma once

#include <array>
#include <cstdint>

#include <QKeyCombination>

namespace echoloop::app {

// The built-in default keys of the 25 commands with a configurable shortcut (Cmd::PlayPause + i), and the
// mapping between the stored Windows virtual-key codes and Qt keys.
struct ShortcutDefault {
    int command;        // Cmd::PlayPause + index
    uint16_t vk;        // Windows virtual-key code
    uint16_t modifiers; // as the hotkey control reports them: Shift 0x01, Ctrl 0x02, Alt 0x04, extended 0x08
    const char* keyText;
};

inline constexpr uint16_t kModShift = 0x01;
inline constexpr uint16_t kModCtrl = 0x02;
inline constexpr uint16_t kModAlt = 0x04;
inline constexpr uint16_t kModExtended = 0x08;
inline constexpr int kShortcutCount = 25;

/// The 25 default shortcuts in entry order.
const std::array<ShortcutDefault, kShortcutCount>& DefaultShortcuts();

/// The Qt key for a virtual-key code (keypad keys carry the keypad modifier); Qt::Key_unknown
/// when the code has no key of its own here.
QKeyCombination QtKeyForVirtualKey(uint16_t vk);
/// The full Qt key combination of a stored key; an empty combination when vk is 0 or unknown.
QKeyCombination QtKeyCombination(uint16_t vk, uint16_t modifiers);
/// The virtual-key code of a Qt key (keypad modifier honoured), 0 when it has none.
uint16_t VirtualKeyForQtKey(QKeyCombination key);

} // namespace echoloop::app
