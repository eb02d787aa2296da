#pragma once

#include <array>
#include <vector>

#include <QDialog>

#include "shortcuts/core/AccelTable.h"

class CMyHotKeyCtrl;
class QCheckBox;
class QLabel;
class QPushButton;

namespace echoloop::shortcuts {

// The window of the shortcut dialog "快捷键和热键设置": a key field for each of the 25 commands in
// two columns, the two "热键" boxes beside insert and delete mark, "缺省设置" and the
// "Ctrl+Tab)" button, which gives the split display the one key a field cannot take by typing.
// A key another command already has is refused, and a note under the fields says which has it.
class AccelDialogWindow : public QDialog {
    Q_OBJECT

public:
    explicit AccelDialogWindow(QWidget* parent = nullptr);

    void SetKeys(const ShortcutTable& keys);
    ShortcutTable Keys() const;
    /// The keys of commands outside the table, which no field may take.
    void SetFixedKeys(std::vector<FixedKey> fixed) { m_fixedKeys = std::move(fixed); }
    void SetHotKeyBoxes(bool insertMark, bool deleteMark);
    bool InsertMarkHotKey() const;
    bool DeleteMarkHotKey() const;

    /// Field i, for entry i (control 1061 + i).
    CMyHotKeyCtrl* Field(int i) const { return m_fields[i]; }
    QCheckBox* InsertMarkBox() const { return m_insertMarkBox; }
    QCheckBox* DeleteMarkBox() const { return m_deleteMarkBox; }
    QPushButton* DefaultsButton() const { return m_defaultsButton; }
    QPushButton* CtrlTabButton() const { return m_ctrlTabButton; }
    /// Why the last key was refused; empty after a key was taken.
    QLabel* Note() const { return m_note; }

private:
    /// Field i takes key unless another command has it; then the note says which and why not.
    bool TakeKey(int i, const ShortcutRecord& key);

    std::vector<FixedKey> m_fixedKeys;
    QLabel* m_note = nullptr;
    std::array<CMyHotKeyCtrl*, kShortcutRecordCount> m_fields{};
    QCheckBox* m_insertMarkBox = nullptr;
    QCheckBox* m_deleteMarkBox = nullptr;
    QPushButton* m_defaultsButton = nullptr;
    QPushButton* m_ctrlTabButton = nullptr;
};

} // namespace echoloop::shortcuts
