// The frame's display modes (mini, split, tray), the split band's moves, the window placement
// and the help pages.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/CDlgStep.h"
#include "app/CMainFrame.h"
#include "app/IFrameView.h"
#include "app/core/InterfaceLanguage.h"
#include "app/core/SplitBand.h"
#include "app/core/WindowPlacement.h"
#include "engine/ISoundPlayer.h"
#include "player/IPrompts.h"
#include "settings/ISettingsStore.h"
#include "shortcuts/IHotkeyService.h"

using namespace echoloop::app;

namespace {
constexpr int kMiniWidth = 772;
// On a screen 1024 wide the left edge is (1024 - 762) / 2 = 131. The divisor uses 762 and not the
// width of 772, so the window sits 5 pixels right of the exact centre.
constexpr int kMiniLeftInset = 762; // the mini window sits at (W - 762) / 2
constexpr int kMiniBottomInset = 92;
constexpr int kNormalWidth = 772;
constexpr int kNormalHeight = 333;
constexpr int kBeepOnHz = 1500;
constexpr int kBeepOffHz = 500;
constexpr int kBeepMs = 100;
constexpr int kNoTrayMessageMs = 15000;
} // namespace

// Gives the full screen, panels included, since the band and the mini window are measured from its
// real edges. The fixed 1024x768 serves only when no screen is known.
QRect CMainFrame::ScreenRect() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

void CMainFrame::PlaceOuter(const QRect& outer) {
    // The band and the mini window are given as whole windows, decorations included.
    const QRect frame = frameGeometry();
    // move() takes the position of the frame but resize() the size of the client area, so the
    // decorations come off the size alone. With a frame of 780x360 around a client of 772x333 they
    // are 8x27, and an outer height of 200 becomes a client height of 173.
    const QRect client = geometry();
    const QSize decorations = frame.size() - client.size();
    move(outer.topLeft());
    resize(outer.size() - decorations);
}

void CMainFrame::CentreOnScreen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) {
        return;
    }
    // The frame, not the client area, is centred, within the space that panels leave free. Only
    // the position changes, so callers set the size first.
    QRect outer = frameGeometry();
    outer.moveCenter(s->availableGeometry().center());
    move(outer.topLeft());
}

// Can be called with true twice in a row, as when the split display goes on into the tray.
// m_hotKeysEnabled records the mode asked for, even when the service reports that keys are
// unavailable.
void CMainFrame::SetHotKeys(bool on) {
    if (on) {
        m_accelDlg.RegisterHotKeys(m_hotkeys);
        // Where the desktop grabs no keys for us, say so once rather than seem to work.
        const QString unavailable = m_hotkeys.Unavailable();
        if (!unavailable.isEmpty() && !m_noHotKeysTold) {
            m_noHotKeysTold = true;
            statusBar()->showMessage(unavailable, kNoTrayMessageMs);
        }
    } else {
        m_accelDlg.UnregisterHotKeys(m_hotkeys);
    }
    m_hotKeysEnabled = on;
}

void CMainFrame::ToggleHotKeys() {
    SetHotKeys(!m_hotKeysEnabled);
    // The beep comes after the switch, so its pitch tells the new state: high for on, low for off.
    m_sounds.Beep(m_hotKeysEnabled ? kBeepOnHz : kBeepOffHz, kBeepMs);
}

void CMainFrame::SetTrayIcon(const QIcon& icon) {
    m_trayIcon->setIcon(icon);
    // The first call puts the icon in the tray; later calls only change its picture, so it stays
    // there after the window returns.
    if (!m_trayIconAdded) {
        m_trayIcon->show();
        m_trayIconAdded = true;
    }
}

void CMainFrame::DockToolBar() {
    // The toolbar's parent tells where it is: the frame when docked, the mini window in mini
    // display. This makes the call harmless on every way into or out of a mode.
    if (m_wndToolBar->parentWidget() == this) {
        return;
    }
    m_miniWindow->hide();
    addToolBar(Qt::BottomToolBarArea, m_wndToolBar);
    // Mini display shows the toolbar even if the learner had turned it off, so the learner's own
    // choice is put back here.
    m_wndToolBar->setVisible(m_toolBarWanted);
}

void CMainFrame::ToggleMiniDisplay() {
    m_miniDisplay = !m_miniDisplay;
    if (m_miniDisplay) {
        // The toolbar must leave the frame's layout before it gets a new parent. The mini window's
        // layout is made on the first switch and reused afterwards.
        removeToolBar(m_wndToolBar);
        if (!m_miniWindow->layout()) {
            auto* layout = new QVBoxLayout(m_miniWindow);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        m_wndToolBar->setParent(m_miniWindow);
        m_miniWindow->layout()->addWidget(m_wndToolBar);
        m_wndToolBar->show();
        const QRect screenRect = ScreenRect();
        m_miniWindow->adjustSize();
        // The window is as tall as the toolbar needs, so it stays on the screen.
        m_miniWindow->resize(kMiniWidth, m_miniWindow->sizeHint().height());
        // On a 1920x1080 screen at the origin this gives x = (1920 - 762) / 2 = 579 and y = 1080 -
        // 92 = 988.
        m_miniWindow->move(screenRect.x() + (screenRect.width() - kMiniLeftInset) / 2,
                           screenRect.y() + screenRect.height() - kMiniBottomInset);
        m_miniWindow->show();
        m_miniWindow->raise();
        // The mini window stays on the screen, so the main window may leave it without a tray.
        hide();
        SetTrayIcon(m_iconHidden);
        SetHotKeys(true);
    } else {
        ReturnFromTray();
    }
}

void CMainFrame::EnterTray() {
    if (m_view && m_view->DictationMode()) {
        m_view->CloseDictation();
    }
    // Changing a window flag hides a visible window in Qt. No show() is needed here, because
    // HideToTray decides next whether the window is hidden or minimised.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
    }
    HideToTray();
}

void CMainFrame::HideToTray() {
    // Docked first, so that the mini window goes away and the toolbar is in the frame when the
    // window comes back.
    DockToolBar();
    m_miniDisplay = false;
    if (m_trayAvailable()) {
        hide();
    } else {
        showMinimized();
        // Tells changeEvent that a later restore of the window means leaving the tray mode.
        m_minimisedForTray = true;
        if (!m_noTrayTold) {
            m_noTrayTold = true;
            statusBar()->showMessage(tr("没有系统托盘：窗口已最小化，可从任务栏恢复。"), kNoTrayMessageMs);
        }
    }
    SetTrayIcon(m_iconHidden);
    SetHotKeys(true);
}

void CMainFrame::ReturnFromTray() {
    // Cleared before showNormal(), which sends a state change to changeEvent at once. With the
    // flag still set, that would call this method a second time from inside itself.
    m_minimisedForTray = false;
    DockToolBar();
    m_miniDisplay = false;
    // Only a minimised window is set to normal, so one that was maximised when hidden comes back
    // maximised.
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
    SetTrayIcon(m_iconShown);
    // The split display works with hotkeys on, so they stay registered while it lasts.
    if (!m_splitDisplay) {
        SetHotKeys(false);
    }
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Without a tray the window manager is the way back: restoring the window leaves the tray
    // mode as the tray icon's left button would.
    if (event->type() == QEvent::WindowStateChange && m_minimisedForTray && !isMinimized()) {
        ReturnFromTray();
    }
}

void CMainFrame::OnTrayLeftButton() {
    ReturnFromTray();
}

void CMainFrame::OnTrayRightButton() {
    HideToTray();
}

void CMainFrame::ToggleSplitDisplay() {
    m_splitDisplay = !m_splitDisplay;
    if (m_splitDisplay) {
        if (isMaximized() || isMinimized()) {
            showNormal();
        }
        // The flag change hides the window, hence the show() after it has been placed.
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        // InitialRect knows only the screen's size, so its result is shifted to the screen's
        // corner. On a second screen starting at x = 1920, a band at x = 0 moves to 1920.
        PlaceOuter(SplitBand::InitialRect(ScreenRect().size()).translated(ScreenRect().topLeft()));
        show();
        SetHotKeys(true);
        if (m_view) {
            // The playlist's state is kept for the way back, where it is switched on again only if
            // it was on here.
            m_savedPlaylistActive = m_view->PlaylistActive();
            m_view->SetPlaylistActive(false);
        }
        return;
    }
    if (isMaximized() || isMinimized()) {
        showNormal();
    }
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (m_view && m_view->DictationMode()) {
        showMaximized();
    } else {
        // The size from before the split is not restored: the window gets the default one. It must
        // be set before CentreOnScreen, which works from the current frame; the 100, 100 is then
        // replaced.
        setGeometry(100, 100, kNormalWidth, kNormalHeight);
        CentreOnScreen();
        show();
        if (m_view) {
            m_view->LayoutChildren();
        }
    }
    SetHotKeys(false);
    if (m_savedPlaylistActive && m_view) {
        m_view->SetPlaylistActive(true);
    }
}

void CMainFrame::MoveBand(bool down) {
    const QRect screenRect = ScreenRect();
    const QRect outer = frameGeometry();
    SplitBand band;
    // The band counts from the top of its screen. On a screen starting at y = 100, a window at y =
    // 500 and 200 high has top 400 and bottom 600; bottom is the first row below it, one more than
    // QRect::bottom() would give.
    band.top = outer.top() - screenRect.top();
    band.bottom = outer.top() + outer.height() - screenRect.top();
    band.phase = m_stepPhase;
    const int step = m_stepDlg->m_step;
    band = down ? band.MovedDown(screenRect.height(), step) : band.MovedUp(screenRect.height(), step);
    // The phase the move returns is kept for the next move, since the band itself is rebuilt from
    // the window each time.
    m_stepPhase = band.phase;
    PlaceOuter(band.Rect(screenRect.width()).translated(screenRect.topLeft()));
}

void CMainFrame::ShowWithPlacement() {
    const WindowPlacement placement = WindowPlacement::FromStored(
        m_settings.Read(Keys::ViewMaximized), m_settings.Read(Keys::ViewLeft), m_settings.Read(Keys::ViewTop),
        m_settings.Read(Keys::ViewRight), m_settings.Read(Keys::ViewBottom));
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens()) {
        screens.append(s->availableGeometry());
    }
    // Set before showMaximized() too, so that a maximised window has a normal size to go back to.
    setGeometry(WindowPlacement::FittedOnto(placement.rect, screens));
    if (placement.maximised) {
        showMaximized();
        return;
    }
    show();
    // Centred once shown, when the decorations the window got are known.
    if (placement.centre) {
        CentreOnScreen();
    }
}

void CMainFrame::WritePlacement() {
    const bool maximised = isMaximized();
    // For a maximised window this is the rectangle it would restore to, so the next start keeps
    // both the maximised state and the normal size.
    QRect normal = normalGeometry();
    if (!normal.isValid()) {
        normal = geometry();
    }
    // A Wayland client is never told where its window is (it reads 0,0): keep the place saved
    // where it was known, with the size the learner left.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        normal.moveTo(m_settings.Read(Keys::ViewLeft), m_settings.Read(Keys::ViewTop));
    }
    m_settings.Write(Keys::ViewMaximized, maximised ? WindowPlacement::kMaximised : WindowPlacement::kNormal);
    m_settings.Write(Keys::ViewTop, normal.top());
    m_settings.Write(Keys::ViewLeft, normal.left());
    // Stored as top plus height: 100 and 333 give 433, where QRect::bottom() would give 432.
    m_settings.Write(Keys::ViewBottom, normal.top() + normal.height());
    m_settings.Write(Keys::ViewRight, normal.left() + normal.width());
}

void CMainFrame::OpenHelp() {
    // The guide in the interface's language; beside the program in the build tree, under share/
    // once installed.
    const QString guide = echoloop::app::UserGuideFileName(
        echoloop::app::ChooseInterfaceLanguage(echoloop::app::LocaleVariablesFromEnvironment()));
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        programDir.filePath(QStringLiteral("../docs/") + guide),
        programDir.filePath(QStringLiteral("../share/echoloop/docs/") + guide),
        programDir.filePath(QStringLiteral("docs/") + guide),
    };
    // The first guide that exists decides. If it cannot be opened, the learner is told its path
    // and no other place is tried.
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (!info.isFile()) {
            continue;
        }
        // Resolves the ".." and any links, so that the address and the message show the real path.
        // It is empty for a missing file, so the isFile() check has to come first.
        const QString path = info.canonicalFilePath();
        if (!m_openUrl(QUrl::fromLocalFile(path))) {
            m_prompts.Message(tr("没有找到能打开用户指南的程序，请用浏览器打开：\n%1").arg(path));
        }
        return;
    }
    // Names the installed place. cleanPath() only tidies the text, so it works for a file that
    // does not exist.
    m_prompts.Message(tr("找不到用户指南，它应在：\n%1").arg(QDir::cleanPath(candidates[1])));
}

void CMainFrame::OpenWebPage(const QUrl& url) {
    if (!m_openUrl(url)) {
        m_prompts.Message(tr("没有找到浏览器，请自行打开网址：\n%1").arg(url.toString()));
    }
}
