/*
 * Fills a one-column tree with a header row and the sentence rows, and runs the in-place editing
 * of them. Events from the delegate and the view are passed to the owner's handlers, each tested
 * first, so a handler may be left unset. A click or an arrow key only reports rowActivated; it is
 * OpenEditor that opens an editor. EndEdit comes before the rows or the mode change, so typed text
 * reaches its item first. After SetCheckMode the owner calls SetRows and then SetRowCheck, since
 * new items carry no check.
 */
#include "subtitles/CDictationList.h"

#include <QCoreApplication>
#include <QHeaderView>

#include "subtitles/CBackEdit.h"
#include "subtitles/RowEditDelegate.h"
#include "subtitles/core/SubtitleFollow.h"

CDictationList::CDictationList(Handlers handlers, QWidget* parent)
    : QTreeWidget(parent), m_handlers(std::move(handlers)) {
    setObjectName(QStringLiteral("dictationList"));
    setAccessibleName(QCoreApplication::translate("CDictationList", "听写本"));
    setColumnCount(1);
    setHeaderLabels({QStringLiteral("LRC")});
    headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    header()->setStretchLastSection(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows open their editor when clicked or when the player reaches them, never by a key alone.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's entered signal, which feeds rowHot, needs mouse tracking to arrive while no
    // button is pressed.
    setMouseTracking(true);

    RowEditDelegate::Handlers rowHandlers;
    rowHandlers.begun = [this](int row) {
        if (m_handlers.editBegun) {
            m_handlers.editBegun(row);
        }
    };
    rowHandlers.committed = [this](int row, const QString& text, bool changed) {
        resizeColumnToContents(0);
        if (m_handlers.editCommitted) {
            m_handlers.editCommitted(row, text, changed);
        }
    };
    rowHandlers.stepBack = [this] {
        if (m_handlers.stepBack) {
            m_handlers.stepBack();
        }
    };
    rowHandlers.moveRow = [this](int row, bool down) {
        // RowAfterArrow may return no target, and then the key does nothing.
        const auto target = echoloop::subtitles::RowAfterArrow(row, down, RowCount());
        if (target && m_handlers.rowActivated) {
            m_handlers.rowActivated(*target);
        }
    };
    m_delegate = new RowEditDelegate(rowHandlers, this);
    setItemDelegate(m_delegate);
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        // Only the closing of the current editor counts. It is forgotten before editEnded runs, so
        // a handler that asks for Editor() no longer gets the closed one.
        if (editor != m_delegate->Editor()) {
            return;
        }
        m_delegate->ForgetEditor();
        if (m_handlers.editEnded) {
            m_handlers.editEnded();
        }
    });
    connect(this, &QAbstractItemView::entered, this, [this](const QModelIndex& index) {
        if (index.isValid() && m_handlers.rowHot) {
            m_handlers.rowHot(index.row());
        }
    });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        if (m_handlers.contextMenu) {
            // A scroll area gives this point in its viewport's coordinates, so the viewport does
            // the mapping.
            m_handlers.contextMenu(viewport()->mapToGlobal(point));
        }
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && m_handlers.rowActivated) {
            m_handlers.rowActivated(index.row());
        }
    });
}

void CDictationList::SetRows(const QString& header, const QVector<CLyric>& lines) {
    QStringList texts;
    texts.reserve(lines.size());
    for (const CLyric& line : lines) {
        texts.append(line.m_text);
    }
    SetRows(header, texts);
}

void CDictationList::SetRows(const QString& header, const QStringList& texts) {
    // The commit must come before clear() deletes the items, or the open edit would have no row to
    // go to.
    EndEdit();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(texts.size() + 1);
    const auto makeRow = [](const QString& text, bool editable) {
        auto* row = new QTreeWidgetItem(QStringList{text});
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                      (editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
        return row;
    };
    // While checking, the header is only a heading: nothing typed there would be kept.
    rows.append(makeRow(header, !CheckMode()));
    for (const QString& text : texts) {
        rows.append(makeRow(text, true));
    }
    clear();
    addTopLevelItems(rows);
    resizeColumnToContents(0);
}

void CDictationList::SetCheckMode(bool on) {
    EndEdit();
    // Existing rows keep the flags they were made with. Whether the header can be edited is
    // decided in SetRows, which is why the rows must be refilled after a change of mode.
    m_delegate->SetCheckLines(on);
    // The rows change height: the view must measure them again.
    setUniformRowHeights(false);
    setUniformRowHeights(true);
}

bool CDictationList::CheckMode() const {
    return m_delegate->CheckLines();
}

void CDictationList::SetRowCheck(int row, const RowCheck& check) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) {
        return;
    }
    // The delegate's own role holds the markup, while screen readers and the tooltip get the plain
    // words.
    item->setData(0, RowEditDelegate::kMarkupRole, check.markup);
    item->setData(0, Qt::AccessibleDescriptionRole, check.spoken);
    item->setToolTip(0, check.spoken);
}

QString CDictationList::RowCheckSpoken(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->data(0, Qt::AccessibleDescriptionRole).toString() : QString();
}

QString CDictationList::RowText(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(0) : QString();
}

bool CDictationList::OpenEditor(int row, bool caretAtEnd) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) {
        return false;
    }
    // An editor on another row is committed and closed first; one already open on this row stays.
    if (Editor() && m_delegate->EditorRow() != row) {
        EndEdit();
    }
    setFocus(Qt::OtherFocusReason);
    setCurrentItem(item);
    // By now the row is current and the list has the focus, so a row that is too long is still
    // selected and shown although the result is false.
    if (!CBackEdit::Fits(item->text(0))) {
        scrollToItem(item);
        if (m_handlers.rowTooLong) {
            m_handlers.rowTooLong();
        }
        return false;
    }
    editItem(item, 0);
    CBackEdit* editor = Editor();
    // A row without the editable flag, such as the header in check mode, gets no editor.
    if (!editor) {
        return false;
    }
    // Qt selects the whole text when it opens a line editor; left so, the first key typed would
    // replace the sentence.
    editor->deselect();
    editor->setCursorPosition(caretAtEnd ? int(editor->text().size()) : 0);
    editor->setFocus(Qt::OtherFocusReason);
    scrollToItem(item);
    return true;
}

void CDictationList::EndEdit() {
    if (CBackEdit* editor = Editor()) {
        // The order matters: commitData makes the view store the text, and closeEditor then
        // discards the editor and triggers the handler connected in the constructor. NoHint keeps
        // the view from opening a neighbouring row.
        emit m_delegate->commitData(editor);
        emit m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

CBackEdit* CDictationList::Editor() const {
    return m_delegate->Editor();
}

void CDictationList::TakeFocus() {
    if (CBackEdit* editor = Editor()) {
        editor->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

void CDictationList::ApplyStyle(const QFont& font, const QColor& text, const QColor& background) {
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::AlternateBase, background);
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
    // The new font changes the width of the texts, so the column is measured again.
    resizeColumnToContents(0);
    viewport()->update();
}
