#pragma once

#include <vector>

#include <QtGlobal>

namespace echoloop::app {

// Menu 128: the eleven pop-ups of the menu bar with every item's command id and text, in the
// program's own language; the window shows them through the "MainMenu" translations. The key
// text after '\t' is the default shortcut; the window rewrites it when the shortcut table changes.
struct MenuItem {
    int id = 0; // 0: a separator
    const char* text = "";
    bool checkable = false;
    /// A key of its own for a command outside the shortcut table, as QKeySequence reads it; null:
    /// none.
    const char* fixedKey = nullptr;
};

struct MenuPopup {
    const char* title;
    std::vector<MenuItem> items;
};

inline constexpr int kToolsPopupIndex = 6; // the tools are inserted between its two separators
inline constexpr const char* kPartnerSiteText = QT_TRANSLATE_NOOP("MainMenu", "外语听力社区(合作网站)");

/// The menu bar's pop-ups, left to right.
const std::vector<MenuPopup>& MainMenu();

} // namespace echoloop::app
