#pragma once

#include "player/IDesktopShell.h"

namespace echoloop::app {

// Folders through the desktop's file manager, programs started directly with no shell between.
class QtDesktopShell final : public IDesktopShell {
public:
    void OpenFolder(const QString& path) override;
    bool StartProgram(const QString& path) override;
};

} // namespace echoloop::app
