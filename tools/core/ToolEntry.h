#pragma once

#include <QString>

namespace echoloop::tools {

/// At most this many tools: menu commands 31000 ... 31007 and keys T0 ... T7.
inline constexpr int kMaxTools = 8;

/// A tool of the tools menu: the name it shows and what it opens (a program, a document, a folder
/// or a web address).
struct ToolEntry {
    QString name;
    QString path;

    bool operator==(const ToolEntry&) const = default;
};

/// A stored "name*path" split at its first '*'; without one the whole string is the path. Any thread.
ToolEntry ParseToolEntry(const QString& stored);
/// The stored form "name*path". Any thread.
QString FormatToolEntry(const ToolEntry& entry);
/// name without any '*', which would move the split of its stored form. Any thread.
QString WithoutStars(QString name);
/// The name a path gives when none was typed: its last part after '/', cut before the last '.'
/// when it has one; empty for a path without '/'. Any thread.
QString NameFromPath(const QString& path);

/// How many stored entries the menu builds at the first showing of the window: TOOLCNT (-1 when
/// never saved) up to 8; a count above 8 builds none, as it always has. Any thread.
int ToolCountAtStart(int storedCount);
/// How many stored entries the dialog lists and the rebuild after its OK inserts: TOOLCNT bounded
/// to 0..8, since only eight commands and paths exist. The dialog's OK then stores at most eight,
/// which mends a count written by hand or by an older program. Any thread.
int BoundedToolCount(int storedCount);

/// How a tool is started: a program directly (no shell, no arguments), anything else with the
/// desktop's handler, as a web address or as a local file or folder.
enum class ToolLaunch { Program, Address, LocalFile };
/// The way to start path; isExecutableFile: path names an executable regular file. Any thread.
ToolLaunch HowToLaunch(const QString& path, bool isExecutableFile);
/// True when path is a bare program name ("audacity": no '/', no address), to be looked up on
/// PATH as a shell would rather than in whatever folder the player was started in. Any thread.
bool IsProgramName(const QString& path);

} // namespace echoloop::tools
