#include "resume/core/ResumeLocation.h"

namespace echoloop::resume {

namespace {
// "/" alone becomes empty, so that appending "/name" gives one slash.
QString WithoutTrailingSlashes(QString folder) {
    while (folder.endsWith(u'/')) {
        folder.chop(1);
    }
    return folder;
}
} // namespace

QString ResumeFilePath(const QString& stateHome, const QString& home) {
    QString base;
    if (stateHome.startsWith(u'/')) {
        base = WithoutTrailingSlashes(stateHome);
    } else if (home.startsWith(u'/')) {
        base = WithoutTrailingSlashes(home) + QStringLiteral("/.local/state");
    } else {
        return {};
    }
    return base + QStringLiteral("/echoloop/resume");
}

} // namespace echoloop::resume
