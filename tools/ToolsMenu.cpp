/*
 * Keeps a run of tool items in a menu in step with the settings store and opens the chosen one.
 * Building reads each stored entry, keeps its path by position and inserts an action that only
 * reports its command number through m_run. Open later turns that number back into a position and
 * a path, and Launch picks the opener, with an empty string meaning success.
 */
#include "tools/ToolsMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QUrl>

#include "settings/ISettingsStore.h"

namespace echoloop::tools {

ToolsMenu::ToolsMenu(ISettingsStore& settings, QMenu& menu, QAction& before, std::function<void(int)> run,
                     Openers openers, QObject* parent)
    : QObject(parent), m_settings(settings), m_menu(menu), m_before(before), m_run(std::move(run)),
      m_openers(std::move(openers)) {}

void ToolsMenu::BuildAtStart() {
    const int stored = m_settings.Read(Keys::ToolCount);
    if (m_toolMenuLoaded) {
        return;
    }
    m_toolMenuLoaded = true;
    Insert(ToolCountAtStart(stored));
}

void ToolsMenu::Rebuild() {
    Clear();
    // Clear must run first, because Insert only adds: the old items would otherwise stay beside
    // the new ones.
    Insert(BoundedToolCount(m_settings.Read(Keys::ToolCount)));
}

// count must not exceed kMaxTools, the size of m_toolPaths; both callers bound it before calling.
void ToolsMenu::Insert(int count) {
    m_toolCount = count;
    for (int i = 0; i < count; ++i) {
        const ToolEntry entry = ParseToolEntry(m_settings.ReadString(Keys::kToolSection, Keys::ToolKey(i)));
        m_toolPaths[i] = entry.path;
        QString text = entry.name;
        text.replace(QLatin1Char('&'), QStringLiteral("&&")); // a name shows as typed, with no mnemonic
        auto* action = new QAction(text, this);
        const int id = kFirstCommand + i;
        action->setData(id);
        action->setObjectName(QStringLiteral("command%1").arg(id));
        action->setStatusTip(entry.path);
        connect(action, &QAction::triggered, this, [this, id] { m_run(id); });
        // Inserting in front of the same m_before each time keeps stored order: T0 lands first,
        // then T1 between it and m_before.
        m_menu.insertAction(&m_before, action);
        m_items.append(action);
    }
}

void ToolsMenu::Clear() {
    for (QAction* action : std::as_const(m_items)) {
        m_menu.removeAction(action);
        delete action;
    }
    m_items.clear();
    m_toolCount = 0;
}

// Measured by the items present, so paths left in m_toolPaths by a longer earlier list can't be
// reached. With three items, 31002 is owned and 31003 is not.
bool ToolsMenu::Owns(int id) const {
    return id >= kFirstCommand && id < kFirstCommand + m_items.size();
}

bool ToolsMenu::Open(int id) {
    if (!Owns(id)) {
        return false;
    }
    const QString& path = m_toolPaths[id - kFirstCommand];
    if (path.isEmpty()) {
        return false;
    }
    const QString complaint = Launch(path);
    if (complaint.isEmpty()) {
        return true;
    }
    if (m_openers.tell) {
        m_openers.tell(complaint);
    }
    return false;
}

QString ToolsMenu::Launch(const QString& path) {
    const QString cannotOpen = tr("无法打开“%1”。").arg(path);
    if (IsProgramName(path)) {
        // Looked up as a shell would; the folder the player happened to start in means nothing.
        const QString program = QStandardPaths::findExecutable(path);
        if (program.isEmpty()) {
            return tr("找不到程序“%1”：PATH 列出的文件夹里都没有它。").arg(path);
        }
        return m_openers.startProgram(program) ? QString() : cannotOpen;
    }
    // Folders usually carry the execute permission too, so isFile() keeps them from being started
    // as programs.
    const QFileInfo file(path);
    bool opened = false;
    switch (HowToLaunch(path, file.isFile() && file.isExecutable())) {
    case ToolLaunch::Program:
        opened = m_openers.startProgram(path);
        break;
    case ToolLaunch::Address:
        opened = m_openers.openUrl(QUrl(path));
        break;
    case ToolLaunch::LocalFile:
        // fromLocalFile keeps characters such as '#' or '%' in a file name literal, where parsing
        // the path as a URL would give them meaning.
        opened = m_openers.openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
        break;
    }
    return opened ? QString() : cannotOpen;
}

} // namespace echoloop::tools
