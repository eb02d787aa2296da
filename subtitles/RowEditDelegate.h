#pragma once

#include <functional>

#include <QPointer>
#include <QStyledItemDelegate>

#include "subtitles/CBackEdit.h"

// Makes a dictation row's in-place editor a CBackEdit and tells the list when an edit begins and
// when its text is kept. Enter keeps the text and leaves the row open for typing. A row whose text
// is too long for the editor gets none, so it is never cut. While a dictation is being checked, a row is two
// lines: what the learner typed (where the editor opens), and under it the check, drawn from the row's
// markup.
class RowEditDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    struct Handlers {
        std::function<void(int row)> begun; // an editor opened on row
        std::function<void(int row, const QString& text, bool changed)>
            committed;                                   // the edit was kept; changed: the text differs
        std::function<void()> stepBack;                  // Backspace at the start
        std::function<void(int row, bool down)> moveRow; // Up or Down in row's editor
    };

    RowEditDelegate(Handlers handlers, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    /// Rows of two lines, the second one the check (kMarkupRole), from now on.
    void SetCheckLines(bool on) { m_checkLines = on; }
    bool CheckLines() const { return m_checkLines; }
    /// The item role holding a row's check as rich text.
    static constexpr int kMarkupRole = Qt::UserRole + 1;

    /// The editor open now, if any.
    CBackEdit* Editor() const { return m_editor; }
    /// The row the open editor edits.
    int EditorRow() const { return m_row; }
    void ForgetEditor() { m_editor = nullptr; }

private:
    Handlers m_handlers;
    mutable QPointer<CBackEdit> m_editor;
    mutable int m_row = -1;
    bool m_checkLines = false;
};
