/*
 * Translates stored key codes into Qt keys, X11 keysyms and English names, and typed Qt keys back
 * into stored records. Digits, letters, keypad digits and function keys are computed as an offset
 * from the first code of their run; other codes are looked up in kRows. For a typed key,
 * RecordForTypedKey undoes the effect of Shift, gets the code from VirtualKeyForQtKey and adds the
 * flags. In the other direction QtKeyCombination adds the modifiers to what QtKeyForVirtualKey
 * returns. The tables are constant, so the functions share no changing state.
 */
#include "shortcuts/core/VirtualKeys.h"

#include <iterator>

namespace echoloop::shortcuts {

namespace {

// FindRow searches by vk, VirtualKeyForQtKey by key together with keypad. Both take the first
// match, so a repeated vk or a repeated pair would hide the later row.
struct KeyRow {
    uint16_t vk;
    Qt::Key key;
    bool keypad;          // Qt reports the key with the keypad modifier
    uint32_t keysym;      // X11
    const char* name;     // without the extended flag
    const char* extended; // with it, where it names another key; null: the same name
};

// Codes whose keys are not simply runs of letters, digits, keypad digits or function keys. The
// cursor block shares its codes with the keypad keys that act the same with Num Lock off; the
// extended flag tells the two apart, as the names show.
constexpr KeyRow kRows[] = {
    {0x08, Qt::Key_Backspace, false, 0xFF08, "Backspace", nullptr},
    {0x09, Qt::Key_Tab, false, 0xFF09, "Tab", nullptr},
    {0x0C, Qt::Key_Clear, false, 0xFF0B, "Num 5", nullptr},
    {0x0D, Qt::Key_Return, false, 0xFF0D, "Enter", "Num Enter"},
    {0x13, Qt::Key_Pause, false, 0xFF13, "Pause", nullptr},
    {0x14, Qt::Key_CapsLock, false, 0xFFE5, "Caps Lock", nullptr},
    {0x1B, Qt::Key_Escape, false, 0xFF1B, "Esc", nullptr},
    {0x20, Qt::Key_Space, false, 0x0020, "Space", nullptr},
    {0x21, Qt::Key_PageUp, false, 0xFF55, "Num 9", "Page Up"},
    {0x22, Qt::Key_PageDown, false, 0xFF56, "Num 3", "Page Down"},
    {0x23, Qt::Key_End, false, 0xFF57, "Num 1", "End"},
    {0x24, Qt::Key_Home, false, 0xFF50, "Num 7", "Home"},
    {0x25, Qt::Key_Left, false, 0xFF51, "Num 4", "Left"},
    {0x26, Qt::Key_Up, false, 0xFF52, "Num 8", "Up"},
    {0x27, Qt::Key_Right, false, 0xFF53, "Num 6", "Right"},
    {0x28, Qt::Key_Down, false, 0xFF54, "Num 2", "Down"},
    {0x2C, Qt::Key_Print, false, 0xFF61, "Print Screen", nullptr},
    {0x2D, Qt::Key_Insert, false, 0xFF63, "Num 0", "Insert"},
    {0x2E, Qt::Key_Delete, false, 0xFFFF, "Num Del", "Delete"},
    {0x2F, Qt::Key_Help, false, 0xFF6A, "Help", nullptr},
    {0x6A, Qt::Key_Asterisk, true, 0xFFAA, "Num *", nullptr},
    {0x6B, Qt::Key_Plus, true, 0xFFAB, "Num +", nullptr},
    {0x6D, Qt::Key_Minus, true, 0xFFAD, "Num -", nullptr},
    {0x6E, Qt::Key_Period, true, 0xFFAE, "Num Del", nullptr},
    {0x6F, Qt::Key_Slash, true, 0xFFAF, "/", "Num /"},
    {0x90, Qt::Key_NumLock, false, 0xFF7F, "Num Lock", nullptr},
    {0x91, Qt::Key_ScrollLock, false, 0xFF14, "Scroll Lock", nullptr},
    {0xB0, Qt::Key_MediaNext, false, 0x1008FF17, "Next Track", nullptr},
    {0xB1, Qt::Key_MediaPrevious, false, 0x1008FF16, "Previous Track", nullptr},
    {0xB2, Qt::Key_MediaStop, false, 0x1008FF15, "Stop", nullptr},
    {0xB3, Qt::Key_MediaTogglePlayPause, false, 0x1008FF14, "Play/Pause", nullptr},
    {0xBA, Qt::Key_Semicolon, false, 0x003B, ";", nullptr},
    {0xBB, Qt::Key_Equal, false, 0x003D, "=", nullptr},
    {0xBC, Qt::Key_Comma, false, 0x002C, ",", nullptr},
    {0xBD, Qt::Key_Minus, false, 0x002D, "-", nullptr},
    {0xBE, Qt::Key_Period, false, 0x002E, ".", nullptr},
    {0xBF, Qt::Key_Slash, false, 0x002F, "/", nullptr},
    {0xC0, Qt::Key_QuoteLeft, false, 0x0060, "`", nullptr},
    {0xDB, Qt::Key_BracketLeft, false, 0x005B, "[", nullptr},
    {0xDC, Qt::Key_Backslash, false, 0x005C, "\\", nullptr},
    {0xDD, Qt::Key_BracketRight, false, 0x005D, "]", nullptr},
    {0xDE, Qt::Key_Apostrophe, false, 0x0027, "'", nullptr},
};

// What Shift makes of a key on a US layout, which is where virtual-key codes name their keys.
struct ShiftedSymbol {
    Qt::Key shifted;
    Qt::Key key;
};
// RecordForTypedKey searches this by the shifted key. Backtab is listed because Qt reports
// Shift+Tab as a key of its own; it becomes Tab, and the Shift flag is still taken from the
// modifiers.
constexpr ShiftedSymbol kShifted[] = {
    {Qt::Key_Exclam, Qt::Key_1},
    {Qt::Key_At, Qt::Key_2},
    {Qt::Key_NumberSign, Qt::Key_3},
    {Qt::Key_Dollar, Qt::Key_4},
    {Qt::Key_Percent, Qt::Key_5},
    {Qt::Key_AsciiCircum, Qt::Key_6},
    {Qt::Key_Ampersand, Qt::Key_7},
    {Qt::Key_Asterisk, Qt::Key_8},
    {Qt::Key_ParenLeft, Qt::Key_9},
    {Qt::Key_ParenRight, Qt::Key_0},
    {Qt::Key_Underscore, Qt::Key_Minus},
    {Qt::Key_Plus, Qt::Key_Equal},
    {Qt::Key_BraceLeft, Qt::Key_BracketLeft},
    {Qt::Key_BraceRight, Qt::Key_BracketRight},
    {Qt::Key_Bar, Qt::Key_Backslash},
    {Qt::Key_Colon, Qt::Key_Semicolon},
    {Qt::Key_QuoteDbl, Qt::Key_Apostrophe},
    {Qt::Key_Less, Qt::Key_Comma},
    {Qt::Key_Greater, Qt::Key_Period},
    {Qt::Key_Question, Qt::Key_Slash},
    {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft},
    {Qt::Key_Backtab, Qt::Key_Tab},
};

constexpr uint16_t kFirstDigit = 0x30, kFirstLetter = 0x41, kFirstKeypadDigit = 0x60, kFirstFunction = 0x70;
// The run covers F1 to F24, codes 0x70 to 0x87.
constexpr int kFunctionKeys = 24;

// Null also for the codes of the four runs, which have no rows: 0x41, the letter A, is not found
// here. Callers therefore test the runs first.
const KeyRow* FindRow(uint16_t vk) {
    for (const KeyRow& row : kRows) {
        if (row.vk == vk) {
            return &row;
        }
    }
    return nullptr;
}

bool IsDigit(uint16_t vk) {
    return vk >= kFirstDigit && vk < kFirstDigit + 10;
}
bool IsLetter(uint16_t vk) {
    return vk >= kFirstLetter && vk < kFirstLetter + 26;
}
bool IsKeypadDigit(uint16_t vk) {
    return vk >= kFirstKeypadDigit && vk < kFirstKeypadDigit + 10;
}
bool IsFunctionKey(uint16_t vk) {
    return vk >= kFirstFunction && vk < kFirstFunction + kFunctionKeys;
}

// Qt reports a modifier pressed alone as a key, which must not be stored as a shortcut.
bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R ||
           key == Qt::Key_Hyper_L || key == Qt::Key_Hyper_R;
}

} // namespace

// The offsets work because Qt numbers its digit, letter and function keys consecutively, as the
// virtual-key codes do. For example, 0x74 is 4 past 0x70 and gives F5, while 0x65 gives Key_5 with
// the keypad modifier.
QKeyCombination QtKeyForVirtualKey(uint16_t vk) {
    if (IsDigit(vk)) {
        return QKeyCombination(Qt::Key(Qt::Key_0 + (vk - kFirstDigit)));
    }
    if (IsLetter(vk)) {
        return QKeyCombination(Qt::Key(Qt::Key_A + (vk - kFirstLetter)));
    }
    if (IsKeypadDigit(vk)) {
        return QKeyCombination(Qt::KeypadModifier, Qt::Key(Qt::Key_0 + (vk - kFirstKeypadDigit)));
    }
    if (IsFunctionKey(vk)) {
        return QKeyCombination(Qt::Key(Qt::Key_F1 + (vk - kFirstFunction)));
    }
    if (const KeyRow* row = FindRow(vk)) {
        return row->keypad ? QKeyCombination(Qt::KeypadModifier, row->key) : QKeyCombination(row->key);
    }
    return QKeyCombination(Qt::Key_unknown);
}

QKeyCombination QtKeyCombination(uint16_t vk, uint16_t modifiers) {
    const QKeyCombination none = QKeyCombination::fromCombined(0);
    const QKeyCombination base = vk == 0 ? none : QtKeyForVirtualKey(vk);
    // An unknown code becomes the same empty combination as no key, so callers have one value to
    // test for.
    if (base.key() == Qt::Key_unknown || base.toCombined() == 0) {
        return none;
    }
    // Starting from the base key's modifiers keeps the keypad flag: 0x65 with Ctrl gives Ctrl and
    // keypad 5, not Ctrl and the 5 of the main digit row.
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
    // The keypad flag chooses between the two digit runs: Key_5 gives 0x35 without it and 0x65
    // with it.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<uint16_t>((keypad ? kFirstKeypadDigit : kFirstDigit) + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<uint16_t>(kFirstLetter + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys) {
        return static_cast<uint16_t>(kFirstFunction + (key - Qt::Key_F1));
    }
    // Qt has separate keys for the two Enters, but they share one code and kRows lists only
    // Key_Return. RecordForTypedKey tells them apart with the extended flag.
    if (key == Qt::Key_Enter) { // keypad Enter
        return 0x0D;
    }
    if (key == Qt::Key_MediaPlay) { // some keyboards send play rather than play/pause
        return 0xB3;
    }
    // Prefer the row that matches the keypad flag, then any row for the key.
    for (const KeyRow& row : kRows) {
        if (row.key == key && row.keypad == keypad) {
            return row.vk;
        }
    }
    // This catches keys whose keypad flag differs from their row. With Num Lock off, keypad 4
    // arrives as Key_Left with the keypad flag, and the only row for Key_Left, without that flag,
    // gives 0x25.
    for (const KeyRow& row : kRows) {
        if (row.key == key) {
            return row.vk;
        }
    }
    return 0;
}

// Typing Ctrl+Shift+] arrives as '}' on a US layout: the symbol table turns it into ']', the
// lookup gives 0xDD, and the flags are 0x01 + 0x02, so the record is {0xDD, 0x03}.
ShortcutRecord RecordForTypedKey(QKeyCombination typed) {
    int key = typed.key();
    if (IsModifierKey(key)) {
        return {};
    }
    const Qt::KeyboardModifiers mods = typed.keyboardModifiers();
    const bool keypad = mods.testFlag(Qt::KeypadModifier);
    // The keypad's own * and + are also shifted symbols in the table. Without this test keypad +
    // would turn into '=' and be stored as 0xBB instead of 0x6B.
    if (!keypad) {
        for (const ShiftedSymbol& symbol : kShifted) {
            if (symbol.shifted == key) {
                key = symbol.key;
                break;
            }
        }
    }
    const uint16_t vk = VirtualKeyForQtKey(QKeyCombination(mods & Qt::KeypadModifier, Qt::Key(key)));
    // A key without a code drops its modifiers too, so no record is made of modifiers alone.
    if (vk == 0) {
        return {};
    }
    uint16_t flags = 0;
    if (mods.testFlag(Qt::ShiftModifier)) {
        flags |= kModShift;
    }
    if (mods.testFlag(Qt::ControlModifier)) {
        flags |= kModCtrl;
    }
    if (mods.testFlag(Qt::AltModifier)) {
        flags |= kModAlt;
    }
    // Page Up to Down are 0x21 to 0x28, Insert is 0x2D and Delete 0x2E.
    const bool cursorBlock = (vk >= 0x21 && vk <= 0x28) || vk == 0x2D || vk == 0x2E;
    // The keypad flag works in opposite ways here: it rules out the cursor block but is required
    // for Enter and /. Page Up from the cursor block gets 0x08, the same code from the keypad does
    // not, and Num Lock gets it either way.
    const bool extended = (cursorBlock && !keypad) || (keypad && (vk == 0x0D || vk == 0x6F)) || vk == 0x90;
    if (extended) {
        flags |= kModExtended;
    }
    return {vk, flags};
}

uint32_t X11KeySymForVirtualKey(uint16_t vk) {
    if (IsDigit(vk)) {
        return vk; // '0' ... '9'
    }
    if (IsLetter(vk)) {
        return vk + 0x20u; // the lower-case keysym names the key
    }
    if (IsKeypadDigit(vk)) {
        // Keypad keysyms run upwards from 0xFFB0 for 0, so code 0x65 gives 0xFFB5.
        return 0xFFB0u + (vk - kFirstKeypadDigit);
    }
    if (IsFunctionKey(vk)) {
        // Function keysyms run upwards from 0xFFBE for F1, so F5, code 0x74, gives 0xFFC2.
        return 0xFFBEu + (vk - kFirstFunction);
    }
    const KeyRow* row = FindRow(vk);
    // The extended flag is not passed in, so a shared code gives the cursor-block keysym: 0x21 is
    // 0xFF55, Page Up, even when it was typed on the keypad.
    return row ? row->keysym : 0;
}

QString KeyName(uint16_t vk, bool extended) {
    if (IsDigit(vk) || IsLetter(vk)) {
        // These codes equal the characters '0' to '9' and 'A' to 'Z', so the code is its own name.
        return QString(QChar(vk));
    }
    if (IsKeypadDigit(vk)) {
        return QStringLiteral("Num %1").arg(vk - kFirstKeypadDigit);
    }
    if (IsFunctionKey(vk)) {
        return QStringLiteral("F%1").arg(vk - kFirstFunction + 1);
    }
    const KeyRow* row = FindRow(vk);
    if (!row) {
        return {};
    }
    // Code 0x21 is "Page Up" when extended and "Num 9" otherwise; Backspace has no second name and
    // keeps its first one either way.
    return QString::fromLatin1(extended && row->extended ? row->extended : row->name);
}

QString KeyText(const ShortcutRecord& key) {
    if (key.vk == 0 && key.modifiers == 0) {
        return {};
    }
    QString text;
    if (key.modifiers & kModCtrl) {
        text += QStringLiteral("Ctrl + ");
    }
    if (key.modifiers & kModShift) {
        text += QStringLiteral("Shift + ");
    }
    if (key.modifiers & kModAlt) {
        text += QStringLiteral("Alt + ");
    }
    // The extended flag only selects the name and is never written out as a modifier. The record
    // {0x74, 0x03} reads "Ctrl + Shift + F5".
    return text + KeyName(key.vk, key.modifiers & kModExtended);
}

} // namespace echoloop::shortcuts
