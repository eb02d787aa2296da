#include "subtitles/RowEditDelegate.h"

RowEditDelegate::RowEditDelegate(Handlers handlers, QObject* parent)
    : QStyledItemDelegate(parent), m_handlers(std::move(handlers)) {}

QWidget* RowEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    auto* editor = new CBackEdit(m_handlers.stepBack, parent);
    editor->setFrame(false);
    m_editor = editor;
    m_row = index.row();
    if (m_handlers.begun) {
        m_handlers.begun(index.row());
    }
    return editor;
}

void RowEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    const QString before = index.data(Qt::EditRole).toString();
    QStyledItemDelegate::setModelData(editor, model, index);
    if (auto* edit = qobject_cast<CBackEdit*>(editor); edit && m_handlers.committed) {
        m_handlers.committed(index.row(), edit->text(), edit->text() != before);
    }
}
