/*
 * Converts tools between their stored string and name and path, bounds stored counts, and
 * classifies a path by how it opens. These functions keep no list or menu state; results depend on
 * the arguments alone.
 */
#include "tools/core/ToolEntry.h"

#include <algorithm>

#include <QRegularExpression>

namespace echoloop::tools {

ToolEntry ParseToolEntry(const QString& stored) {
    const qsizetype star = stored.indexOf(QLatin1Char('*'));
    if (star < 0) {
        return ToolEntry{QString(), stored};
    }
    return ToolEntry{stored.left(star), stored.mid(star + 1)};
}

QString FormatToolEntry(const ToolEntry& entry) {
    return entry.name + QLatin1Char('*') + entry.path;
}

QString WithoutStars(QString name) {
    return name.remove(QLatin1Char('*'));
}

QString NameFromPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return {};
    }
    const QString last = path.mid(slash + 1);
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    // "/docs/a.tar.gz" gives "a.tar"; "/docs/" and "/home/.profile" both give an empty name.
    return dot < 0 ? last : last.left(dot);
}

int ToolCountAtStart(int storedCount) {
    // 8 stays 8, while 9 and -1 both give 0; BoundedToolCount turns 9 into 8 instead.
    return storedCount > kMaxTools ? 0 : std::max(storedCount, 0);
}

int BoundedToolCount(int storedCount) {
    return std::clamp(storedCount, 0, kMaxTools);
}

namespace {

// "https://...", "file:///..." and mail addresses; a file name with a colon in it stays a file.
bool IsAddress(const QString& path) {
    // The "//" is required except after mailto, so "notes:1.txt" is no address.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://|mailto:)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return scheme.match(path).hasMatch();
}

} // namespace

ToolLaunch HowToLaunch(const QString& path, bool isExecutableFile) {
    if (isExecutableFile) {
        return ToolLaunch::Program;
    }
    return IsAddress(path) ? ToolLaunch::Address : ToolLaunch::LocalFile;
}

bool IsProgramName(const QString& path) {
    return !path.isEmpty() && !path.contains(QLatin1Char('/')) && !IsAddress(path);
}

} // namespace echoloop::tools
