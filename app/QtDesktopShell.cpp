#include "app/QtDesktopShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace echoloop::app {

void QtDesktopShell::OpenFolder(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktopShell::StartProgram(const QString& path) {
    // The path goes to exec as it is: no shell parses it, so no character in it can do more.
    const QFileInfo program(path);
    return program.isFile() && program.isExecutable() &&
           QProcess::startDetached(program.absoluteFilePath(), {}, program.absolutePath());
}

} // namespace echoloop::app
