#pragma once

#include <functional>

#include <QTreeWidget>
#include <QVector>

#include "subtitles/core/CLyric.h"

class CBackEdit;
class RowEditDelegate;

// The dictation list: one column headed "LRC", row 0 the marks file's header, row r the text of
// sentence r. A click plays a row's sentence and opens its in-place editor; what the learner
// types becomes the sentence's text when the edit ends (Enter, or the focus leaving).
class CDictationList : public QTreeWidget {
    Q_OBJECT

public:
    /// What the list reports to its owner, by row number.
    struct Handlers {
        std::function<void(int row)> editBegun;
        std::function<void(int row, const QString& text, bool changed)> editCommitted;
        std::function<void()> editEnded; // after every edit, kept or cancelled
        std::function<void(int row)> rowHot;
        std::function<void(int row)> rowActivated;             // clicked, or reached with Up or Down
        std::function<void()> rowTooLong;                      // a row too long for the editor was not opened
        std::function<void()> stepBack;                        // Backspace at the start of a row
        std::function<void(const QPoint& global)> contextMenu; // the menu asked for at a point
    };

    /// A row's check while a dictation is checked.
    struct RowCheck {
        QString markup; // rich text: the score and the sentence with its mistakes marked
        QString spoken; // the same in words, for screen readers and the tooltip
    };

    explicit CDictationList(Handlers handlers, QWidget* parent = nullptr);

    /// Row 0 := header, row i + 1 := the text of line i. Any open edit is ended first, its text
    /// kept. GUI thread.
    void SetRows(const QString& header, const QVector<CLyric>& lines);
    /// The same with the rows' own texts (what the learner typed while checking).
    void SetRows(const QString& header, const QStringList& texts);
    int RowCount() const { return topLevelItemCount(); }
    /// Two-line rows with each row's check under its text, and a header row that is not edited.
    /// Refill the rows afterwards.
    void SetCheckMode(bool on);
    bool CheckMode() const;
    /// Shows check under row's text; an empty check clears it.
    void SetRowCheck(int row, const RowCheck& check);
    /// Widens the column to the widest row, checks included.
    void FitColumn() { resizeColumnToContents(0); }
    /// The check shown on row, in words.
    QString RowCheckSpoken(int row) const;
    QString RowText(int row) const;

    /// Focuses the list and opens row's editor with the caret at the end or at the start of its
    /// text, nothing selected; false when there is no such row, or its text is too long to edit
    /// (said through rowTooLong; the row keeps its text).
    bool OpenEditor(int row, bool caretAtEnd);
    /// Ends an open edit as Enter does, keeping its text.
    void EndEdit();
    /// The editor open now, or null.
    CBackEdit* Editor() const;
    /// Gives the keyboard focus to the open editor, else to the list.
    void TakeFocus();

    void ApplyStyle(const QFont& font, const QColor& text, const QColor& background);

private:
    Handlers m_handlers;
    RowEditDelegate* m_delegate = nullptr;
};
