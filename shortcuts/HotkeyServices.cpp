#include "shortcuts/HotkeyServices.h"

#include <QGuiApplication>

#include "shortcuts/NoGlobalHotkeys.h"
#include "shortcuts/X11HotkeyService.h"

namespace echoloop::shortcuts {

std::unique_ptr<IHotkeyService> CreateHotkeyService() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (std::unique_ptr<X11HotkeyService> x11 = X11HotkeyService::Create()) {
            return x11;
        }
    }
    return std::make_unique<NoGlobalHotkeys>();
}

} // namespace echoloop::shortcuts
