/*
 * Applies one insertion or deletion to the mark array and carries it through to the lyric lines,
 * the engine regions and their recorded numbers, then returns a MarkEdit telling the view what to
 * redraw. InsertMarkAt and DeleteMarkAt check the file length first and then choose a helper by d:
 * a positive d splits or merges that sentence, otherwise the edit happens at the ends of the list.
 * Refusals are decided before any of the shared data is touched. Row 0 of the dictation list is
 * the header, so mark i sits in row i + 1.
 */
#include "marks/core/MarkEditing.h"

#include <algorithm>
#include <stdexcept>

#include "marks/core/MarkList.h"

using echoloop::engine::IRegions;

namespace echoloop::marks {
namespace {

// With 898 marks an insertion still goes ahead and fills entry 898 at the highest, so the shift in
// InsertMarkIndex stays inside the 900 entries.
constexpr int kInsertLimit = kMaxMarks - 1;
// Marks closer to the file's start than this would leave a first sentence too short to hear.
constexpr int64_t kMinInsertPosition = 100;
constexpr char16_t kFirstLineTag[] = u"[00:00.000]";

using Outcome = MarkEdit::Outcome;

MarkEdit WithOutcome(Outcome outcome) {
    MarkEdit edit;
    edit.outcome = outcome;
    return edit;
}

CLyric EmptyLine(const MarkEditContext& context, uint32_t mark) {
    return CLyric{static_cast<int32_t>(context.samplesToMs(mark)), QString()};
}

// Inserting beyond the end pads with empty lines at time 0, as a growable array does.
void InsertLine(QVector<CLyric>& lyrics, int index, const CLyric& line) {
    // Lyrics can be shorter than the marks, because MarksFromLyrics may add an end mark without a
    // line; padding keeps line i paired with mark i.
    while (lyrics.size() < index) {
        lyrics.append(CLyric{});
    }
    lyrics.insert(index, line);
}

void InsertMarkIndex(MarkListRef list, int index, uint32_t mark) {
    // The ranges overlap and move up by one, so the copy has to run from the back. The caller must
    // have made sure there is room for one more mark.
    std::copy_backward(list.marks + index, list.marks + list.markCount, list.marks + list.markCount + 1);
    list.marks[index] = mark;
    ++list.markCount;
}

void RemoveMarkIndex(MarkListRef list, int index) {
    std::copy(list.marks + index + 1, list.marks + list.markCount, list.marks + index);
    --list.markCount;
}

// Region numbers above a deleted one move down, as the engine renumbers them.
void DropRegionId(QVector<int>& regionIds, int index, int count) {
    const int deleted = regionIds[index];
    // MergeSentence passes the mark count after its removal, which equals the number of sentences
    // before it: 4 marks become 3, covering the 3 old ids.
    const int limit = std::min<int>(count, static_cast<int>(regionIds.size()));
    for (int i = 0; i < limit; ++i) {
        if (regionIds[i] > deleted) {
            --regionIds[i];
        }
    }
    // Dropping index 0 of {1, 3, 2} first lowers the higher numbers to {1, 2, 1}, then removes the
    // entry, leaving {2, 1}.
    regionIds.removeAt(index);
}

MarkEdit Changed(int followArgument) {
    MarkEdit edit = WithOutcome(Outcome::Changed);
    edit.followUp = true;
    edit.followArgument = followArgument;
    return edit;
}

MarkEdit InsertFirst(MarkListRef list, IRegions& regions, const MarkEditContext& context, uint32_t p) {
    // A mark at the end would leave the second sentence empty.
    if (p >= context.length) {
        return WithOutcome(Outcome::DirtyOnly);
    }
    MarkEdit edit = Changed(0);
    edit.resetHeader = true;
    edit.rows = {{RowChange::Kind::Clear, 0, {}},
                 {RowChange::Kind::Insert, 0, QString::fromUtf16(kMarksHeader)},
                 {RowChange::Kind::Insert, 1, QString::fromUtf16(kFirstLineTag)},
                 {RowChange::Kind::Insert, 2, {}},
                 {RowChange::Kind::Insert, 3, {}}};
    // With length 48000 and p 12000 the marks become 1, 12000, 48000 and the regions (1, 11999)
    // and (12000, 36000). Recording them as numbers 1 and 2 relies on the engine and regionIds
    // holding no regions beforehand.
    list.marks[0] = 1;
    list.lyrics.clear();
    InsertLine(list.lyrics, 0, CLyric{0, {}});
    list.marks[1] = p;
    InsertLine(list.lyrics, 1, EmptyLine(context, p));
    regions.AddRegion(1, p - 1);
    list.regionIds.append(1);
    list.marks[2] = context.length;
    InsertLine(list.lyrics, 2, EmptyLine(context, context.length));
    list.markCount = 3;
    regions.AddRegion(p, context.length - p);
    list.regionIds.append(2);
    return edit;
}

MarkEdit InsertOutside(MarkListRef list, IRegions& regions, const MarkEditContext& context, uint32_t p) {
    const uint32_t first = list.marks[0];
    const uint32_t last = list.marks[list.markCount - 1];
    if (p > last) {
        const int index = list.markCount;
        InsertMarkIndex(list, index, p);
        InsertLine(list.lyrics, index, EmptyLine(context, p));
        MarkEdit edit = Changed(0);
        edit.rows = {{RowChange::Kind::Insert, list.markCount, {}}};
        regions.AddRegion(last, p - last);
        // markCount already includes the new mark, so markCount - 1 is the new number of sentences
        // and the number recorded for the region just added.
        list.regionIds.append(list.markCount - 1);
        return edit;
    }
    if (p < first) {
        InsertMarkIndex(list, 0, p);
        InsertLine(list.lyrics, 0, EmptyLine(context, p));
        MarkEdit edit = Changed(0);
        edit.rows = {{RowChange::Kind::Insert, 1, {}}};
        regions.AddRegion(p, first - p);
        // The new sentence comes first but its region takes the highest number, so {1, 2} becomes
        // {3, 1, 2}. This is why regions are looked up through regionIds and not by sentence
        // number.
        list.regionIds.insert(0, list.markCount - 1);
        return edit;
    }
    // At the last mark, or a cursor the caller placed in no sentence although it lies in one.
    return WithOutcome(Outcome::DirtyOnly);
}

MarkEdit SplitSentence(MarkListRef list, IRegions& regions, const MarkEditContext& context, uint32_t p,
                       int d) {
    if (d >= list.markCount || d > list.regionIds.size()) {
        throw std::out_of_range("sentence outside the mark list");
    }
    // A speed play's copy may map a little past its sentence; only a position strictly inside it
    // keeps the marks ascending.
    if (p <= list.marks[d - 1] || p >= list.marks[d]) {
        return WithOutcome(Outcome::DirtyOnly);
    }
    // From here marks[d] is p and the sentence's old end is marks[d + 1]. Splitting sentence 1 of
    // marks 1, 12000, 48000 at 5000 shortens its region to 4999, adds (5000, 7000) as region 3 and
    // turns the ids into {1, 3, 2}.
    InsertMarkIndex(list, d, p);
    InsertLine(list.lyrics, d, EmptyLine(context, p));
    MarkEdit edit = Changed(0);
    edit.rows = {{RowChange::Kind::Insert, d + 1, {}}};
    regions.SetCurrent(list.regionIds[d - 1]);
    regions.SetCurrentLength(p - list.marks[d - 1]);
    regions.AddRegion(p, list.marks[d + 1] - p);
    list.regionIds.insert(d, list.markCount - 1);
    return edit;
}

MarkEdit DeleteOutside(MarkListRef list, IRegions& regions, uint32_t p) {
    if (list.markCount > 1) {
        // Between or after the marks there is nothing to delete when no sentence was found; the
        // edit goes on just for p before the first mark.
        if (p >= list.marks[list.markCount - 1] || p >= list.marks[0]) {
            return WithOutcome(Outcome::Ignored);
        }
        if (!list.lyrics.isEmpty()) {
            list.lyrics.removeAt(0);
        }
        MarkEdit edit = WithOutcome(Outcome::Changed);
        edit.rows = {{RowChange::Kind::Remove, 1, {}}};
        RemoveMarkIndex(list, 0);
        // The first sentence vanishes with its start mark, so its region goes too.
        if (!list.regionIds.isEmpty()) {
            regions.SetCurrent(list.regionIds[0]);
            regions.DeleteRegion();
            DropRegionId(list.regionIds, 0, static_cast<int>(list.regionIds.size()));
        }
        return edit;
    }
    if (list.markCount == 1) {
        if (!list.lyrics.isEmpty()) {
            list.lyrics.removeAt(0);
        }
        MarkEdit edit = WithOutcome(Outcome::Changed);
        edit.rows = {{RowChange::Kind::Remove, 1, {}}};
        list.markCount = 0;
        // Deleting from the highest number down keeps the numbers still to be visited unchanged.
        for (int n = regions.GetCount(); n >= 1; --n) {
            regions.SetCurrent(n);
            regions.DeleteRegion();
        }
        list.regionIds.clear();
        return edit;
    }
    return WithOutcome(Outcome::Ignored);
}

MarkEdit MergeSentence(MarkListRef list, IRegions& regions, int d) {
    if (d >= list.markCount || d > list.regionIds.size()) {
        throw std::out_of_range("sentence outside the mark list");
    }
    // Removing marks[d], the end of sentence d, makes the next sentence's end the new marks[d],
    // which the region length below relies on.
    RemoveMarkIndex(list, d);

    if (d < list.lyrics.size()) {
        const QString second = list.lyrics[d].m_text;
        if (!second.isEmpty()) {
            list.lyrics[d - 1].m_text += u' ' + second;
        }
        list.lyrics.removeAt(d);
    }
    MarkEdit edit = Changed(1);
    const QString joined = d - 1 < list.lyrics.size() ? list.lyrics[d - 1].m_text : QString();
    edit.rows = {{RowChange::Kind::JoinNext, d, joined}};

    regions.SetCurrent(list.regionIds[d - 1]);
    int dropped = d - 1;
    // When a sentence follows, region d grows over it and the following region is dropped. With
    // marks 1, 12000, 30000, 48000 and d = 1, the first region gets length 29999 and index 1 is
    // dropped. For the last sentence nothing follows, so its own region at d - 1 goes.
    if (d < regions.GetCount() && d < list.regionIds.size()) {
        regions.SetCurrentLength(list.marks[d] - list.marks[d - 1]);
        regions.SetCurrent(list.regionIds[d]);
        dropped = d;
    }
    regions.DeleteRegion();
    DropRegionId(list.regionIds, dropped, list.markCount);

    // With the only sentence gone there is no line before it: the bar goes blank.
    edit.subtitleText =
        (dropped >= 1 && dropped - 1 < list.lyrics.size()) ? list.lyrics[dropped - 1].m_text : QString();
    edit.droppedIndex = dropped;
    return edit;
}

} // namespace

InsertGate CheckInsertMark(const MarkEditContext& context, int markCount) {
    // Widening to signed 64 bits keeps a negative split window from turning into a huge unsigned
    // number in the comparison.
    if (static_cast<int64_t>(context.length) <= context.splitWindow) {
        return InsertGate::Ignore;
    }
    return markCount >= kInsertLimit ? InsertGate::Full : InsertGate::Proceed;
}

int64_t SpeedPlayPosition(int64_t copyPosition, int speed, uint32_t sentenceStart) {
    // Multiplying before dividing keeps the precision: copy position 24000 at speed 80 in a
    // sentence starting at 12000 gives 19200 + 12000 = 31200.
    return copyPosition * speed / 100 + static_cast<int64_t>(sentenceStart);
}

MarkEdit InsertMarkAt(MarkListRef list, IRegions& regions, const MarkEditContext& context, int64_t p, int d) {
    switch (CheckInsertMark(context, list.markCount)) {
    case InsertGate::Ignore:
        return WithOutcome(Outcome::Ignored);
    case InsertGate::Full:
        return WithOutcome(Outcome::Full);
    case InsertGate::Proceed:
        break;
    }
    // Both range checks run on the signed 64-bit value, so a negative p is ignored here and the
    // cast below cannot wrap.
    if (p < kMinInsertPosition) {
        return WithOutcome(Outcome::Ignored);
    }
    // Past the end (a speed play's rounding) there is no audio to mark.
    if (p > static_cast<int64_t>(context.length)) {
        return WithOutcome(Outcome::DirtyOnly);
    }
    const auto position = static_cast<uint32_t>(p);
    if (d > 0) {
        return SplitSentence(list, regions, context, position, d);
    }
    if (list.markCount <= 0) {
        return InsertFirst(list, regions, context, position);
    }
    return InsertOutside(list, regions, context, position);
}

MarkEdit DeleteMarkAt(MarkListRef list, IRegions& regions, const MarkEditContext& context, uint32_t p,
                      int d) {
    if (static_cast<int64_t>(context.length) <= context.splitWindow) {
        return WithOutcome(Outcome::Ignored);
    }
    if (d > 0) {
        return MergeSentence(list, regions, d);
    }
    return DeleteOutside(list, regions, p);
}

uint32_t SelectionEndFor(int sentence, const uint32_t* marks, int markCount) {
    if (markCount <= 0) {
        return 0;
    }
    // Sentence k ends at marks[k], so its number doubles as the index.
    if (sentence >= 0 && sentence < markCount) {
        return marks[sentence];
    }
    return marks[markCount - 1];
}

int ClampedSentence(int sentence, int markCount) {
    // The lower bound is applied last, so 0 or 1 marks still give 1; std::clamp would not allow an
    // upper bound below the lower one.
    return std::max(1, std::min(sentence, markCount - 1));
}

} // namespace echoloop::marks
