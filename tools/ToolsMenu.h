#pragma once

#include <array>
#include <functional>

#include <QList>
#include <QObject>
#include <QString>

#include "tools/core/ToolEntry.h"

class ISettingsStore;
class QAction;
class QMenu;
class QUrl;

namespace echoloop::tools {

// The tool items of the menu "听写及工具": one item per stored tool, between the menu's two
// separators, with commands 31000 ... 31007. Choosing one starts a program directly (no shell,
// no arguments) or opens a document, folder or address with the desktop's handler.
class ToolsMenu : public QObject {
    Q_OBJECT

public:
    static constexpr int kFirstCommand = 31000;

    /// How tools open: the desktop's handler for addresses, documents and folders; a program
    /// starter that runs an executable with no shell and no arguments; a message to the learner
    /// when a tool could not be opened.
    struct Openers {
        std::function<bool(const QUrl&)> openUrl;
        std::function<bool(const QString&)> startProgram;
        std::function<void(const QString&)> tell;
    };

    /// menu: the popup; before: the item the tools go in front of (the second separator).
    /// run: how a chosen item's command reaches the frame.
    ToolsMenu(ISettingsStore& settings, QMenu& menu, QAction& before, std::function<void(int)> run,
              Openers openers, QObject* parent = nullptr);

    /// At the first showing of the window: the stored tools, none when TOOLCNT is above 8.
    void BuildAtStart();
    /// After the tool dialog's OK: the items again from the store (at most eight).
    void Rebuild();
    /// Whether id is a tool item's command now in the menu.
    bool Owns(int id) const;
    /// Opens tool id - 31000; false when it could not be opened, which the learner is told unless
    /// the tool has no path. A name without '/' is a program looked up on PATH. GUI thread.
    bool Open(int id);

    /// The items now in the menu, in order.
    const QList<QAction*>& Items() const { return m_items; }
    int m_toolCount = 0;
    bool m_toolMenuLoaded = false;
    std::array<QString, kMaxTools> m_toolPaths;

private:
    /// Starts or opens path; what to tell the learner when that failed, empty when it worked.
    QString Launch(const QString& path);
    void Insert(int count);
    void Clear();

    ISettingsStore& m_settings;
    QMenu& m_menu;
    QAction& m_before;
    std::function<void(int)> m_run;
    Openers m_openers;
    QList<QAction*> m_items;
};

} // namespace echoloop::tools
