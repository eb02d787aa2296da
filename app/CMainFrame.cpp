#include "app/CMainFrame.h"

#include <algorithm>
#include <stdexcept>

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>

#include "app/CDlgStep.h"
#include "app/IFrameView.h"
#include "app/IHotkeyService.h"
#include "app/MenuTable.h"
#include "app/ToolbarTable.h"
#include "app/core/ShortcutDefaults.h"
#include "engine/ISoundPlayer.h"
#include "player/IPrompts.h"
#include "settings/ISettingsStore.h"

using echoloop::engine::ISoundPlayer;

using namespace echoloop::app;

namespace {
constexpr int kIdleUpdateMs = 250;
constexpr int kPaneWidths[CMainFrame::kPaneCount] = {188, 125, 105, 75, 27};
constexpr bool kPaneStretch[CMainFrame::kPaneCount] = {true, true, false, false, false};
constexpr const char* kPaneNames[CMainFrame::kPaneCount] = {"文件路径", "格式", "采样数", "时长", "播放状态"};

// Commands the frame answers itself, whatever the view does.
constexpr int kFrameCommands[] = {30003, 30010, 30011, 30013, 30014, 30020, 30021,
                                  32925, 32934, 32973, 57664, 57665, 59392, 59393};

int CommandOf(const QAction* action) {
    return action->data().toInt();
}
} // namespace

// The icons live in a static library, whose resources are not registered on their own.
static void InitFrameResources() {
    Q_INIT_RESOURCE(app);
}

CMainFrame::CMainFrame(ISettingsStore& settings, ISoundPlayer& sounds, IHotkeyService& hotkeys,
                       IPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_stepDlg(new CDlgStep(settings, this)), m_settings(settings), m_sounds(sounds),
      m_hotkeys(hotkeys), m_prompts(prompts),
      m_openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    InitFrameResources();
    m_iconShown = QIcon(QStringLiteral(":/icons/app176.svg"));
    m_iconHidden = QIcon(QStringLiteral(":/icons/app178.svg"));
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(QStringLiteral("Echoloop"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app128.svg")));

    for (int i = 0; i < Keys::kRecentCount; ++i) {
        const QString path = m_settings.ReadString(Keys::kRecentSection, Keys::RecentFileKey(i));
        if (!path.isEmpty()) {
            m_recentFiles << path;
        }
    }

    BuildMenu();
    BuildToolBar();
    BuildStatusBar();
    BuildShortcuts();

    m_miniWindow = new QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint);
    m_miniWindow->setObjectName(QStringLiteral("MiniDisplay"));
    m_miniWindow->setWindowTitle(QStringLiteral("Echoloop"));

    m_trayIcon = new QSystemTrayIcon(m_iconHidden, this);
    m_trayIcon->setToolTip(QStringLiteral("Echoloop"));
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) {
            OnTrayLeftButton();
        } else if (reason == QSystemTrayIcon::Context) {
            OnTrayRightButton();
        }
    });

    m_idleTimer = new QTimer(this);
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        if (m_wndToolBar->isVisible()) {
            UpdateActions(m_wndToolBar->actions());
        }
    });
    m_idleTimer->start(kIdleUpdateMs);
}

CMainFrame::~CMainFrame() {
    // The toolbar goes back home first, so the mini window does not take it along.
    DockToolBar();
    delete m_miniWindow;
}

void CMainFrame::SetView(IFrameView* view) {
    m_view = view;
    if (m_view) {
        setCentralWidget(m_view->Widget());
    }
}

QAction* CMainFrame::EnsureAction(int id, const QString& text) {
    if (QAction* existing = m_actions.value(id)) {
        return existing;
    }
    auto* action = new QAction(text, this);
    action->setData(id);
    action->setObjectName(QStringLiteral("command%1").arg(id));
    action->setIconVisibleInMenu(false);
    const QString prompt = CommandPrompt(id);
    if (!prompt.isEmpty()) {
        action->setStatusTip(prompt);
    }
    const QString tooltip = CommandTooltip(id);
    if (!tooltip.isEmpty()) {
        action->setToolTip(tooltip);
    }
    connect(action, &QAction::triggered, this, [this, id] { Dispatch(id); });
    m_actions.insert(id, action);
    return action;
}

void CMainFrame::BuildMenu() {
    for (const MenuPopup& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.title));
        for (const MenuItem& item : popup.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = EnsureAction(item.id, QString::fromUtf8(item.text));
            action->setCheckable(item.checkable);
            action->setChecked(item.checkable);
            menu->addAction(action);
        }
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateActions(menu->actions()); });
        if (!m_fileMenu) {
            m_fileMenu = menu;
        }
    }
    // The recent-file placeholder is followed by a separator; the list is rebuilt before it.
    QAction* placeholder = m_actions.value(kRecentFileFirst);
    const QList<QAction*> fileActions = m_fileMenu->actions();
    m_recentAnchor = fileActions.value(fileActions.indexOf(placeholder) + 1);
    m_fileMenu->removeAction(placeholder);
    m_actions.remove(kRecentFileFirst);
    delete placeholder;
    RebuildRecentMenu();
}

void CMainFrame::RebuildRecentMenu() {
    for (QAction* action : std::as_const(m_recentActions)) {
        m_fileMenu->removeAction(action);
        delete action;
    }
    m_recentActions.clear();
    if (m_recentFiles.isEmpty()) {
        // An empty list shows its title greyed, as a placeholder.
        auto* action = new QAction(QStringLiteral("最近的文件"), this);
        action->setData(kRecentFileFirst);
        action->setEnabled(false);
        m_fileMenu->insertAction(m_recentAnchor, action);
        m_recentActions << action;
        return;
    }
    for (int i = 0; i < m_recentFiles.size(); ++i) {
        QString shown = m_recentFiles[i];
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), this);
        const int id = kRecentFileFirst + i;
        action->setData(id);
        action->setStatusTip(m_recentFiles[i]);
        connect(action, &QAction::triggered, this, [this, id] { Dispatch(id); });
        m_fileMenu->insertAction(m_recentAnchor, action);
        m_recentActions << action;
    }
}

void CMainFrame::BuildToolBar() {
    m_wndToolBar = new QToolBar(QStringLiteral("工具条"), this);
    m_wndToolBar->setObjectName(QStringLiteral("toolbar128"));
    m_wndToolBar->setIconSize(QSize(32, 32));
    // Tight buttons, so all 21 positions fit the window's default 772-pixel width.
    m_wndToolBar->setStyleSheet(
        QStringLiteral("QToolBar { spacing: 0px; } QToolButton { padding: 1px; margin: 0px; }"));
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (const ToolbarButton& button : MainToolbar()) {
        if (button.id == 0) {
            m_wndToolBar->addSeparator();
            continue;
        }
        QAction* action = EnsureAction(button.id, CommandTooltip(button.id));
        action->setIcon(QIcon(QString::fromUtf8(button.icon)));
        m_wndToolBar->addAction(action);
    }
    addToolBar(Qt::BottomToolBarArea, m_wndToolBar);
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusbar"));
    for (int i = 0; i < kPaneCount; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        label->setAccessibleName(QString::fromUtf8(kPaneNames[i]));
        label->setMinimumWidth(kPaneWidths[i]);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panes[i] = label;
        // Panes 0 and 1 give way to the hovered item's prompt; the others stay visible.
        if (i < 2) {
            bar->addWidget(label, kPaneStretch[i] ? 1 : 0);
        } else {
            bar->addPermanentWidget(label, kPaneStretch[i] ? 1 : 0);
        }
    }
    m_panes[0]->setText(QString::fromLatin1(kIdleMessage));
}

void CMainFrame::BuildShortcuts() {
    for (const ShortcutDefault& entry : DefaultShortcuts()) {
        // Tray display has no menu item; its action lives on the window alone.
        QAction* action = EnsureAction(entry.command, CommandTooltip(entry.command));
        action->setShortcut(QKeySequence(QtKeyCombination(entry.vk, entry.modifiers)));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void CMainFrame::SetCommandShortcut(int id, const QKeySequence& key, const QString& keyText) {
    QAction* action = m_actions.value(id);
    if (!action) {
        return;
    }
    action->setShortcut(key);
    const QString text = action->text();
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        action->setText(text.left(tab + 1) + keyText);
    }
}

QAction* CMainFrame::CommandAction(int id) const {
    if (QAction* action = m_actions.value(id)) {
        return action;
    }
    for (QAction* action : m_recentActions) {
        if (CommandOf(action) == id) {
            return action;
        }
    }
    return nullptr;
}

bool CMainFrame::OwnUpdate(int id, ICommandTarget::CommandUi& ui) const {
    if (id >= kRecentFileFirst && id < kRecentFileFirst + Keys::kRecentCount) {
        ui.enabled = id - kRecentFileFirst < m_recentFiles.size();
        return true;
    }
    if (std::find(std::begin(kFrameCommands), std::end(kFrameCommands), id) == std::end(kFrameCommands)) {
        return false;
    }
    ui.enabled = true;
    switch (id) {
    case 30010:
        ui.checked = m_splitDisplay;
        break;
    case 30021:
        ui.checked = m_hotKeysEnabled;
        break;
    case 59392:
        ui.checked = m_toolBarWanted;
        break;
    case 59393:
        ui.checked = statusBar()->isVisibleTo(this);
        break;
    default:
        break;
    }
    return true;
}

ICommandTarget::CommandUi CMainFrame::CommandState(int id) {
    ICommandTarget::CommandUi ui;
    if (OwnUpdate(id, ui)) {
        return ui;
    }
    if (m_view && m_view->OnUpdateCommand(id, ui)) {
        return ui;
    }
    ui.enabled = false;
    ui.checked = false;
    return ui;
}

void CMainFrame::UpdateActions(const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        if (action->isSeparator() || action->data().isNull()) {
            continue;
        }
        const ICommandTarget::CommandUi ui = CommandState(CommandOf(action));
        action->setEnabled(ui.enabled);
        if (ui.checked && !action->isCheckable()) {
            action->setCheckable(true);
        }
        if (action->isCheckable()) {
            action->setChecked(ui.checked);
        }
    }
}

void CMainFrame::Dispatch(int id) {
    RunCommand(id);
    // A checkable item toggled itself on the click; show the handler's word instead.
    if (QAction* action = CommandAction(id)) {
        UpdateActions({action});
    }
}

bool CMainFrame::RunCommand(int id) {
    if (OwnCommand(id)) {
        return true;
    }
    return m_view && m_view->OnCommand(id);
}

bool CMainFrame::OwnCommand(int id) {
    if (id >= kRecentFileFirst && id < kRecentFileFirst + Keys::kRecentCount) {
        const int index = id - kRecentFileFirst;
        if (index >= m_recentFiles.size()) {
            throw std::invalid_argument("无效的参数。");
        }
        if (m_view) {
            m_view->OpenRecentFile(m_recentFiles[index]);
        }
        return true;
    }
    switch (id) {
    case 30003:
        ToggleMiniDisplay();
        return true;
    case 30010:
        ToggleSplitDisplay();
        return true;
    case 30011:
        EnterTray();
        return true;
    case 30013:
    case 30014:
        if (m_splitDisplay) {
            MoveBand(id == 30014);
        } else if (m_view) {
            m_view->OnCommand(id);
        }
        return true;
    case 30020:
        OpenHelp();
        return true;
    case 30021:
        ToggleHotKeys();
        return true;
    case 32925:
        m_openUrl(QUrl(m_settings.Read(Keys::HelpHomepage)));
        return true;
    case 32973:
        m_openUrl(QUrl(m_settings.Read(Keys::HelpPartner)));
        return true;
    case 32934:
        m_stepDlg->Run(m_prompts);
        if (m_view) {
            m_view->ClearLabelEdit();
        }
        return true;
    case 57664:
        m_prompts.Message(QStringLiteral("Echoloop %1\n复读机：逐句听、逐句跟读的语言学习播放器。")
                              .arg(QStringLiteral(ECHOLOOP_VERSION)),
                          QStringLiteral("关于 Echoloop"), IPrompts::Icon::Information);
        return true;
    case 57665:
        close();
        return true;
    case 59392:
        m_toolBarWanted = !m_toolBarWanted;
        if (!m_miniDisplay) {
            m_wndToolBar->setVisible(m_toolBarWanted);
        }
        return true;
    case 59393:
        statusBar()->setVisible(!statusBar()->isVisibleTo(this));
        return true;
    default:
        return false;
    }
}

void CMainFrame::SetPaneText(int pane, const QString& text) {
    if (pane < 0 || pane >= kPaneCount) {
        return;
    }
    m_panes[pane]->setText(text);
    // A label with a name of its own hides its text from screen readers; they read this instead.
    m_panes[pane]->setAccessibleDescription(text);
}

QString CMainFrame::PaneText(int pane) const {
    return pane >= 0 && pane < kPaneCount ? m_panes[pane]->text() : QString();
}

void CMainFrame::SetPaneWidth(int pane, int width, bool stretch) {
    if (pane < 0 || pane >= kPaneCount) {
        return;
    }
    QLabel* label = m_panes[pane];
    label->setMinimumWidth(width);
    QStatusBar* bar = statusBar();
    bar->removeWidget(label);
    if (pane < 2) {
        bar->insertWidget(pane, label, stretch ? 1 : 0);
    } else {
        bar->insertPermanentWidget(pane, label, stretch ? 1 : 0);
    }
    label->show();
}

void CMainFrame::SetTitle(const QString& title) {
    setWindowTitle(title);
}

void CMainFrame::AddRecentFile(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > Keys::kRecentCount) {
        m_recentFiles.removeLast();
    }
    for (int i = 0; i < Keys::kRecentCount; ++i) {
        m_settings.WriteString(Keys::kRecentSection, Keys::RecentFileKey(i), m_recentFiles.value(i));
    }
    RebuildRecentMenu();
}

void CMainFrame::SetBigIcon(const QIcon& icon) {
    setWindowIcon(icon);
}

bool CMainFrame::HasFocus() const {
    return isActiveWindow() || m_miniWindow->isActiveWindow();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_closed) {
        event->accept();
        return;
    }
    m_closed = true;
    m_idleTimer->stop();
    m_trayIcon->hide();
    if (m_hotKeysEnabled) {
        m_hotkeys.UnregisterHotKeys();
    }
    WritePlacement();
    if (m_view) {
        m_view->OnDestroy();
    }
    m_settings.Flush();
    m_miniWindow->hide();
    event->accept();
    emit Closed();
}
