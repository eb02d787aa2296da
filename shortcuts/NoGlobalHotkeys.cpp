#include "shortcuts/NoGlobalHotkeys.h"

#include <QCoreApplication>

namespace echoloop::shortcuts {

QString NoGlobalHotkeys::Unavailable() const {
    return QCoreApplication::translate("Hotkeys", "此桌面不提供全局热键：快捷键只在窗口有焦点时有效。");
}

} // namespace echoloop::shortcuts
