/*
 * Supplies the default shortcuts and converts between stored virtual-key codes and Qt keys in both
 * directions. Letters, digits and function keys are runs of consecutive values in both schemes and
 * are converted by offset; the other keys go through kKeyPairs, which both directions search.
 * QtKeyCombination builds on QtKeyForVirtualKey and adds the stored modifiers. VirtualKeyForQtKey
 * gives back the code alone, so a caller that stores a key has to take Shift, Ctrl and Alt from
 * the combination itself.
 */
#include "app/core/ShortcutDefaults.h"

#include "player/core/CommandIds.h"

namespace echoloop::app {

namespace {

namespace Cmd = echoloop::player::Cmd;

// One virtual-key code and its Qt key. The keypad flag tells apart codes that share a Qt key: 0x6D
// and 0xBD are both Qt::Key_Minus, the first with the flag.
struct KeyPair {
    uint16_t vk;
    Qt::Key key;
    bool keypad;
};

// Codes whose Qt key is not simply a run of letters, digits or function keys.
constexpr KeyPair kKeyPairs[] = {
    {0x08, Qt::Key_Backspace, false},    {0x09, Qt::Key_Tab, false},
    {0x0C, Qt::Key_Clear, false},        {0x0D, Qt::Key_Return, false},
    {0x13, Qt::Key_Pause, false},        {0x14, Qt::Key_CapsLock, false},
    {0x1B, Qt::Key_Escape, false},       {0x20, Qt::Key_Space, false},
    {0x21, Qt::Key_PageUp, false},       {0x22, Qt::Key_PageDown, false},
    {0x23, Qt::Key_End, false},          {0x24, Qt::Key_Home, false},
    {0x25, Qt::Key_Left, false},         {0x26, Qt::Key_Up, false},
    {0x27, Qt::Key_Right, false},        {0x28, Qt::Key_Down, false},
    {0x2C, Qt::Key_Print, false},        {0x2D, Qt::Key_Insert, false},
    {0x2E, Qt::Key_Delete, false},       {0x2F, Qt::Key_Help, false},
    {0x6A, Qt::Key_Asterisk, true},      {0x6B, Qt::Key_Plus, true},
    {0x6D, Qt::Key_Minus, true},         {0x6E, Qt::Key_Period, true},
    {0x6F, Qt::Key_Slash, true},         {0x90, Qt::Key_NumLock, false},
    {0x91, Qt::Key_ScrollLock, false},   {0xBA, Qt::Key_Semicolon, false},
    {0xBB, Qt::Key_Equal, false},        {0xBC, Qt::Key_Comma, false},
    {0xBD, Qt::Key_Minus, false},        {0xBE, Qt::Key_Period, false},
    {0xBF, Qt::Key_Slash, false},        {0xC0, Qt::Key_QuoteLeft, false},
    {0xDB, Qt::Key_BracketLeft, false},  {0xDC, Qt::Key_Backslash, false},
    {0xDD, Qt::Key_BracketRight, false}, {0xDE, Qt::Key_Apostrophe, false},
};

// The array is sized by kShortcutCount: a row too many does not compile, but a missing one would
// leave a zeroed last entry with a null keyText. keyText is written out separately from the code
// and modifiers, so a changed default needs them changed together.
constexpr std::array<ShortcutDefault, kShortcutCount> kDefaults{{
    {Cmd::PlayPause, 0xDC, 0, "\\"},
    {Cmd::NextSentence, 0xDD, 0, "]"},
    {Cmd::PreviousSentence, 0xDB, 0, "["},
    {Cmd::MiniDisplay, 0x78, 0, "F9"},
    {Cmd::AutoSplitSettings, 0x41, kModCtrl, "Ctrl + A"},
    {Cmd::AutoSplit, 0x71, 0, "F2"},
    {Cmd::InsertMark, 0x72, 0, "F3"},
    {Cmd::DeleteMark, 0x73, 0, "F4"},
    {Cmd::RepeatMode, 0x79, 0, "F10"},
    {Cmd::Stop, 0xDC, kModCtrl, "Ctrl + \\"},
    {Cmd::SplitDisplay, 0x09, kModCtrl, "Ctrl + Tab"},
    {Cmd::TrayDisplay, 0x76, 0, "F7"},
    {Cmd::SubtitleBar, 0x75, 0, "F6"},
    {Cmd::WindowUpOrPreviousTrack, 0x21, kModExtended, "Page Up"},
    {Cmd::WindowDownOrNextTrack, 0x22, kModExtended, "Page Down"},
    {Cmd::RepeatSettings, 0x49, kModCtrl, "Ctrl + I"},
    {Cmd::OpenFile, 0x77, 0, "F8"},
    {Cmd::Favourites, 0x74, 0, "F5"},
    {Cmd::RunTimers, 0x52, kModCtrl, "Ctrl + R"},
    {Cmd::TimerSettings, 0x54, kModCtrl, "Ctrl + T"},
    {Cmd::UserGuide, 0x70, 0, "F1"},
    {Cmd::HotKeysAllowed, 0x48, kModCtrl, "Ctrl + H"},
    {Cmd::BackToSentenceStart, 0xBB, 0, "="},
    {Cmd::Slower, 0x7A, 0, "F11"},
    {Cmd::FollowRead, 0x7B, 0, "F12"},
}};

} // namespace

const std::array<ShortcutDefault, kShortcutCount>& DefaultShortcuts() {
    return kDefaults;
}

QKeyCombination QtKeyForVirtualKey(uint16_t vk) {
    if (vk >= 0x30 && vk <= 0x39) {
        return QKeyCombination(Qt::Key(Qt::Key_0 + (vk - 0x30)));
    }
    if (vk >= 0x41 && vk <= 0x5A) {
        return QKeyCombination(Qt::Key(Qt::Key_A + (vk - 0x41)));
    }
    // Keypad digits share the Qt keys of the top row and differ by the modifier alone: 0x65 gives
    // Qt::Key_5 with KeypadModifier, 0x35 plain Qt::Key_5.
    if (vk >= 0x60 && vk <= 0x69) {
        return QKeyCombination(Qt::KeypadModifier, Qt::Key(Qt::Key_0 + (vk - 0x60)));
    }
    if (vk >= 0x70 && vk <= 0x87) {
        return QKeyCombination(Qt::Key(Qt::Key_F1 + (vk - 0x70)));
    }
    for (const KeyPair& pair : kKeyPairs) {
        if (pair.vk == vk) {
            return pair.keypad ? QKeyCombination(Qt::KeypadModifier, pair.key) : QKeyCombination(pair.key);
        }
    }
    return QKeyCombination(Qt::Key_unknown);
}

QKeyCombination QtKeyCombination(uint16_t vk, uint16_t modifiers) {
    const QKeyCombination none = QKeyCombination::fromCombined(0);
    const QKeyCombination base = vk == 0 ? none : QtKeyForVirtualKey(vk);
    // An unset key and an unknown code both end here, before modifiers are added, so Ctrl alone
    // never comes out as a shortcut.
    if (base.key() == Qt::Key_unknown || base.toCombined() == 0) {
        return none;
    }
    // Starting from the base keeps the keypad flag. kModExtended is not carried over: Page Up,
    // stored as 0x21 with 0x08, becomes plain Qt::Key_PageUp.
    Qt::KeyboardModifiers mods = base.keyboardModifiers();
    if (modifiers & kModShift) {
        mods |= Qt::ShiftModifier;
    }
    if (modifiers & kModCtrl) {
        mods |= Qt::ControlModifier;
    }
    if (modifiers & kModAlt) {
        mods |= Qt::AltModifier;
    }
    return QKeyCombination(mods, base.key());
}

uint16_t VirtualKeyForQtKey(QKeyCombination combination) {
    const int key = combination.key();
    const bool keypad = combination.keyboardModifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<uint16_t>((keypad ? 0x60 : 0x30) + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<uint16_t>(0x41 + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<uint16_t>(0x70 + (key - Qt::Key_F1));
    }
    // Prefer the pair that matches the keypad flag, then any pair for the key.
    for (const KeyPair& pair : kKeyPairs) {
        if (pair.key == key && pair.keypad == keypad) {
            return pair.vk;
        }
    }
    // Reached when no pair matches both key and flag: Qt::Key_Home with the keypad modifier still
    // gives 0x24, and Qt::Key_Plus without it gives 0x6B.
    for (const KeyPair& pair : kKeyPairs) {
        if (pair.key == key) {
            return pair.vk;
        }
    }
    return 0;
}

} // namespace echoloop::app
