#pragma once

#include <functional>

#include <QString>

#include "shortcuts/core/AccelTable.h"

// The global hotkeys: keys that reach the program while another window has the focus or the
// main window is hidden. The desktop's key grabs live behind this. GUI thread.
class IHotkeyService {
public:
    virtual ~IHotkeyService() = default;
    /// Makes binding hotkey id, releasing whatever id held before, so a changed key does not
    /// keep acting under its old combination. A binding without a key, or one another program
    /// holds, simply does not act; nothing is reported.
    virtual void Register(int id, const echoloop::shortcuts::HotKeyBinding& binding) = 0;
    /// Releases hotkey id; nothing happens when it holds nothing.
    virtual void Unregister(int id) = 0;
    /// activated(id) runs on the GUI thread each time a registered hotkey is pressed.
    virtual void SetActivated(std::function<void(int id)> activated) = 0;
    /// Empty where global hotkeys work; otherwise a sentence for the status bar that says the
    /// keys act only while the window has the focus.
    virtual QString Unavailable() const = 0;
};
