#pragma once

#include <memory>

#include "shortcuts/IHotkeyService.h"

namespace echoloop::shortcuts {

/// The global hotkeys this desktop offers: key grabs on X11, the desktop portal's global shortcuts
/// on Wayland where the desktop has them, otherwise none (the keys act in the window alone).
/// After the application exists; GUI thread.
std::unique_ptr<IHotkeyService> CreateHotkeyService();

} // namespace echoloop::shortcuts
