/*
 * Builds the dialog in which each shortcut entry has a key field, and checks every key offered
 * against the other entries and the fixed keys. The entry number ties everything together: it
 * indexes kLabels, m_fields and the ShortcutTable, while the two column arrays only decide where a
 * field stands. The fields themselves hold the edited state; Keys gathers them into a table and
 * SetKeys fills them from one. A key offered by a field's check or the Ctrl+Tab button passes
 * through TakeKey, which accepts it or explains the refusal in the note under the grid. Nothing is
 * stored here, so the caller reads the keys and the two boxes back.
 */
#include "shortcuts/AccelDialogWindow.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shortcuts/CMyHotKeyCtrl.h"
#include "shortcuts/core/AccelTable.h"
#include "shortcuts/core/VirtualKeys.h"

namespace echoloop::shortcuts {

namespace {

// The label of each entry's field, entry i at index i.
const char* const kLabels[kShortcutRecordCount] = {
    QT_TRANSLATE_NOOP("AccelDialog", "播放/暂停:"),
    QT_TRANSLATE_NOOP("AccelDialog", "下一句:"),
    QT_TRANSLATE_NOOP("AccelDialog", "上一句:"),
    QT_TRANSLATE_NOOP("AccelDialog", "迷你显示:"),
    QT_TRANSLATE_NOOP("AccelDialog", "自动断句参数设置:"),
    QT_TRANSLATE_NOOP("AccelDialog", "自动断句:"),
    QT_TRANSLATE_NOOP("AccelDialog", "插入断点:"),
    QT_TRANSLATE_NOOP("AccelDialog", "删除断点:"),
    QT_TRANSLATE_NOOP("AccelDialog", "复读模式:"),
    QT_TRANSLATE_NOOP("AccelDialog", "停止:"),
    QT_TRANSLATE_NOOP("AccelDialog", "平分显示:"),
    QT_TRANSLATE_NOOP("AccelDialog", "托盘显示:"),
    QT_TRANSLATE_NOOP("AccelDialog", "显示字幕:"),
    QT_TRANSLATE_NOOP("AccelDialog", "窗口上移:(上一首)"),
    QT_TRANSLATE_NOOP("AccelDialog", "窗口下移:(下一首)"),
    QT_TRANSLATE_NOOP("AccelDialog", "自动复读配置:"),
    QT_TRANSLATE_NOOP("AccelDialog", "打开文件:"),
    QT_TRANSLATE_NOOP("AccelDialog", "打开收藏夹:"),
    QT_TRANSLATE_NOOP("AccelDialog", "定时器运行:"),
    QT_TRANSLATE_NOOP("AccelDialog", "定时器设置:"),
    QT_TRANSLATE_NOOP("AccelDialog", "帮助:"),
    QT_TRANSLATE_NOOP("AccelDialog", "热键允许:"),
    QT_TRANSLATE_NOOP("AccelDialog", "回句首:"),
    QT_TRANSLATE_NOOP("AccelDialog", "变慢:"),
    QT_TRANSLATE_NOOP("AccelDialog", "跟读对比:"),
};

// The two columns, top to bottom, by entry.
constexpr int kLeftColumn[] = {8, 0, 2, 1, 22, 9, 23, 3, 10, 11, 6, 7, 5};
// Together the two columns name each entry from 0 to 24 once. An entry left out would still get a
// field, but one without a place in the grid or the tab order.
constexpr int kRightColumn[] = {4, 12, 13, 14, 16, 17, 15, 24, 20, 18, 19, 21};
// Entries that are always global hotkeys, marked beside their fields.
constexpr int kAlwaysHotKeys[] = {0, 2, 1, 22, 3};
// These entries get a widget of their own in the third cell of their row: a check box for the
// first two, the Ctrl+Tab button for the last.
constexpr int kInsertMarkEntry = 6, kDeleteMarkEntry = 7, kSplitDisplayEntry = 10;
// Object names count up from here by entry: entry 0 is "key1061" and entry 24 is "key1085".
constexpr int kFirstFieldId = 1061;

// The text arrives as a variable, which the translation tools cannot extract, so each literal
// passed in is marked with QT_TRANSLATE_NOOP under the same "AccelDialog" context.
QString Translate(const char* text) {
    return QCoreApplication::translate("AccelDialog", text);
}

bool Contains(const int* begin, const int* end, int value) {
    return std::find(begin, end, value) != end;
}

} // namespace

AccelDialogWindow::AccelDialogWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Translate(QT_TRANSLATE_NOOP("AccelDialog", "快捷键和热键设置")));
    setObjectName(QStringLiteral("CAccelDlg"));
    QFont songFont(QStringLiteral("宋体"));
    songFont.setPointSize(10);
    setFont(songFont);

    for (int i = 0; i < kShortcutRecordCount; ++i) {
        auto* field = new CMyHotKeyCtrl(this);
        field->setObjectName(QStringLiteral("key%1").arg(kFirstFieldId + i));
        QString name = Translate(kLabels[i]);
        // Removes the colon wherever it stands, since entries 13 and 14 have it in the middle,
        // before a bracketed part.
        name.remove(QLatin1Char(':'));
        field->setAccessibleName(name);
        // i is captured by value because the check outlives this pass of the loop.
        field->SetKeyCheck([this, i](const ShortcutRecord& key) { return TakeKey(i, key); });
        m_fields[i] = field;
    }
    m_insertMarkBox = new QCheckBox(Translate(QT_TRANSLATE_NOOP("AccelDialog", "热键")), this);
    m_insertMarkBox->setObjectName(QStringLiteral("check1102"));
    m_insertMarkBox->setAccessibleName(Translate(QT_TRANSLATE_NOOP("AccelDialog", "插入断点热键")));
    m_deleteMarkBox = new QCheckBox(Translate(QT_TRANSLATE_NOOP("AccelDialog", "热键")), this);
    m_deleteMarkBox->setObjectName(QStringLiteral("check1011"));
    m_deleteMarkBox->setAccessibleName(Translate(QT_TRANSLATE_NOOP("AccelDialog", "删除断点热键")));
    m_ctrlTabButton = new QPushButton(QStringLiteral("Ctrl+Tab)"), this);
    m_ctrlTabButton->setObjectName(QStringLiteral("button1087"));
    m_ctrlTabButton->setFlat(true);
    // Push buttons in a dialog are auto-default, so Enter would press the focused one; with this
    // off here and below, Enter is left to the ok button.
    m_ctrlTabButton->setAutoDefault(false);
    m_ctrlTabButton->setAccessibleName(
        Translate(QT_TRANSLATE_NOOP("AccelDialog", "平分显示设为 Ctrl + Tab")));
    connect(m_ctrlTabButton, &QPushButton::clicked, this, [this] {
        const ShortcutRecord ctrlTab{0x09, kModCtrl};
        // Takes the same check as a typed key: if another entry holds Ctrl+Tab, the field keeps
        // its key and the note names the holder.
        if (TakeKey(kSplitDisplayEntry, ctrlTab)) {
            m_fields[kSplitDisplayEntry]->SetKey(ctrlTab);
        }
    });

    auto* grid = new QGridLayout;
    // Fills three grid columns from the given one: label, field, and whatever stands beside the
    // field. The left block uses 0 to 2 and the right block 4 to 6, with column 3 as the gap.
    const auto addColumn = [&](const int* begin, const int* end, int column) {
        int row = 0;
        for (const int* entry = begin; entry != end; ++entry, ++row) {
            const int i = *entry;
            auto* label = new QLabel(Translate(kLabels[i]), this);
            label->setBuddy(m_fields[i]);
            grid->addWidget(label, row, column);
            grid->addWidget(m_fields[i], row, column + 1);
            QWidget* beside = nullptr;
            if (Contains(std::begin(kAlwaysHotKeys), std::end(kAlwaysHotKeys), i)) {
                beside = new QLabel(Translate(QT_TRANSLATE_NOOP("AccelDialog", "（热键）")), this);
            } else if (i == kInsertMarkEntry) {
                beside = m_insertMarkBox;
            } else if (i == kDeleteMarkEntry) {
                beside = m_deleteMarkBox;
            } else if (i == kSplitDisplayEntry) {
                beside = m_ctrlTabButton;
            }
            if (beside) {
                grid->addWidget(beside, row, column + 2);
            }
        }
    };
    addColumn(std::begin(kLeftColumn), std::end(kLeftColumn), 0);
    grid->setColumnMinimumWidth(3, 12);
    addColumn(std::begin(kRightColumn), std::end(kRightColumn), 4);
    // Tab walks the fields as they stand, down the left column and then the right one.
    QWidget* previous = nullptr;
    // The arrays have 13 and 12 elements and so differ in type; copying them into vectors lets one
    // loop walk both.
    for (const auto& column : {std::vector<int>(std::begin(kLeftColumn), std::end(kLeftColumn)),
                               std::vector<int>(std::begin(kRightColumn), std::end(kRightColumn))}) {
        for (int i : column) {
            if (previous) {
                setTabOrder(previous, m_fields[i]);
            }
            // Carried over from one column to the next, so entry 5 at the foot of the left leads
            // to entry 4 at the head of the right.
            previous = m_fields[i];
        }
    }
    m_fields[kLeftColumn[0]]->setFocus();
    // Columns 1 and 5 hold the fields, so they share the extra width when the dialog grows.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);

    m_defaultsButton = new QPushButton(Translate(QT_TRANSLATE_NOOP("AccelDialog", "缺省设置")), this);
    m_defaultsButton->setObjectName(QStringLiteral("button1086"));
    m_defaultsButton->setAutoDefault(false);
    // Replaces the keys in the fields only; the two hot-key boxes keep their state, and cancelling
    // still discards the change.
    connect(m_defaultsButton, &QPushButton::clicked, this, [this] { SetKeys(DefaultShortcutTable()); });
    auto* cancel = new QPushButton(Translate(QT_TRANSLATE_NOOP("AccelDialog", "取消")), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* ok = new QPushButton(Translate(QT_TRANSLATE_NOOP("AccelDialog", "确认")), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_defaultsButton);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);

    // TakeKey and SetKeys write to this label, so neither may run before it exists. It starts
    // hidden and takes no room until a key is refused.
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("keyNote"));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_note->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_note);
    layout->addLayout(buttons);
}

// Tells whether entry i may have key, without setting it; the caller does that. The fields are
// read afresh on each call, so keys changed since the dialog opened count too. An accepted key
// empties and hides the note of an earlier refusal.
bool AccelDialogWindow::TakeKey(int i, const ShortcutRecord& key) {
    const KeyHolder holder = FindKeyHolder(Keys(), i, key, m_fixedKeys);
    QString note;
    if (holder.kind == KeyHolder::Kind::Entry) {
        // What holder.index means depends on the kind: an entry number here, a position in
        // m_fixedKeys in the branch below.
        QString name = Translate(kLabels[holder.index]);
        name.remove(QLatin1Char(':'));
        // Both values go into one arg call, which fills the repeated %1 and %2 in a single pass;
        // chained calls could replace a percent mark inside an inserted text.
        note = Translate(QT_TRANSLATE_NOOP("AccelDialog",
                                           "“%1”已经用了 %2。先给“%1”换一个键，或在那里按退格键清空，"
                                           "再把 %2 给这里。"))
                   .arg(name, KeyText(key));
    } else if (holder.kind == KeyHolder::Kind::Fixed) {
        note = Translate(QT_TRANSLATE_NOOP("AccelDialog", "%1 是“%2”的固定键，不能再给别的命令。"))
                   .arg(KeyText(key), m_fixedKeys[size_t(holder.index)].name);
    }
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    m_note->setAccessibleDescription(note);
    return note.isEmpty();
}

void AccelDialogWindow::SetKeys(const ShortcutTable& keys) {
    // An old refusal would speak of keys that are about to be replaced. The new table is not
    // checked for clashes here, but shown as given.
    m_note->clear();
    m_note->hide();
    for (int i = 0; i < kShortcutRecordCount; ++i) {
        m_fields[i]->SetKey(keys[i]);
    }
}

ShortcutTable AccelDialogWindow::Keys() const {
    ShortcutTable keys;
    for (int i = 0; i < kShortcutRecordCount; ++i) {
        keys[i] = m_fields[i]->Key();
    }
    return keys;
}

// The boxes are not part of ShortcutTable, so the caller sets and reads them apart from SetKeys
// and Keys.
void AccelDialogWindow::SetHotKeyBoxes(bool insertMark, bool deleteMark) {
    m_insertMarkBox->setChecked(insertMark);
    m_deleteMarkBox->setChecked(deleteMark);
}

bool AccelDialogWindow::InsertMarkHotKey() const {
    return m_insertMarkBox->isChecked();
}

bool AccelDialogWindow::DeleteMarkHotKey() const {
    return m_deleteMarkBox->isChecked();
}

} // namespace echoloop::shortcuts
