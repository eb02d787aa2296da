#pragma once

#include <vector>

#include <QString>
#include <QtGlobal>

namespace echoloop::app {

// Toolbar 128 (buttons left to right) and the command strings: the status-bar prompt of a
// command and, for toolbar commands, its tooltip. The texts are the program's own; CommandPrompt and
// CommandTooltip give them in the interface's language ("CommandStrings" translations).
struct ToolbarButton {
    int id = 0;            // 0: a separator
    const char* icon = ""; // resource path of the 32x32 glyph
};

struct CommandString {
    int id;
    const char* prompt;  // shown in the status bar while the item is hovered
    const char* tooltip; // empty when the command has no toolbar button
};

inline constexpr int kIdleMessageId = 57345;
inline constexpr const char* kIdleMessage = QT_TRANSLATE_NOOP("CommandStrings", "Ready");

/// The buttons of toolbar 128 in order, separators included.
const std::vector<ToolbarButton>& MainToolbar();
/// Every command string the program has.
const std::vector<CommandString>& CommandStrings();
/// The status-bar prompt of a command; empty when it has none.
QString CommandPrompt(int id);
/// The tooltip of a command; empty when it has none.
QString CommandTooltip(int id);

} // namespace echoloop::app
