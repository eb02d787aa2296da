/*
 * Builds the player's objects, runs the Qt event loop over them and takes them down again in a
 * fixed order. InfoOnly works on the raw arguments and needs no instance. On an instance, the
 * constructor keeps the arguments, Run has InitInstance parse them and wire settings, engine,
 * prompts, frame and view together, and exec follows only when that returns -1. Exceptions from
 * event handlers are caught in notify and end in ShowError. Later objects are handed earlier ones,
 * so the orders of creation and teardown both matter.
 */
#include "app/CRizeDUZuzerIvazidApp.h"

#include <cstdio>
#include <exception>

#include <QCommandLineParser>
#include <QFileInfo>
#include <QMessageBox>

#include "app/CMainFrame.h"
#include "app/PlayerAssembly.h"
#include "app/QtDesktopShell.h"
#include "app/QtPrompts.h"
#include "app/UiTranslations.h"
#include "app/ViewBridge.h"
#include "app/core/InterfaceLanguage.h"
#include "engine/EngineContext.h"
#include "engine/EngineError.h"
#include "engine/file/FileSystemName.h"
#include "marks/core/RecordingForMarks.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/ViewServices.h"
#include "player/core/StatusPanes.h"
#include "resume/core/ResumeLocation.h"
#include "settings/SettingsStore.h"
#include "shortcuts/HotkeyServices.h"
#include "shortcuts/MprisPlayer.h"
#include "timers/LogindPowerOff.h"

using echoloop::engine::EngineError;

// argc comes in by reference because QApplication keeps referring to it and lowers it as it
// removes its own options; argc and argv must outlive this object.
CRizeDUZuzerIvazidApp::CRizeDUZuzerIvazidApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("echoloop"));
    setApplicationVersion(QStringLiteral(ECHOLOOP_VERSION));
    setOrganizationName(QStringLiteral("echoloop"));
    // Ties the windows to echoloop.desktop, whose name and icon Wayland docks and task bars show.
    setDesktopFileName(QStringLiteral("echoloop"));
    // The window may sit in the tray or in mini display with nothing shown; closing the frame ends it.
    setQuitOnLastWindowClosed(false);
    m_translations = std::make_unique<echoloop::app::UiTranslations>(
        *this, echoloop::app::ChooseInterfaceLanguage(echoloop::app::LocaleVariablesFromEnvironment()));
    // QApplication has taken its own options out of argv by now.
    for (int i = 0; i < argc; ++i) {
        // Entry 0, the program's name, is kept too: QCommandLineParser skips the first entry, so
        // without it a file name there would be lost.
        m_arguments.append(echoloop::engine::NameFromFileSystem(QByteArray(argv[i])));
    }
}

CRizeDUZuzerIvazidApp::~CRizeDUZuzerIvazidApp() {
    // The view goes with the frame, before the engine it plays through; the media controls that
    // read the view go first.
    m_mpris.reset();
    // The frame was given the bridge's address through SetView, so the bridge has to outlive it.
    // m_pView must not be used after this.
    m_frame.reset();
    m_bridge.reset();
    // The settings, prompts, hotkeys and shell are left to member destruction, which runs after
    // this body, so they outlive the frame and view that were handed them.
    m_engine.reset();
}

namespace {
// The options every run understands; --help and --version are answered by InfoOnly, before any
// window exists.
struct CommandLine {
    QCommandLineParser parser;
    // parser has to be declared before version, whose initializer already calls it.
    QCommandLineOption version{parser.addVersionOption()};
    CommandLine() {
        parser.addHelpOption();
        parser.setApplicationDescription(
            QStringLiteral("Echoloop: a sentence-by-sentence player for language learners."));
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     QStringLiteral("An audio file to open at start."),
                                     QStringLiteral("[FILE]"));
    }
};
} // namespace

int CRizeDUZuzerIvazidApp::InfoOnly(int argc, char** argv) {
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        asked = asked || arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
                arg == "--version";
    }
    if (!asked) {
        return -1;
    }
    QCoreApplication core(argc, argv);
    core.setApplicationName(QStringLiteral("echoloop"));
    core.setApplicationVersion(QStringLiteral(ECHOLOOP_VERSION));
    CommandLine line;
    // parse hands errors back, where process would end the program itself; the exit code stays
    // with this function.
    if (!line.parser.parse(core.arguments())) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(line.parser.errorText()));
        return 2;
    }
    // Version wins when both are asked for: "--help --version" prints only the version line.
    if (line.parser.isSet(line.version)) {
        std::printf("%s %s\n", qUtf8Printable(core.applicationName()),
                    qUtf8Printable(core.applicationVersion()));
        return 0;
    }
    std::fputs(qUtf8Printable(line.parser.helpText()), stdout);
    return 0;
}

int CRizeDUZuzerIvazidApp::InitInstance() {
    CommandLine line;
    if (!line.parser.parse(m_arguments)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(line.parser.errorText()));
        return 2;
    }
    const QStringList files = line.parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "echoloop: only one file can be named\n");
        return 2;
    }
    // An empty name counts as no file: echoloop "" gives 0 and leaves m_startFile empty.
    m_startCommand = files.isEmpty() || files.first().isEmpty() ? 0 : 1;
    if (m_startCommand == 1) {
        // A marks file from the desktop's "open with" stands for its recording.
        m_startFile = echoloop::marks::RecordingForOpenedPath(
            files.first(), [](const QString& path) { return QFileInfo(path).isFile(); });
    }

    m_settings = std::make_unique<SettingsStore>();
    m_engine =
        std::make_unique<echoloop::engine::EngineContext>(echoloop::engine::CreateDefaultAudioDevice());
    m_prompts = std::make_unique<QtPrompts>();
    m_hotkeys = echoloop::shortcuts::CreateHotkeyService();
    m_frame = std::make_unique<CMainFrame>(*m_settings, m_engine->Sounds(), *m_hotkeys, *m_prompts);
    // Prompts and frame need each other: the frame's constructor takes the prompts, so their
    // parent window can be set only now.
    m_prompts->SetParent(m_frame.get());
    setWindowIcon(m_frame->windowIcon());

    // These are borrowed pointers; the members of this object own what they point to, so they hold
    // until the destructor runs.
    ViewServices services;
    services.engine = m_engine.get();
    services.settings = m_settings.get();
    services.prompts = m_prompts.get();
    services.sounds = &m_engine->Sounds();
    services.frame = m_frame.get();
    m_shell = std::make_unique<echoloop::app::QtDesktopShell>();
    services.shell = m_shell.get();
    m_powerOff = std::make_unique<echoloop::timers::LogindPowerOff>();
    services.power = m_powerOff.get();
    using echoloop::engine::NameFromFileSystem;
    services.resumeFile = echoloop::resume::ResumeFilePath(NameFromFileSystem(qgetenv("XDG_STATE_HOME")),
                                                           NameFromFileSystem(qgetenv("HOME")));
    // The parent frame deletes the view, so the unique_ptr must let go or the view would be
    // deleted twice.
    m_pView = echoloop::app::AssemblePlayer(services, m_frame.get()).release(); // the frame owns it
    m_pView->SetStartFile(m_startFile);
    m_bridge = std::make_unique<echoloop::app::ViewBridge>(*m_pView);
    m_frame->SetView(m_bridge.get());
    // With quitting on the last closed window switched off, this connection ends the loop when the
    // frame closes. Queued, quit runs after the code that emitted Closed has returned.
    connect(m_frame.get(), &CMainFrame::Closed, this, &QCoreApplication::quit, Qt::QueuedConnection);

    m_frame->ShowWithPlacement();
    if (!m_settings->ReadError().isEmpty()) {
        m_prompts->Message(m_settings->ReadError(), {}, IPrompts::Icon::Warning);
    }
    m_pView->OnInitialUpdate();

    // Without a session bus the player runs on without media controls, and says nothing.
    echoloop::shortcuts::MprisPlayer::Hooks hooks;
    hooks.snapshot = [this] {
        return echoloop::shortcuts::SnapshotOf(*m_pView,
                                               m_frame->PaneText(echoloop::player::StatusPane::PlayStatus));
    };
    hooks.run = [this](int command) { m_frame->RunCommand(command); };
    hooks.raise = [this] { m_frame->OnTrayLeftButton(); };
    m_mpris = std::make_unique<echoloop::shortcuts::MprisPlayer>(std::move(hooks));
    m_mpris->Start();
    return -1;
}

int CRizeDUZuzerIvazidApp::Run() {
    const int early = InitInstance();
    if (early >= 0) {
        return early;
    }
    return exec();
}

// Qt's event loop is not built to let exceptions pass through it, so they stop here; false reports
// the event as unhandled.
bool CRizeDUZuzerIvazidApp::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const EngineError& error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    }
    return false;
}

void CRizeDUZuzerIvazidApp::ShowError(const QString& text) {
    // A second failure while the first box is open goes to stderr instead of stacking boxes.
    if (m_reporting) {
        std::fprintf(stderr, "echoloop: %s\n", qUtf8Printable(text));
        return;
    }
    // exec runs a nested event loop, so another handler can fail and re-enter this method before
    // the box closes; the flag catches that.
    m_reporting = true;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Echoloop"), text, QMessageBox::Ok, activeWindow());
    box.exec();
    m_reporting = false;
}
