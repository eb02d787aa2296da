#include "tools/ToolsMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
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
    Insert(BoundedToolCount(m_settings.Read(Keys::ToolCount)));
}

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
    const QFileInfo file(path);
    switch (HowToLaunch(path, file.isFile() && file.isExecutable())) {
    case ToolLaunch::Program:
        return m_openers.startProgram(path);
    case ToolLaunch::Address:
        return m_openers.openUrl(QUrl(path));
    case ToolLaunch::LocalFile:
        return m_openers.openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    }
    return false;
}

} // namespace echoloop::tools
