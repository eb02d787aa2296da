#pragma once

#include <QCoreApplication>
#include <QString>

#include "player/IPlayerEvents.h"
#include "player/ViewServices.h"

class CommandRegistry;
class IPlayback;
class QWidget;

namespace echoloop::library {

// The sentence library of the open recording for a portable player: writing it with its progress,
// naming its files by text, and starting the learner's download tool.
class ExportController : public IPlayerEvents {
    Q_DECLARE_TR_FUNCTIONS(CRizeDUZuzerIvazidView)

public:
    /// window: the progress dialog's parent.
    ExportController(IPlayback& playback, const ViewServices& services, QWidget* window);

    /// The library's commands, registered next to their handlers.
    void RegisterCommands(CommandRegistry& commands);
    void PreferencesChanged(const app::Preferences& values) override;

    void OnExportLibrary();
    void OnLrcNamingToggle();
    void ChooseDownloadTool();
    void OnDownloadLibrary();

    int m_lrcNaming = 0;         // the library's files are named by their texts
    QString m_downloadTool;      // the program that copies a library to the player
    int m_openLibraryFolder = 0; // the preference: show the folder of a library just written

private:
    IPlayback& m_playback;
    ViewServices m_services;
    QWidget* m_window;
};

} // namespace echoloop::library
