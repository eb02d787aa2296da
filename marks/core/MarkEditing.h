#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>
#include <QVector>

#include "engine/IRegions.h"
#include "subtitles/core/CLyric.h"

namespace echoloop::marks {

/// The view's mark list and the two companions that move with it.
struct MarkListRef {
    uint32_t* marks; ///< kMaxMarks entries, frames, ascending
    int& markCount;
    QVector<int>& regionIds; ///< engine region number of sentence k at index k − 1
    QVector<CLyric>& lyrics; ///< line i belongs to mark i
};

/// One change to the dictation list's rows. The glue applies the changes in order, and only
/// while the list exists.
struct RowChange {
    enum class Kind {
        Clear,    ///< delete every row
        Insert,   ///< insert a row holding text at row
        Remove,   ///< delete row; nothing when there is no such row
        JoinNext, ///< when row + 1 exists: row's text := text, then delete row + 1
    };
    Kind kind = Kind::Insert;
    int row = 0;
    QString text;

    bool operator==(const RowChange&) const = default;
};

/// What an insertion or deletion did, for the glue to finish on the view.
struct MarkEdit {
    enum class Outcome {
        Ignored,   ///< nothing happened
        Full,      ///< the list holds 899 marks: show the "full" message, nothing changed
        DirtyOnly, ///< refused at an existing mark: only the dirty flag is set
        Changed,   ///< marks and companions changed; the dirty flag is set
    };
    Outcome outcome = Outcome::Ignored;
    /// First mark of a file: while the dictation list exists, its header becomes kMarksHeader.
    bool resetHeader = false;
    /// When set: with the selection mode on, SetSelEnd(SelectionEndFor(...)); then
    /// FollowSentenceInList(followArgument).
    bool followUp = false;
    int followArgument = 0;
    QVector<RowChange> rows;
    /// Deleting inside a sentence: the subtitle bar's new text while the bar is shown.
    std::optional<QString> subtitleText;
    /// Deleting inside a sentence: index into regionIds of the dropped region; above 0 a running
    /// speed play takes a fresh copy of the merged sentence.
    int droppedIndex = -1;

    bool setsDirty() const { return outcome == Outcome::DirtyOnly || outcome == Outcome::Changed; }
};

/// What both edits read besides the list.
struct MarkEditContext {
    uint32_t length = 0;     ///< the file's length, frames
    int32_t splitWindow = 0; ///< files not longer than this (frames) are never edited
    std::function<int64_t(int64_t)> samplesToMs;
};

/// Whether an insertion may go ahead: Ignore for a file not longer than the split window, Full
/// at 899 marks (the glue shows its message). Checked before the cursor is read and a speed play
/// stopped. Any thread.
enum class InsertGate { Proceed, Ignore, Full };
InsertGate CheckInsertMark(const MarkEditContext& context, int markCount);

/// The position in the file of a speed play's copy position (frames): copyPosition × speed / 100
/// + sentenceStart, fraction dropped. Any thread.
int64_t SpeedPlayPosition(int64_t copyPosition, int speed, uint32_t sentenceStart);

/// Inserts a mark at p (frames) where d = FindSentence of the cursor: the first mark of a file
/// (marks 1, p, length), before the first or after the last mark, or splitting sentence d. A
/// position equal to a neighbour, or outside sentence d, is refused with DirtyOnly. Adds regions
/// to regions and keeps regionIds and lyrics in step. GUI thread (calls the engine).
MarkEdit InsertMarkAt(MarkListRef list, echoloop::engine::IRegions& regions, const MarkEditContext& context,
                      int64_t p, int d);

/// Deletes the mark at the end of sentence d (merging it with the next one, texts joined with one
/// blank), or with d = 0 the first mark when p lies before it, or the only mark. The glue ends
/// any in-place edit of a dictation row before calling, so the edited text is merged too.
/// GUI thread (calls the engine).
MarkEdit DeleteMarkAt(MarkListRef list, echoloop::engine::IRegions& regions, const MarkEditContext& context,
                      uint32_t p, int d);

/// The selection end for the repeated sentence after an edit: marks[sentence] while that is a
/// valid mark, otherwise the last mark (the sentence then runs past the list), 0 without marks.
uint32_t SelectionEndFor(int sentence, const uint32_t* marks, int markCount);

/// The sentence number to keep after a deletion shortened the list: at most markCount − 1, at
/// least 1.
int ClampedSentence(int sentence, int markCount);

} // namespace echoloop::marks
