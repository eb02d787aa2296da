/*
 * Runs the in-place editing of dictation rows and, while check lines are on, their two-line
 * drawing. createEditor opens a CBackEdit and remembers it with its row, eventFilter turns Enter
 * into a commit that keeps the editor open, and setModelData reports each commit to the handlers.
 * The size hint, the editor's geometry and the painting all depend on m_checkLines and must agree
 * on where the upper line lies.
 */
#include "subtitles/RowEditDelegate.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace {
// The upper line of a two-line row: the typed text and its editor.
QRect TypedLine(const QRect& row) {
    // Halving rounds down, so in a 41 pixel row the typed line gets 20 pixels and paint gives the
    // other 21 to the check.
    return QRect(row.left(), row.top(), row.width(), row.height() / 2);
}
} // namespace

RowEditDelegate::RowEditDelegate(Handlers handlers, QObject* parent)
    : QStyledItemDelegate(parent), m_handlers(std::move(handlers)) {}

QWidget* RowEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    // Returning no editor makes the view leave the row closed, so its long text stays whole.
    if (!CBackEdit::Fits(index.data(Qt::EditRole).toString())) {
        return nullptr;
    }
    CBackEdit::Handlers keys;
    keys.stepBack = m_handlers.stepBack;
    if (m_handlers.moveRow) {
        // The row number is copied when the editor opens, so the handler gets that row even if the
        // current index has moved since.
        keys.moveRow = [this, row = index.row()](bool down) { m_handlers.moveRow(row, down); };
    }
    auto* editor = new CBackEdit(keys, parent);
    editor->setFrame(false);
    // Stored before begun is called, so that a handler asking for Editor() or EditorRow() already
    // gets this edit. Both fields are mutable because createEditor is const.
    m_editor = editor;
    m_row = index.row();
    if (m_handlers.begun) {
        m_handlers.begun(index.row());
    }
    return editor;
}

void RowEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    // Read before the base class writes the editor's text into the model; afterwards the two would
    // compare equal. The handler is called for an unchanged text too, with changed set to false.
    const QString before = index.data(Qt::EditRole).toString();
    QStyledItemDelegate::setModelData(editor, model, index);
    if (auto* edit = qobject_cast<CBackEdit*>(editor); edit && m_handlers.committed) {
        m_handlers.committed(index.row(), edit->text(), edit->text() != before);
    }
}

bool RowEditDelegate::eventFilter(QObject* object, QEvent* event) {
    // Enter keeps what was typed and the learner goes on typing in the row, after its text.
    // Closing the editor instead would give the next keys to the list, which drops them, and the
    // follow would open the row again later with the caret in front of what was typed.
    if (event->type() == QEvent::KeyPress && m_editor && object == m_editor.data()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Committing runs the handlers, which may end the edit and delete the editor; the
            // QPointer then turns null and the caret steps are skipped.
            const QPointer<CBackEdit> editor = m_editor;
            emit commitData(editor);
            if (editor) {
                editor->deselect();
                editor->end(false);
            }
            // The event stops here, because the base filter would commit and close the editor on
            // Enter.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QSize RowEditDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A check row is twice the plain height, say 40 pixels for 20, and wide enough for the longer
    // of the typed text and the markup. The 8 pixels match the 4 that paint leaves free on each
    // side.
    if (m_checkLines) {
        size.setHeight(size.height() * 2);
        QTextDocument markup;
        markup.setDefaultFont(option.font);
        markup.setHtml(index.data(kMarkupRole).toString());
        size.setWidth(std::max(size.width(), int(markup.idealWidth()) + 8));
    }
    return size;
}

void RowEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    if (m_checkLines) {
        editor->setGeometry(TypedLine(editor->geometry()));
    }
}

void RowEditDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    if (!m_checkLines) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString typed = item.text;
    // With the text taken out, the style draws only the row's background, selection and focus; the
    // two lines are then drawn over it.
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const bool selected = item.state & QStyle::State_Selected;
    const QColor ink = item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QRect upper = TypedLine(item.rect).adjusted(4, 0, -4, 0);
    // The view uses the same painter for other rows, so the font, pen, offset and clip set below
    // must be undone by the restore at the end.
    painter->save();
    painter->setFont(item.font);
    painter->setPen(ink);
    painter->drawText(upper, Qt::AlignLeft | Qt::AlignVCenter, typed);

    QTextDocument markup;
    markup.setDefaultFont(item.font);
    markup.setDocumentMargin(0);
    markup.setHtml(index.data(kMarkupRole).toString());
    const QRect lower(upper.left(), upper.bottom() + 1, upper.width(), item.rect.bottom() - upper.bottom());
    // The check is centred in its line. Markup taller than the line would give a negative offset,
    // so it starts at the top instead and the clip cuts the rest.
    painter->translate(lower.left(),
                       lower.top() + std::max(0, (lower.height() - int(markup.size().height())) / 2));
    painter->setClipRect(QRect(0, 0, lower.width(), lower.height()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = item.palette;
    // Markup without a colour of its own takes the palette's text colour, so it stays readable on
    // a selected row; the coloured spans keep theirs.
    context.palette.setColor(QPalette::Text, ink);
    markup.documentLayout()->draw(painter, context);
    painter->restore();
}
