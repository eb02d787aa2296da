#pragma once

#include "app/IHotkeyService.h"

namespace echoloop::app {

// Hotkeys on a desktop that offers no global key grabs: registering succeeds silently and keys
// keep working only while the window has the focus.
class NullHotkeyService : public IHotkeyService {
public:
    void RegisterHotKeys() override { m_registered = true; }
    void UnregisterHotKeys() override { m_registered = false; }
    /// Whether the last call was a registration.
    bool Registered() const { return m_registered; }

private:
    bool m_registered = false;
};

} // namespace echoloop::app
