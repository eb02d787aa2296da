#pragma once

#include <QString>
#include <QStringList>

namespace echoloop::marks {

/// The kinds of recording the program opens, by file extension (lower case, no dot), in the
/// order the open dialog lists them. The open dialog and echoloop-cli's folder scan both read
/// this list, so a file the player offers is one a folder split picks up.
inline constexpr const char* kMediaExtensions[] = {"mp2", "mpa", "mp3", "wav", "vox", "ogg", "wma", "cda"};

/// "*.mp2", "*.mpa", ...: name filters for a folder listing or a file dialog.
QStringList MediaNamePatterns();

/// The open dialog's filter, "description|patterns|..." with every supported kind first.
QString MediaOpenFilter();

} // namespace echoloop::marks
