#include "shortcuts/HotkeyServices.h"

#include <QGuiApplication>

#include "shortcuts/NoGlobalHotkeys.h"
#include "shortcuts/PortalHotkeyService.h"
#include "shortcuts/X11HotkeyService.h"

namespace echoloop::shortcuts {

std::unique_ptr<IHotkeyService> CreateHotkeyService() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (std::unique_ptr<X11HotkeyService> x11 = X11HotkeyService::Create()) {
            return x11;
        }
    }
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (std::unique_ptr<PortalHotkeyService> portal = PortalHotkeyService::Create()) {
            return portal;
        }
    }
    return std::make_unique<NoGlobalHotkeys>();
}

} // namespace echoloop::shortcuts
