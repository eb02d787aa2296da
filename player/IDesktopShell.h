#pragma once

#include <QString>

// What the view asks of the desktop: showing a folder in the file manager and starting a program
// the learner chose. Tests record the requests instead.
class IDesktopShell {
public:
    virtual ~IDesktopShell() = default;
    /// Shows a folder with the desktop's handler. GUI thread.
    virtual void OpenFolder(const QString& path) = 0;
    /// Starts an executable directly (no shell, no arguments) and leaves it running; false when it
    /// could not be started. GUI thread.
    virtual bool StartProgram(const QString& path) = 0;
};
