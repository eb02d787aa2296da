#pragma once

#include <functional>

#include <QPointer>
#include <QStyledItemDelegate>

#include "subtitles/CBackEdit.h"

// Makes a dictation row's in-place editor a CBackEdit and tells the list when an edit begins and
// when its text is kept.
class RowEditDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    struct Handlers {
        std::function<void(int row)> begun; // an editor opened on row
        std::function<void(int row, const QString& text, bool changed)>
            committed;                  // the edit was kept; changed: the text differs
        std::function<void()> stepBack; // Backspace at the start
    };

    RowEditDelegate(Handlers handlers, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    /// The editor open now, if any.
    CBackEdit* Editor() const { return m_editor; }
    /// The row the open editor edits.
    int EditorRow() const { return m_row; }
    void ForgetEditor() { m_editor = nullptr; }

private:
    Handlers m_handlers;
    mutable QPointer<CBackEdit> m_editor;
    mutable int m_row = -1;
};
