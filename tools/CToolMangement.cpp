/*
 * Edits the list of tools in memory and writes it to the store only on OK. The constructor reads
 * the entries into m_tools; each accepted change goes to m_tools first, and ShowRows then rebuilds
 * the list widget from it, so a widget row and its index in m_tools stay the same number.
 * Selecting a row copies it to the two edits, which Add and Modify read back.
 */
#include "tools/CToolMangement.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "player/IPrompts.h"
#include "player/OkCancelButtons.h"
#include "settings/ISettingsStore.h"

using echoloop::tools::BoundedToolCount;
using echoloop::tools::FormatToolEntry;
using echoloop::tools::ParseToolEntry;
using echoloop::tools::ToolEntry;
using echoloop::tools::ToolList;

namespace {
constexpr int kChooseFile = 1106;
constexpr int kAdd = 1104;
constexpr int kDelete = 1105;
constexpr int kModify = 1111;
constexpr int kMoveUp = 1107;
constexpr int kMoveDown = 1108;
constexpr int kNameColumnWidth = 97;
constexpr int kFileColumnWidth = 500;
} // namespace

CToolMangement::CToolMangement(ISettingsStore& settings, IPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_prompts(prompts), m_list(new QTreeWidget(this)),
      m_toolFile(new QLineEdit(this)), m_toolName(new QLineEdit(this)) {
    std::vector<ToolEntry> rows;
    const int count = BoundedToolCount(settings.ReadInt(Keys::ToolCount.section, Keys::ToolCount.key, 0));
    for (int i = 0; i < count; ++i) {
        rows.push_back(ParseToolEntry(settings.ReadString(Keys::kToolSection, Keys::ToolKey(i))));
    }
    m_tools = ToolList(std::move(rows));

    setObjectName(QStringLiteral("CToolMangement"));
    setWindowTitle(tr("工具管理：添加程序、文档或网页"));
    const auto button = [this](int id, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QStringLiteral("button%1").arg(id));
        b->setAccessibleName(text);
        // A push button in a dialog is auto-default unless told otherwise: Enter in an edit could
        // then press one of these, such as delete.
        b->setAutoDefault(false);
        m_buttons.append({id, b});
        return b;
    };
    QPushButton* choose = button(kChooseFile, tr("选择文件"));
    connect(choose, &QPushButton::clicked, this, &CToolMangement::OnChooseFile);
    m_toolFile->setAccessibleName(tr("文件名"));
    m_toolName->setAccessibleName(tr("工具名称"));
    auto* nameLabel = new QLabel(tr("工具名称"), this);
    nameLabel->setBuddy(m_toolName);

    auto* edits = new QGridLayout;
    edits->addWidget(choose, 0, 0);
    edits->addWidget(m_toolFile, 0, 1);
    edits->addWidget(nameLabel, 1, 0);
    edits->addWidget(m_toolName, 1, 1);

    auto* actions = new QHBoxLayout;
    connect(button(kAdd, tr("添加")), &QPushButton::clicked, this, &CToolMangement::OnAdd);
    connect(button(kDelete, tr("删除")), &QPushButton::clicked, this, &CToolMangement::OnDelete);
    connect(button(kModify, tr("修改")), &QPushButton::clicked, this, &CToolMangement::OnModify);
    connect(button(kMoveUp, tr("上移")), &QPushButton::clicked, this, [this] { OnMove(true); });
    connect(button(kMoveDown, tr("下移")), &QPushButton::clicked, this, [this] { OnMove(false); });
    // m_buttons keeps creation order, so the action row follows the connect calls above; the file
    // chooser already sits in the grid.
    for (const auto& [id, b] : std::as_const(m_buttons)) {
        if (id != kChooseFile) {
            actions->addWidget(b);
        }
    }

    m_list->setObjectName(QStringLiteral("list1103"));
    m_list->setAccessibleName(tr("工具列表"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({tr("工具名称"), tr("文件名")});
    m_list->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    m_list->setColumnWidth(0, kNameColumnWidth);
    m_list->setColumnWidth(1, kFileColumnWidth);
    // A click on the row already selected changes no selection, so this signal is what restores
    // its texts after the edits were altered.
    connect(m_list, &QTreeWidget::itemClicked, this, [this] { OnRowClicked(); });
    // Moving through the list with the keys picks a row as a click does.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_showingRows) {
            OnRowClicked();
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(edits);
    layout->addLayout(actions);
    layout->addWidget(m_list, 1);
    layout->addWidget(echoloop::player::CreateOkCancelButtons(*this));
    resize(560, 360);
    ShowRows(-1);
}

QPushButton* CToolMangement::Button(int controlId) const {
    for (const auto& [id, b] : m_buttons) {
        if (id == controlId) {
            return b;
        }
    }
    return nullptr;
}

bool CToolMangement::Run() {
    if (!m_prompts.RunDialog(*this)) {
        return false;
    }
    Store();
    return true;
}

// Clearing and selecting emit itemSelectionChanged; m_showingRows keeps that from copying a row
// over the edits, whose text the callers set or leave. A select outside the list, such as -1,
// leaves no row selected.
void CToolMangement::ShowRows(int select) {
    const QScopedValueRollback<bool> showing(m_showingRows, true);
    m_list->clear();
    for (const ToolEntry& row : m_tools.Rows()) {
        auto* item = new QTreeWidgetItem(m_list, {row.name, row.path});
        item->setTextAlignment(0, Qt::AlignCenter);
    }
    if (select >= 0 && select < m_list->topLevelItemCount()) {
        QTreeWidgetItem* item = m_list->topLevelItem(select);
        m_list->setCurrentItem(item);
        item->setSelected(true);
        m_list->scrollToItem(item);
        m_list->setFocus();
    }
}

// The widget index serves as an index into m_tools, which holds while ShowRows alone fills the
// list and nothing sorts it; -1 means no selection.
int CToolMangement::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->indexOfTopLevelItem(selected.first());
}

void CToolMangement::OnRowClicked() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    m_toolName->setText(m_tools.Rows()[row].name);
    m_toolFile->setText(m_tools.Rows()[row].path);
}

void CToolMangement::OnChooseFile() {
    const auto choice = m_prompts.OpenFile(tr("所有文件 (*)|*"));
    if (!choice) {
        return;
    }
    m_toolFile->setText(choice->path);
    // An old name would otherwise go with the new path; an empty one lets Add take the name from
    // the path.
    m_toolName->clear();
}

void CToolMangement::OnAdd() {
    int added = -1;
    // added is used as an index just after Added; the other results return before that, leaving
    // list and edits as they are for another try.
    switch (m_tools.Add(m_toolName->text(), m_toolFile->text(), SelectedRow(), &added)) {
    case ToolList::AddResult::Full:
        m_prompts.Message(tr("最多可以添加8个程序或文档!"), tr("提示"), IPrompts::Icon::Information);
        return;
    case ToolList::AddResult::NoFile:
        m_prompts.Message(tr("文件名不可以为空！"), tr("提示"), IPrompts::Icon::Information);
        return;
    case ToolList::AddResult::Added:
        break;
    }
    ShowRows(added);
    // The edits show what was taken: the name without '*', or the one the path gave.
    m_toolName->setText(m_tools.Rows()[added].name);
}

void CToolMangement::OnDelete() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    // Delete returns the row to select next. The edits keep their text, since ShowRows suppresses
    // the copy, so Add can still use it.
    ShowRows(m_tools.Delete(row));
}

void CToolMangement::OnModify() {
    const int row = SelectedRow();
    // row may be -1 here: Modify judges it, and row indexes Rows only after a true result.
    if (m_tools.Modify(row, m_toolName->text(), m_toolFile->text())) {
        ShowRows(row);
        m_toolName->setText(m_tools.Rows()[row].name);
    }
}

void CToolMangement::OnMove(bool up) {
    // A negative result means nothing moved; otherwise it is the entry's new row, selected so that
    // repeated presses carry the same entry along.
    const int moved = m_tools.Move(SelectedRow(), up);
    if (moved >= 0) {
        ShowRows(moved);
    }
}

// Keys run from 0 without gaps. After a cut from 5 entries to 3, this leaves the keys for 3 and 4
// as they were, and the constructor does not read them because the count is 3.
void CToolMangement::Store() {
    const auto& rows = m_tools.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        m_settings.WriteString(Keys::kToolSection, Keys::ToolKey(static_cast<int>(i)),
                               FormatToolEntry(rows[i]));
    }
    m_settings.Write(Keys::ToolCount, static_cast<int>(rows.size()));
}
