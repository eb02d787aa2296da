#pragma once

// The global hotkeys: keys that reach the program while another window has the focus or the
// main window is hidden. The platform's key grabs live behind this. GUI thread.
class IHotkeyService {
public:
    virtual ~IHotkeyService() = default;
    /// Registers the hotkey bindings (ids 0-4 always, 5 and 6 as the shortcut table says).
    virtual void RegisterHotKeys() = 0;
    /// Releases hotkey ids 0-6.
    virtual void UnregisterHotKeys() = 0;
};
