#pragma once

#include <memory>

#include <QApplication>
#include <QString>
#include <QStringList>

#include "app/CRizeDUZuzerIvazidDoc.h"

class SettingsStore;
class QtPrompts;
class CMainFrame;
class CRizeDUZuzerIvazidView;
class IHotkeyService;
namespace echoloop::engine {
class EngineContext;
}
namespace echoloop::shortcuts {
class MprisPlayer;
}
namespace echoloop::app {
class ViewBridge;
class UiTranslations;
class QtDesktopShell;
} // namespace echoloop::app
class IPowerOff;

// The application object: reads the command line, owns the settings store, the engine, the
// prompts and the main frame with its view, and reports errors that escape a command handler.
class CRizeDUZuzerIvazidApp : public QApplication {
    Q_OBJECT

public:
    CRizeDUZuzerIvazidApp(int& argc, char** argv);
    ~CRizeDUZuzerIvazidApp() override;

    /// Answers --help and --version without a display, before the application exists.
    /// Returns the exit code, or -1 when the command line asks for neither.
    static int InfoOnly(int argc, char** argv);
    /// Parses the command line and builds the window. Returns the process exit code when the
    /// program should end at once (a bad command line), otherwise -1. --help and --version are
    /// InfoOnly's.
    int InitInstance();
    /// InitInstance, then the event loop; the process exit code.
    int Run();

    /// Delivers every event; an EngineError or other exception escaping a handler is shown in a
    /// message box and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    QString m_startFile;    // the file named on the command line, opened by the view's first tick
    int m_startCommand = 0; // 1: a file was named (open it), 0: start with no file
    CRizeDUZuzerIvazidView* m_pView = nullptr;

private:
    void ShowError(const QString& text);

    CRizeDUZuzerIvazidDoc m_doc;
    std::unique_ptr<echoloop::app::UiTranslations> m_translations;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<echoloop::engine::EngineContext> m_engine;
    std::unique_ptr<QtPrompts> m_prompts;
    std::unique_ptr<IHotkeyService> m_hotkeys;
    std::unique_ptr<echoloop::app::QtDesktopShell> m_shell;
    std::unique_ptr<IPowerOff> m_powerOff;
    std::unique_ptr<echoloop::app::ViewBridge> m_bridge;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<echoloop::shortcuts::MprisPlayer> m_mpris; // media keys and desktop media controls
    bool m_reporting = false;
    // The arguments Qt left, by their bytes: a file name that is not UTF-8 must still open.
    QStringList m_arguments;
};
