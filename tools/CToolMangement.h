#pragma once

#include <QDialog>

#include "tools/core/ToolList.h"

class ISettingsStore;
class IPrompts;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "工具管理：添加程序、文档或网页": the learner's list of up to eight tools, each a name and what
// it opens. The list lives only while the dialog is open; OK stores it in section TOOLMENU.
class CToolMangement : public QDialog {
    Q_OBJECT

public:
    /// Lists the stored tools (at most eight).
    CToolMangement(ISettingsStore& settings, IPrompts& prompts, QWidget* parent = nullptr);

    /// Shows the dialog through prompts; on OK stores T0 ... and TOOLCNT. True on OK. GUI thread.
    bool Run();

    // The controls (tests work them as the learner would).
    QTreeWidget* List() const { return m_list; }
    QLineEdit* FileEdit() const { return m_toolFile; }
    QLineEdit* NameEdit() const { return m_toolName; }
    QPushButton* Button(int controlId) const;

    void OnChooseFile();
    void OnAdd();
    void OnDelete();
    void OnModify();
    void OnMove(bool up);

private:
    void ShowRows(int select);
    int SelectedRow() const;
    void OnRowClicked();
    void Store();

    ISettingsStore& m_settings;
    IPrompts& m_prompts;
    echoloop::tools::ToolList m_tools;
    QTreeWidget* m_list;
    QLineEdit* m_toolFile;
    QLineEdit* m_toolName;
    QList<QPair<int, QPushButton*>> m_buttons;
    bool m_showingRows = false; // the list is being refilled: its selection changes are not the learner's
};
