#pragma once

#include "shortcuts/core/AccelTable.h"

class ISettingsStore;
class IPrompts;
class IHotkeyService;
class QWidget;

namespace echoloop::shortcuts {
class AccelDialogWindow;
}

// The shortcut table of the 25 commands with a key of their own, and the dialog that changes it.
// The frame keeps one for the whole run: it is loaded from the store when made, the window's
// shortcuts and the menu texts follow it, and seven of its keys are the global hotkeys. GUI thread.
class CAccelDlg : public echoloop::shortcuts::AccelTable {
public:
    /// Loads the table from ACCEL and ACCELSTRING (the defaults when no valid table is stored).
    explicit CAccelDlg(ISettingsStore& settings);

    /// Shows the dialog, its window made afresh, through prompts. On OK the table takes the
    /// fields' keys and the two hotkey boxes, and the store is written; on cancel nothing
    /// changes. True on OK.
    bool DoModal(IPrompts& prompts, QWidget* parent);

    /// Registers hotkey ids 0-4, and 5 and 6 as the two boxes say (releasing them otherwise).
    void RegisterHotKeys(IHotkeyService& hotkeys) const;
    /// Releases hotkey ids 0-6.
    void UnregisterHotKeys(IHotkeyService& hotkeys) const;

    /// The keys of commands outside the table (the frame's menu gives them): the dialog keeps the
    /// table's commands off them, and a stored table that has one takes it over.
    std::vector<echoloop::shortcuts::FixedKey> m_fixedKeys;

private:
    /// The keys the fields show when the dialog opens: the stored table, else the defaults.
    echoloop::shortcuts::ShortcutTable StoredOrDefaultKeys() const;
    void Confirm(const echoloop::shortcuts::AccelDialogWindow& window);

    ISettingsStore& m_settings;
};
