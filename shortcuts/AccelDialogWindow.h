#pragma once

#include <array>

#include <QDialog>

#include "shortcuts/core/ShortcutRecords.h"

class CMyHotKeyCtrl;
class QCheckBox;
class QPushButton;

namespace echoloop::shortcuts {

// The window of the shortcut dialog "快捷键和热键设置": a key field for each of the 25 commands in
// two columns, the two "热键" boxes beside insert and delete mark, "缺省设置" and the
// "Ctrl+Tab)" button, which gives the split display the one key a field cannot take by typing.
class AccelDialogWindow : public QDialog {
    Q_OBJECT

public:
    explicit AccelDialogWindow(QWidget* parent = nullptr);

    void SetKeys(const ShortcutTable& keys);
    ShortcutTable Keys() const;
    void SetHotKeyBoxes(bool insertMark, bool deleteMark);
    bool InsertMarkHotKey() const;
    bool DeleteMarkHotKey() const;

    /// Field i, for entry i (control 1061 + i).
    CMyHotKeyCtrl* Field(int i) const { return m_fields[i]; }
    QCheckBox* InsertMarkBox() const { return m_insertMarkBox; }
    QCheckBox* DeleteMarkBox() const { return m_deleteMarkBox; }
    QPushButton* DefaultsButton() const { return m_defaultsButton; }
    QPushButton* CtrlTabButton() const { return m_ctrlTabButton; }

private:
    std::array<CMyHotKeyCtrl*, kShortcutRecordCount> m_fields{};
    QCheckBox* m_insertMarkBox = nullptr;
    QCheckBox* m_deleteMarkBox = nullptr;
    QPushButton* m_defaultsButton = nullptr;
    QPushButton* m_ctrlTabButton = nullptr;
};

} // namespace echoloop::shortcuts
