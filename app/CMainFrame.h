#pragma once

#include <array>
#include <functional>

#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include "player/ICommandTarget.h"
#include "player/IFrameHost.h"
#include "player/core/StatusPanes.h"
#include "shortcuts/CAccelDlg.h"

class ISettingsStore;
namespace echoloop::engine {
class ISoundPlayer;
}
class IPrompts;
class IHotkeyService;
class IFrameView;
class CDlgStep;
namespace echoloop::tools {
class ToolsMenu;
}
namespace echoloop::app {
class PaneLabel;
}
class QLabel;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QToolBar;

// The program's top-level window: menu 128, toolbar 128 at the bottom, the five status panes,
// the tray icon, and the display modes (mini, split, tray). Commands go to the frame's own
// handlers first and then to the view; an id nobody handles is disabled. Every item's state is
// computed when the frame is built and after each command, so keys and screen readers see it
// before any menu is opened.
class CMainFrame : public QMainWindow, public IFrameHost {
    Q_OBJECT

public:
    CMainFrame(ISettingsStore& settings, echoloop::engine::ISoundPlayer& sounds, IHotkeyService& hotkeys,
               IPrompts& prompts, QWidget* parent = nullptr);
    ~CMainFrame() override;

    /// Makes view the central widget and the second command target. Once, before showing.
    void SetView(IFrameView* view);
    /// Places and shows the window as the stored VIEW placement says (first run: 772x333 centred).
    void ShowWithPlacement();
    /// Opens web pages and the user guide (false: nothing could open it); tests replace the
    /// desktop's handler.
    void SetUrlOpener(std::function<bool(const QUrl&)> opener) { m_openUrl = std::move(opener); }
    /// Whether the desktop shows a system tray now; tests replace the platform's answer.
    void SetTrayProbe(std::function<bool()> probe) { m_trayAvailable = std::move(probe); }
    /// Starts a tool that is a program (false: it could not start); tests replace it.
    void SetProgramStarter(std::function<bool(const QString&)> start) { m_startProgram = std::move(start); }
    /// The tool items of the tools menu.
    echoloop::tools::ToolsMenu* Tools() const { return m_toolsMenu; }

    /// Runs command id as its menu item would; false when no target handles it. GUI thread.
    bool RunCommand(int id);
    /// The enabled and checked state the item of id shows now: disabled when its feature is not
    /// built yet or no target handles it.
    ICommandTarget::CommandUi CommandState(int id);
    /// The action of command id (menu, toolbar or shortcut), null when it has none.
    QAction* CommandAction(int id) const;
    /// The recent-file list, newest first.
    const QStringList& RecentFiles() const { return m_recentFiles; }
    QToolBar* ToolBar() const { return m_wndToolBar; }
    /// The frame-less top-level window that holds the toolbar in mini display.
    QWidget* MiniWindow() const { return m_miniWindow; }
    QSystemTrayIcon* TrayIcon() const { return m_trayIcon; }
    const QIcon& ShownIcon() const { return m_iconShown; }
    const QIcon& HiddenIcon() const { return m_iconHidden; }

    // IFrameHost
    void SetPaneText(int pane, const QString& text) override;
    QString PaneText(int pane) const override;
    void SetPaneWidth(int pane, int width, bool stretch) override;
    void SetTitle(const QString& title) override;
    void AddRecentFile(const QString& path) override;
    bool IsSplitDisplay() const override { return m_splitDisplay; }
    void SetBigIcon(const QIcon& icon) override;
    bool HasFocus() const override;
    void ShowMicrophoneOpen(bool open) override;
    void ShowStatusMessage(const QString& text) override;
    void ShowPlace(const QString& text) override;
    void ShowDictationScore(const QString& text) override;

    // The display-mode state, read by the view and the tests.
    bool m_hotKeysEnabled = false;
    bool m_miniDisplay = false;
    bool m_splitDisplay = false;
    int m_stepPhase = 0;
    bool m_trayIconAdded = false;
    bool m_savedPlaylistActive = false;
    CDlgStep* m_stepDlg;
    CAccelDlg m_accelDlg; // the shortcut table, loaded with the frame

    /// The tray icon's left button (restore) and right button (hide to the tray).
    void OnTrayLeftButton();
    void OnTrayRightButton();

signals:
    /// The frame has closed: placement and the view's exit settings are written.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenu();
    void BuildToolBar();
    void BuildStatusBar();
    /// The 25 commands' window shortcuts from the shortcut table ("the accelerator table").
    void BuildShortcuts();
    /// The key texts of the shortcut table after the tabs of the menu items.
    void UpdateMenuKeyTexts();
    void RunShortcutSettings();
    /// A global hotkey was pressed: its command runs as from the menu.
    void OnHotKey(int id);
    QAction* EnsureAction(int id, const QString& text);
    void RebuildRecentMenu();
    /// Sets every action's enabled and checked state from CommandState.
    void UpdateActions();
    bool Handle(int id);
    bool IsRecentFile(int id) const;
    void OpenRecentFile(int id);

    // The commands the frame answers itself, whatever the view does.
    struct FrameCommand {
        int id;
        void (*run)(CMainFrame& frame);
        bool (*checked)(const CMainFrame& frame); // null: the item has no check mark
    };
    static const FrameCommand* FindFrameCommand(int id);

    // display modes and placement
    void ToggleMiniDisplay();
    void ToggleSplitDisplay();
    void EnterTray();
    /// Every way into the tray: the window leaves the screen, hotkeys on. Without a tray the
    /// window is minimised instead, so the window manager can always bring it back.
    void HideToTray();
    /// Every way back from the tray or the mini display to the normal window.
    void ReturnFromTray();
    void MoveBand(bool down);
    void OnWindowUpOrDown(int id);
    void DockToolBar();
    void SetTrayIcon(const QIcon& icon);
    void SetHotKeys(bool on);
    void ToggleHotKeys();
    void PlaceOuter(const QRect& outer);
    void CentreOnScreen();
    QRect ScreenRect() const;
    void WritePlacement();
    void OpenHelp();
    void ShowAbout();
    void ToggleToolBar();
    void ToggleStatusBar();
    void RunMoveSettings();
    void RunPreferences();
    void BuildToolsMenu();
    void RunToolManagement();
    void OpenWebPage(const QUrl& url);

    ISettingsStore& m_settings;
    echoloop::engine::ISoundPlayer& m_sounds;
    IHotkeyService& m_hotkeys;
    IPrompts& m_prompts;
    IFrameView* m_view = nullptr;
    std::function<bool(const QUrl&)> m_openUrl;
    std::function<bool()> m_trayAvailable;
    std::function<bool(const QString&)> m_startProgram;
    echoloop::tools::ToolsMenu* m_toolsMenu = nullptr;
    bool m_noTrayTold = false;
    bool m_noHotKeysTold = false;
    bool m_minimisedForTray = false; // in the tray mode, minimised for want of a tray

    QHash<int, QAction*> m_actions;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentAnchor = nullptr; // the separator after the recent-file items
    QList<QAction*> m_recentActions;
    QStringList m_recentFiles;
    QToolBar* m_wndToolBar = nullptr;
    bool m_toolBarWanted = true;
    QWidget* m_miniWindow = nullptr;
    std::array<echoloop::app::PaneLabel*, echoloop::player::StatusPane::kCount> m_panes{};
    QLabel* m_place = nullptr;          // the learner's sentence and play, always in sight
    QLabel* m_dictationScore = nullptr; // the lesson's score while a dictation is checked
    QLabel* m_microphone = nullptr;     // shown while follow-read keeps the microphone open
    QSystemTrayIcon* m_trayIcon = nullptr;
    QIcon m_iconShown;
    QIcon m_iconHidden;
    QTimer* m_idleTimer = nullptr;
    bool m_closed = false;
};
