/*
 * Builds the main window around one action per command id and sends menu, toolbar, shortcut and
 * hotkey input through RunCommand. Handle offers an id to the recent files, the tools menu, the
 * frame's own table and then the view, and CommandState asks in the same order whether the item is
 * enabled and ticked. The menus must be built first, since the later steps look up or reuse their
 * actions. UpdateActions brings the items up to date after a command, when a menu opens and on a
 * timer. Closing first waits for an opening recording, then shuts down once and saves the
 * settings.
 */
#include "app/CMainFrame.h"

#include <algorithm>
#include <stdexcept>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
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
#include "app/CPreferenceDlg.h"
#include "app/IFrameView.h"
#include "app/MenuTable.h"
#include "app/PaneLabel.h"
#include "app/QtDesktopShell.h"
#include "app/ToolbarTable.h"
#include "engine/ISoundPlayer.h"
#include "player/IPrompts.h"
#include "player/core/CommandIds.h"
#include "settings/ISettingsStore.h"
#include "shortcuts/IHotkeyService.h"
#include "shortcuts/core/VirtualKeys.h"
#include "tools/CToolMangement.h"
#include "tools/ToolsMenu.h"

using echoloop::engine::ISoundPlayer;
using echoloop::player::kPaneSizes;
namespace Cmd = echoloop::player::Cmd;
namespace StatusPane = echoloop::player::StatusPane;

using namespace echoloop::app;

namespace {
constexpr int kIdleUpdateMs = 250;
constexpr int kCloseRetryMs = 50; // a close while a recording opens waits this long between tries
// Listed in pane order, since BuildStatusBar indexes this array with the pane number. The macro
// only marks the texts for translation; tr looks them up when the labels are made.
constexpr const char* kPaneNames[StatusPane::kCount] = {
    QT_TRANSLATE_NOOP("CMainFrame", "文件路径"), QT_TRANSLATE_NOOP("CMainFrame", "格式"),
    QT_TRANSLATE_NOOP("CMainFrame", "采样数"), QT_TRANSLATE_NOOP("CMainFrame", "时长"),
    QT_TRANSLATE_NOOP("CMainFrame", "播放状态")};

// The id is put there by EnsureAction and RebuildRecentMenu. An action without data would give 0,
// the value the menu and toolbar tables use for a separator.
int CommandOf(const QAction* action) {
    return action->data().toInt();
}
} // namespace

// The icons live in a static library, whose resources are not registered on their own.
static void InitFrameResources() {
    // Q_INIT_RESOURCE has to be expanded outside any namespace, which is why this function is a
    // file static and does not sit in the unnamed namespace above. It must run before the first
    // ":/icons" path is used.
    Q_INIT_RESOURCE(app);
}

CMainFrame::CMainFrame(ISettingsStore& settings, ISoundPlayer& sounds, IHotkeyService& hotkeys,
                       IPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_stepDlg(new CDlgStep(settings, this)), m_accelDlg(settings),
      m_settings(settings), m_sounds(sounds), m_hotkeys(hotkeys), m_prompts(prompts),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      m_trayAvailable([] { return QSystemTrayIcon::isSystemTrayAvailable(); }),
      m_startProgram([](const QString& path) { return QtDesktopShell().StartProgram(path); }) {
    InitFrameResources();
    m_iconShown = QIcon(QStringLiteral(":/icons/app176.svg"));
    m_iconHidden = QIcon(QStringLiteral(":/icons/app178.svg"));
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(QStringLiteral("Echoloop"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app128.svg")));

    // Empty slots are skipped, so a gap in the stored list closes up: slots holding A, nothing, B
    // give the list A, B.
    for (int i = 0; i < Keys::kRecentCount; ++i) {
        const QString path = m_settings.ReadString(Keys::kRecentSection, Keys::RecentFileKey(i));
        if (!path.isEmpty()) {
            m_recentFiles << path;
        }
    }

    // The order matters. BuildMenu creates the actions with their menu texts, and the toolbar and
    // shortcuts then share them through EnsureAction. BuildToolsMenu looks for the tool management
    // action in a finished menu, and BuildShortcuts needs the fixed keys that BuildMenu collects.
    BuildMenu();
    BuildToolsMenu();
    BuildToolBar();
    BuildStatusBar();
    BuildShortcuts();
    // With the defaults the menu texts already show the default keys.
    if (!m_accelDlg.m_defaultsInUse) {
        UpdateMenuKeyTexts();
    }
    m_hotkeys.SetActivated([this](int id) { OnHotKey(id); });

    // Made without a parent, so it is a top-level window of its own and Qt does not delete it with
    // the frame; the destructor does.
    m_miniWindow = new QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint);
    m_miniWindow->setObjectName(QStringLiteral("MiniDisplay"));
    m_miniWindow->setWindowTitle(QStringLiteral("Echoloop"));
    m_miniWindow->installEventFilter(this);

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
    // The view's state also changes without a command (a play ends): the items follow it here.
    connect(m_idleTimer, &QTimer::timeout, this, [this] { UpdateActions(); });
    m_idleTimer->start(kIdleUpdateMs);
    UpdateActions();
}

CMainFrame::~CMainFrame() {
    // The toolbar goes back home first, so the mini window does not take it along.
    DockToolBar();
    delete m_miniWindow;
}

void CMainFrame::SetView(IFrameView* view) {
    // The view may be null, and the code that uses m_view checks for that. The refresh at the end
    // gives the view's items their state at once instead of at the next timer tick.
    m_view = view;
    if (m_view) {
        setCentralWidget(m_view->Widget());
    }
    UpdateActions();
}

QAction* CMainFrame::EnsureAction(int id, const QString& text) {
    // The first caller's text stays: a command that is already in the menu keeps its menu text
    // when the toolbar or the shortcuts ask for it with a tooltip text. Sharing the action also
    // means one enabled and ticked state for the menu item and its button.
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
    // With no tooltip set, Qt derives one from the action's text.
    if (!tooltip.isEmpty()) {
        action->setToolTip(tooltip);
    }
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    m_actions.insert(id, action);
    return action;
}

void CMainFrame::BuildMenu() {
    for (const MenuPopup& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("MainMenu", popup.title));
        for (const MenuItem& item : popup.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = EnsureAction(item.id, QCoreApplication::translate("MainMenu", item.text));
            action->setCheckable(item.checkable);
            // Only a starting value; the constructor ends with UpdateActions, which sets the real
            // tick.
            action->setChecked(item.checkable);
            if (item.fixedKey) {
                // Bound with the table's keys (BuildShortcuts), which may take it over.
                const QString name = action->text().section(QLatin1Char('\t'), 0, 0);
                m_accelDlg.m_fixedKeys.push_back({item.id,
                                                  echoloop::shortcuts::RecordForTypedKey(
                                                      QKeySequence(QString::fromLatin1(item.fixedKey))[0]),
                                                  name});
                action->setShortcutContext(Qt::WindowShortcut);
                addAction(action);
            }
            menu->addAction(action);
        }
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
        // The first popup of the table is taken as the file menu, so moving it in the table would
        // move the recent files too.
        if (!m_fileMenu) {
            m_fileMenu = menu;
        }
    }
    // The recent-file placeholder is followed by a separator; the list is rebuilt before it.
    QAction* placeholder = m_actions.value(Cmd::RecentFileFirst);
    const QList<QAction*> fileActions = m_fileMenu->actions();
    // If nothing followed the placeholder, value() would give null and insertAction would then
    // append to the end of the menu.
    m_recentAnchor = fileActions.value(fileActions.indexOf(placeholder) + 1);
    m_fileMenu->removeAction(placeholder);
    // The map entry has to go along with the action: UpdateActions and CommandAction walk
    // m_actions and would otherwise use a deleted pointer. From here on the recent-file actions
    // live in m_recentActions alone.
    m_actions.remove(Cmd::RecentFileFirst);
    delete placeholder;
    RebuildRecentMenu();
}

void CMainFrame::RebuildRecentMenu() {
    // The actions are made anew on each change, because number, text and id all depend on the
    // position in the list.
    for (QAction* action : std::as_const(m_recentActions)) {
        m_fileMenu->removeAction(action);
        delete action;
    }
    m_recentActions.clear();
    if (m_recentFiles.isEmpty()) {
        // An empty list shows its title greyed, as a placeholder.
        auto* action = new QAction(QCoreApplication::translate("MainMenu", "最近的文件"), this);
        action->setData(Cmd::RecentFileFirst);
        action->setEnabled(false);
        m_fileMenu->insertAction(m_recentAnchor, action);
        m_recentActions << action;
        return;
    }
    for (int i = 0; i < m_recentFiles.size(); ++i) {
        QString shown = m_recentFiles[i];
        // Qt reads a single "&" in an action's text as a mnemonic mark, so "A&B.mp3" must be given
        // as "A&&B.mp3" to show as it is. The status tip below takes the path unchanged.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The "&" in front of the number makes a digit the item's mnemonic. The path is filled in
        // last, so a "%1" inside a file name is not taken for a place to fill.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), this);
        // The id carries the position: the file at index 2 gets RecentFileFirst + 2, and
        // OpenRecentFile subtracts the base again to find it.
        const int id = Cmd::RecentFileFirst + i;
        action->setData(id);
        action->setStatusTip(m_recentFiles[i]);
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        m_fileMenu->insertAction(m_recentAnchor, action);
        m_recentActions << action;
    }
}

void CMainFrame::BuildToolBar() {
    m_wndToolBar = new QToolBar(tr("工具条"), this);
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
        // The tooltip text is used only for a button whose command has no action yet.
        QAction* action = EnsureAction(button.id, CommandTooltip(button.id));
        action->setIcon(QIcon(QString::fromUtf8(button.icon)));
        m_wndToolBar->addAction(action);
    }
    addToolBar(Qt::BottomToolBarArea, m_wndToolBar);
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusbar"));
    for (int i = 0; i < StatusPane::kCount; ++i) {
        auto* label = new PaneLabel(bar);
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        label->setAccessibleName(tr(kPaneNames[i]));
        label->SetPaneWidth(kPaneSizes[i].width);
        m_panes[i] = label;
        // The path and format panes give way to the hovered item's prompt; the others stay visible.
        if (i <= StatusPane::FormatText) {
            bar->addWidget(label, kPaneSizes[i].stretch ? 1 : 0);
        } else {
            bar->addPermanentWidget(label, kPaneSizes[i].stretch ? 1 : 0);
        }
    }
    // The path pane shows the idle prompt until SetPaneText gives it another text.
    m_panes[StatusPane::FilePath]->SetFullText(CommandPrompt(kIdleMessageId));
    m_place = new QLabel(bar);
    m_place->setObjectName(QStringLiteral("place"));
    m_place->setAccessibleName(tr("位置"));
    m_place->hide();
    bar->addPermanentWidget(m_place);
    m_dictationScore = new QLabel(bar);
    m_dictationScore->setObjectName(QStringLiteral("dictationScore"));
    m_dictationScore->setAccessibleName(tr("听写得分"));
    m_dictationScore->hide();
    bar->addPermanentWidget(m_dictationScore);
    m_microphone = new QLabel(QStringLiteral("● ") + tr("麦克风已打开"), bar);
    m_microphone->setObjectName(QStringLiteral("microphone"));
    m_microphone->setAccessibleName(tr("麦克风已打开"));
    m_microphone->setToolTip(tr("跟读开着：麦克风一直打开，录音在停顿开始时立即开始。"));
    m_microphone->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_microphone->hide();
    bar->addPermanentWidget(m_microphone);
}

void CMainFrame::ShowMicrophoneOpen(bool open) {
    m_microphone->setVisible(open);
}

void CMainFrame::ShowPlace(const QString& text) {
    m_place->setText(text);
    m_place->setAccessibleDescription(text);
    // An empty text hides the label, so a caller clears the place by passing an empty string.
    m_place->setVisible(!text.isEmpty());
}

void CMainFrame::ShowDictationScore(const QString& text) {
    m_dictationScore->setText(text);
    m_dictationScore->setAccessibleDescription(text);
    m_dictationScore->setVisible(!text.isEmpty());
}

void CMainFrame::ShowStatusMessage(const QString& text) {
    constexpr int kShownMs = 10000;
    // After ten seconds the message goes away by itself. Meanwhile it covers the path and format
    // panes, but not the widgets added as permanent.
    statusBar()->showMessage(text, kShownMs);
}

void CMainFrame::BuildShortcuts() {
    // Runs at start and again after each accepted shortcut dialog, so it must also undo the
    // previous keys: an entry that is not in force gets an empty key sequence, which clears
    // whatever the action had before.
    const auto inForce = echoloop::shortcuts::AccelEntriesInForce(m_accelDlg);
    for (int i = 0; i < echoloop::shortcuts::kShortcutRecordCount; ++i) {
        const echoloop::shortcuts::AccelEntry& accel = m_accelDlg.m_accel[i];
        const echoloop::shortcuts::ShortcutRecord key = echoloop::shortcuts::KeyOfAccel(accel);
        // Tray display has no menu item; its action lives on the window alone.
        QAction* action = EnsureAction(accel.cmd, CommandTooltip(accel.cmd));
        action->setShortcut(inForce[i]
                                ? QKeySequence(echoloop::shortcuts::QtKeyCombination(key.vk, key.modifiers))
                                : QKeySequence());
        action->setShortcutContext(Qt::WindowShortcut);
        // Adding the action to the window makes its key work without the menu being open. On a
        // second run Qt takes the earlier entry out first, so the action is not listed twice.
        addAction(action);
    }
    // A key the learner gave a table command wins over a fixed one: one key on two actions is
    // dead for both.
    const auto fixedInForce = echoloop::shortcuts::FixedKeysInForce(m_accelDlg, m_accelDlg.m_fixedKeys);
    for (size_t n = 0; n < fixedInForce.size(); ++n) {
        const echoloop::shortcuts::FixedKey& fixed = m_accelDlg.m_fixedKeys[n];
        QAction* action = m_actions.value(fixed.command);
        action->setShortcut(fixedInForce[n] ? QKeySequence(echoloop::shortcuts::QtKeyCombination(
                                                  fixed.key.vk, fixed.key.modifiers))
                                            : QKeySequence());
        action->setText(echoloop::shortcuts::MenuTextWithKey(
            action->text(), fixedInForce[n] ? echoloop::shortcuts::KeyText(fixed.key) : QString()));
    }
}

void CMainFrame::UpdateMenuKeyTexts() {
    for (int i = 0; i < echoloop::shortcuts::kShortcutRecordCount; ++i) {
        const int id = echoloop::shortcuts::ShortcutCommand(i);
        QAction* action = m_actions.value(id);
        if (id == Cmd::TrayDisplay || !action) {
            continue; // not in the menu
        }
        action->setText(echoloop::shortcuts::MenuTextWithKey(action->text(), m_accelDlg.m_keyText[i]));
    }
}

void CMainFrame::RunShortcutSettings() {
    // A grabbed key would never reach the key fields: the hotkeys rest while the dialog is open.
    if (m_hotKeysEnabled) {
        m_accelDlg.UnregisterHotKeys(m_hotkeys);
    }
    // On Cancel the window shortcuts and menu texts stay as they are. The hotkeys were released
    // above either way, so they are registered again below whatever the answer was, and only after
    // an accepted change has been taken in.
    if (m_accelDlg.DoModal(m_prompts, this)) {
        BuildShortcuts();
        UpdateMenuKeyTexts();
    }
    if (m_hotKeysEnabled) {
        m_accelDlg.RegisterHotKeys(m_hotkeys);
    } else {
        m_accelDlg.UnregisterHotKeys(m_hotkeys);
    }
    if (m_view) {
        m_view->ClearLabelEdit();
    }
}

void CMainFrame::OnHotKey(int id) {
    // An id without a command gives 0 and is ignored. The others take the same way as a menu
    // click, so the items are refreshed after a hotkey too.
    if (const int command = echoloop::shortcuts::HotKeyCommand(id)) {
        RunCommand(command);
    }
}

QAction* CMainFrame::CommandAction(int id) const {
    if (QAction* action = m_actions.value(id)) {
        return action;
    }
    // Recent-file actions are not in m_actions, as they are replaced whenever the list changes.
    // The result may be null, and a pointer to a recent-file action is good only until the next
    // RebuildRecentMenu.
    for (QAction* action : m_recentActions) {
        if (CommandOf(action) == id) {
            return action;
        }
    }
    return nullptr;
}

const CMainFrame::FrameCommand* CMainFrame::FindFrameCommand(int id) {
    // The lambdas capture nothing and get the frame as an argument, so one static table serves any
    // frame and the returned pointer stays valid. The third entry tells whether the item is
    // ticked; null stands for an item the frame does not tick. A new frame command needs only a
    // row here to be both run and given its state.
    static const FrameCommand kCommands[] = {
        {Cmd::MiniDisplay, [](CMainFrame& f) { f.ToggleMiniDisplay(); }, nullptr},
        {Cmd::SplitDisplay, [](CMainFrame& f) { f.ToggleSplitDisplay(); },
         [](const CMainFrame& f) { return f.m_splitDisplay; }},
        {Cmd::TrayDisplay, [](CMainFrame& f) { f.EnterTray(); }, nullptr},
        {Cmd::WindowUpOrPreviousTrack,
         [](CMainFrame& f) { f.OnWindowUpOrDown(Cmd::WindowUpOrPreviousTrack); }, nullptr},
        {Cmd::WindowDownOrNextTrack, [](CMainFrame& f) { f.OnWindowUpOrDown(Cmd::WindowDownOrNextTrack); },
         nullptr},
        {Cmd::UserGuide, [](CMainFrame& f) { f.OpenHelp(); }, nullptr},
        {Cmd::HotKeysAllowed, [](CMainFrame& f) { f.ToggleHotKeys(); },
         [](const CMainFrame& f) { return f.m_hotKeysEnabled; }},
        {Cmd::OfficialWebPage,
         [](CMainFrame& f) { f.OpenWebPage(QUrl(f.m_settings.Read(Keys::HelpHomepage))); }, nullptr},
        {Cmd::PartnerSite, [](CMainFrame& f) { f.OpenWebPage(QUrl(f.m_settings.Read(Keys::HelpPartner))); },
         nullptr},
        {Cmd::MoveSettings, [](CMainFrame& f) { f.RunMoveSettings(); }, nullptr},
        {Cmd::Preferences, [](CMainFrame& f) { f.RunPreferences(); }, nullptr},
        {Cmd::ManageTools, [](CMainFrame& f) { f.RunToolManagement(); }, nullptr},
        {Cmd::ShortcutSettings, [](CMainFrame& f) { f.RunShortcutSettings(); }, nullptr},
        {Cmd::About, [](CMainFrame& f) { f.ShowAbout(); }, nullptr},
        {Cmd::Exit, [](CMainFrame& f) { f.close(); }, nullptr},
        {Cmd::ToggleToolBar, [](CMainFrame& f) { f.ToggleToolBar(); },
         [](const CMainFrame& f) { return f.m_toolBarWanted; }},
        {Cmd::ToggleStatusBar, [](CMainFrame& f) { f.ToggleStatusBar(); },
         [](const CMainFrame& f) { return f.statusBar()->isVisibleTo(&f); }},
    };
    for (const FrameCommand& command : kCommands) {
        if (command.id == id) {
            return &command;
        }
    }
    return nullptr;
}

bool CMainFrame::IsRecentFile(int id) const {
    // Covers all the slots, not just the filled ones, so an id can pass here and still have no
    // file behind it.
    return id >= Cmd::RecentFileFirst && id < Cmd::RecentFileFirst + Keys::kRecentCount;
}

ICommandTarget::CommandUi CMainFrame::CommandState(int id) {
    ICommandTarget::CommandUi ui;
    if (IsRecentFile(id)) {
        // With two files in the list, RecentFileFirst + 1 is enabled and RecentFileFirst + 2 is
        // not.
        ui.enabled = id - Cmd::RecentFileFirst < m_recentFiles.size();
        return ui;
    }
    if (m_toolsMenu && m_toolsMenu->Owns(id)) {
        return ui;
    }
    if (const FrameCommand* command = FindFrameCommand(id)) {
        ui.checked = command->checked && command->checked(*this);
        return ui;
    }
    // The view comes last, so it is not asked about an id that the frame, the tools menu or the
    // recent files answer for. A new owner of commands has to be put at the same place here and in
    // Handle, or an item would show the state of one and run the other.
    if (m_view && m_view->OnUpdateCommand(id, ui)) {
        return ui;
    }
    // Both fields are set again because the view was handed ui and may have changed it before
    // answering false.
    ui.enabled = false;
    ui.checked = false;
    return ui;
}

void CMainFrame::UpdateActions() {
    QList<QAction*> actions = m_actions.values();
    actions += m_recentActions;
    for (QAction* action : std::as_const(actions)) {
        const ICommandTarget::CommandUi ui = CommandState(CommandOf(action));
        action->setEnabled(ui.enabled);
        // An item becomes checkable the first time its command reports a tick, so the view's
        // commands need no mark in the menu table. It stays checkable afterwards, and the tick is
        // then cleared by setChecked below.
        if (ui.checked && !action->isCheckable()) {
            action->setCheckable(true);
        }
        if (action->isCheckable()) {
            // setChecked emits toggled but not triggered, and only triggered is connected to
            // RunCommand, so the refresh does not run the command.
            action->setChecked(ui.checked);
        }
    }
}

bool CMainFrame::RunCommand(int id) {
    const bool handled = Handle(id);
    // A checkable item toggled itself on the click, and the command may have changed others.
    UpdateActions();
    return handled;
}

bool CMainFrame::Handle(int id) {
    if (IsRecentFile(id)) {
        OpenRecentFile(id);
        return true;
    }
    if (m_toolsMenu && m_toolsMenu->Owns(id)) {
        m_toolsMenu->Open(id); // a tool that cannot be opened says so itself
        return true;
    }
    if (const FrameCommand* command = FindFrameCommand(id)) {
        command->run(*this);
        return true;
    }
    // False when there is no view or the view does not know the id; RunCommand hands this on to
    // its caller.
    return m_view && m_view->OnCommand(id);
}

void CMainFrame::OpenRecentFile(int id) {
    const int index = id - Cmd::RecentFileFirst;
    // IsRecentFile admits every slot, so an id past the end of a shorter list gets this far. The
    // index cannot be negative, as Handle checked the lower end.
    if (index >= m_recentFiles.size()) {
        throw std::invalid_argument(tr("无效的参数。").toStdString());
    }
    if (m_view) {
        m_view->OpenRecentFile(m_recentFiles[index]);
    }
}

void CMainFrame::OnWindowUpOrDown(int id) {
    // The same two commands have two meanings: with the split display on they move the band,
    // otherwise the view gets them as previous and next track.
    if (m_splitDisplay) {
        MoveBand(id == Cmd::WindowDownOrNextTrack);
    } else if (m_view) {
        m_view->OnCommand(id);
    }
}

void CMainFrame::RunMoveSettings() {
    // The answer is not needed: on OK, Run itself puts the new step into m_step and the settings.
    m_stepDlg->Run(m_prompts);
    if (m_view) {
        m_view->ClearLabelEdit();
    }
}

void CMainFrame::RunPreferences() {
    CPreferenceDlg dialog(m_settings, this);
    // The values reach the view only on OK, while the label edit below is cleared after a Cancel
    // as well.
    if (dialog.Run(m_prompts) && m_view) {
        m_view->ApplyPreferences(dialog.Values());
    }
    if (m_view) {
        m_view->ClearLabelEdit();
    }
}

void CMainFrame::BuildToolsMenu() {
    // The tools go between the two separators above "工具管理".
    QAction* manage = m_actions.value(Cmd::ManageTools);
    for (QAction* top : menuBar()->actions()) {
        QMenu* menu = top->menu();
        const qsizetype at = menu ? menu->actions().indexOf(manage) : -1;
        // This skips a menu bar entry without a menu (-1), a menu without the action (-1) and one
        // where it comes first (0), as at - 1 must be a valid index below. With the action at
        // index 5, the item at index 4 is handed to the tools menu.
        if (at <= 0) {
            continue;
        }
        // The openers go through the members when they are called, so a function put into
        // m_openUrl or m_startProgram later is used without building the menu again.
        echoloop::tools::ToolsMenu::Openers openers{
            [this](const QUrl& url) { return m_openUrl(url); },
            [this](const QString& path) { return m_startProgram(path); },
            [this](const QString& text) { m_prompts.Message(text, {}, IPrompts::Icon::Warning); }};
        m_toolsMenu = new echoloop::tools::ToolsMenu(
            m_settings, *menu, *menu->actions().at(at - 1), [this](int id) { RunCommand(id); },
            std::move(openers), this);
        m_toolsMenu->BuildAtStart();
        return;
    }
}

void CMainFrame::RunToolManagement() {
    CToolMangement dialog(m_settings, m_prompts, this);
    if (dialog.Run() && m_toolsMenu) {
        m_toolsMenu->Rebuild();
    }
    if (m_view) {
        m_view->ClearLabelEdit();
    }
}

void CMainFrame::ShowAbout() {
    m_prompts.Message(tr("Echoloop %1\n复读机：逐句听、逐句跟读的语言学习播放器。\n\n"
                         "本程序是自由软件，依照 GNU 通用公共许可证第 3 版或（由您选择）任何更新的版本发布，"
                         "不提供任何担保。")
                          .arg(QStringLiteral(ECHOLOOP_VERSION)),
                      tr("关于 Echoloop"), IPrompts::Icon::Information);
}

void CMainFrame::ToggleToolBar() {
    // The wish is kept apart from the toolbar's real visibility: in the mini display only the wish
    // and its menu tick change, and the toolbar itself is left alone.
    m_toolBarWanted = !m_toolBarWanted;
    if (!m_miniDisplay) {
        m_wndToolBar->setVisible(m_toolBarWanted);
    }
}

void CMainFrame::ToggleStatusBar() {
    // isVisibleTo asks whether the bar would show if the frame did. isVisible would say false
    // whenever the frame is hidden, and the toggle would then go the wrong way.
    statusBar()->setVisible(!statusBar()->isVisibleTo(this));
}

void CMainFrame::SetPaneText(int pane, const QString& text) {
    if (pane < 0 || pane >= StatusPane::kCount) {
        return;
    }
    m_panes[pane]->SetFullText(text);
    // A label with a name of its own hides its text from screen readers; they read this instead.
    m_panes[pane]->setAccessibleDescription(text);
}

QString CMainFrame::PaneText(int pane) const {
    return pane >= 0 && pane < StatusPane::kCount ? m_panes[pane]->FullText() : QString();
}

void CMainFrame::SetPaneWidth(int pane, int width, bool stretch) {
    if (pane < 0 || pane >= StatusPane::kCount) {
        return;
    }
    PaneLabel* label = m_panes[pane];
    label->SetPaneWidth(width);
    QStatusBar* bar = statusBar();
    // Qt takes the stretch only when a widget is inserted, so the label is taken out and put back.
    // The panes were added first and in order, so the pane number is also the position in the bar.
    bar->removeWidget(label);
    if (pane <= StatusPane::FormatText) {
        bar->insertWidget(pane, label, stretch ? 1 : 0);
    } else {
        bar->insertPermanentWidget(pane, label, stretch ? 1 : 0);
    }
    // removeWidget hides the label, and inserting it again does not undo that.
    label->show();
}

void CMainFrame::SetTitle(const QString& title) {
    setWindowTitle(title);
}

void CMainFrame::AddRecentFile(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    // A path already in the list moves to the front instead of appearing twice: adding C to A, B,
    // C gives C, A, B.
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > Keys::kRecentCount) {
        m_recentFiles.removeLast();
    }
    for (int i = 0; i < Keys::kRecentCount; ++i) {
        // All slots are written each time. Past the end of the list value(i) gives an empty
        // string, which overwrites an old entry there and is skipped at the next start.
        m_settings.WriteString(Keys::kRecentSection, Keys::RecentFileKey(i), m_recentFiles.value(i));
    }
    RebuildRecentMenu();
}

void CMainFrame::SetBigIcon(const QIcon& icon) {
    setWindowIcon(icon);
}

bool CMainFrame::HasFocus() const {
    // The mini window is a separate top-level window, so the frame does not count as active while
    // the learner works in it.
    return isActiveWindow() || m_miniWindow->isActiveWindow();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // The mini window has no close button, but a window manager may close it all the same: the
    // main window comes back rather than leaving nothing on the screen.
    if (watched == m_miniWindow && event->type() == QEvent::Close && m_miniDisplay) {
        ToggleMiniDisplay();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // A further close after the shutdown is accepted at once, without saving or telling the view a
    // second time.
    if (m_closed) {
        event->accept();
        return;
    }
    // A recording still decoding is given up first; the close comes back once that open has let go
    // (this event arrives from within it).
    if (m_view && m_view->CancelOpening()) {
        event->ignore();
        // The retry arrives here as a new close event and asks CancelOpening again, so this
        // repeats every 50 ms until the view answers false. With the frame as context, the timer
        // does nothing if the frame is gone by then.
        QTimer::singleShot(kCloseRetryMs, this, &QWidget::close);
        return;
    }
    // Set before the steps below, so a close arriving during them, such as while the warning is
    // shown, does not start them again. The timer stops before OnDestroy so that its tick no
    // longer asks the view for states.
    m_closed = true;
    m_idleTimer->stop();
    m_trayIcon->hide();
    if (m_hotKeysEnabled) {
        m_accelDlg.UnregisterHotKeys(m_hotkeys);
    }
    WritePlacement();
    if (m_view) {
        m_view->OnDestroy();
    }
    // Comes after WritePlacement and the view's OnDestroy, so anything those two put into the
    // settings is still saved.
    if (!m_settings.Flush()) {
        // The file on disk is as it was; what changed in this session is lost unless the learner
        // frees space and changes it again.
        m_prompts.Message(tr("设置没有保存，上次保存的设置保持不变。\n%1").arg(m_settings.FlushError()), {},
                          IPrompts::Icon::Warning);
    }
    // Having no parent, the mini window would not disappear along with the frame.
    m_miniWindow->hide();
    event->accept();
    emit Closed();
}
