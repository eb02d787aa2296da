/*
 * Checks inserting and deleting marks in a recording's mark list, and the helpers that gate an
 * edit, map a speed play position and pick the selection afterwards. The edit tests build a View,
 * hand its parts to the functions through Ref(), and read the results back from the same View and
 * from the returned MarkEdit. Marks and positions are sample numbers; sentence n runs from marks[n
 * - 1] up to marks[n], and sentence 0 means the position lies in none. The scenario table runs its
 * steps on one View, so each step starts from what the previous one left.
 */
#include "marks/core/MarkEditing.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <QString>
#include <QVector>

#include <gtest/gtest.h>

#include "marks/core/MarkList.h"
#include "tests/support/FakeRegions.h"

using echoloop::marks::CheckInsertMark;
using echoloop::marks::ClampedSentence;
using echoloop::marks::DeleteMarkAt;
using echoloop::marks::InsertGate;
using echoloop::marks::InsertMarkAt;
using echoloop::marks::kMaxMarks;
using echoloop::marks::MarkEdit;
using echoloop::marks::MarkEditContext;
using echoloop::marks::MarkListRef;
using echoloop::marks::RowChange;
using echoloop::marks::SelectionEndFor;
using echoloop::marks::SpeedPlayPosition;

namespace {

using echoloop::test::FakeRegions;

constexpr uint32_t kLength = 100000;

// The view's state around the mark list, built as a full rebuild leaves it.
struct View {
    uint32_t marks[kMaxMarks] = {};
    int markCount = 0;
    QVector<int> regionIds;
    QVector<CLyric> lyrics;
    FakeRegions regions;
    // The product is formed in 64 bits before the division and the fraction is dropped: mark 1
    // gives 0 ms and mark 30000 gives 680 ms.
    MarkEditContext context{kLength, 3500, [](int64_t frames) { return frames * 1000 / 44100; }};

    View(const std::vector<uint32_t>& initial, const std::vector<QString>& texts) {
        for (uint32_t m : initial) {
            marks[markCount++] = m;
            lyrics.append(CLyric{static_cast<int32_t>(context.samplesToMs(m)), {}});
        }
        // Stops at the shorter of the two lists: texts beyond the last mark are ignored and lines
        // without a text stay empty. Three texts can thus serve a list with a single mark.
        for (qsizetype i = 0; i < lyrics.size() && i < static_cast<qsizetype>(texts.size()); ++i) {
            lyrics[i].m_text = texts[static_cast<size_t>(i)];
        }
        // Starts at 1 because a region needs two marks: 5000 alone yields none, while 1, 30000,
        // 100000 yields (1, 29999) and (30000, 70000) with the numbers 1 and 2.
        for (int k = 1; k < markCount; ++k) {
            regions.AddRegion(marks[k - 1], marks[k] - marks[k - 1], {}, {}, {});
            regionIds.append(k);
        }
    }
    MarkListRef Ref() { return {marks, markCount, regionIds, lyrics}; }
    std::vector<uint32_t> Marks() const { return {marks, marks + markCount}; }
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const CLyric& l : lyrics) {
            texts.push_back(l.m_text);
        }
        return texts;
    }
};

enum class Op { Insert, Delete };
using Outcome = MarkEdit::Outcome;
using Regions = std::vector<std::pair<uint32_t, uint32_t>>;

struct Step {
    Op op;
    int64_t p;
    // Sentence the caller says the position lies in, 0 for none. It is passed on as given and may
    // disagree with p, as in the refusal step that puts 30001 in sentence 1.
    int d;
    Outcome outcome;
    // From here on the fields hold the complete state expected after the step, also for refused
    // edits, which must leave everything as it was.
    std::vector<uint32_t> marks;
    std::vector<int> regionIds;
    Regions regions; // (start, length) by region number
    std::vector<QString> texts;
};

struct Scenario {
    const char* name;
    std::vector<uint32_t> marks;
    std::vector<QString> texts;
    std::vector<Step> steps;
};

void RunScenario(const Scenario& s) {
    View v(s.marks, s.texts);
    int index = 0;
    for (const Step& step : s.steps) {
        SCOPED_TRACE(std::string(s.name) + ", step " + std::to_string(index++));
        const MarkEdit edit =
            step.op == Op::Insert
                ? InsertMarkAt(v.Ref(), v.regions, v.context, step.p, step.d)
                : DeleteMarkAt(v.Ref(), v.regions, v.context, static_cast<uint32_t>(step.p), step.d);
        EXPECT_EQ(edit.outcome, step.outcome);
        EXPECT_EQ(v.Marks(), step.marks);
        EXPECT_EQ(std::vector<int>(v.regionIds.begin(), v.regionIds.end()), step.regionIds);
        EXPECT_EQ(v.regions.All(), step.regions);
        EXPECT_EQ(v.Texts(), step.texts);
        // Ends this scenario when the line count is off; the caller's loop still goes on to the
        // next one, since a fatal assertion leaves only the function it stands in.
        ASSERT_EQ(v.lyrics.size(), static_cast<qsizetype>(step.texts.size()));
        // Every line made from a mark carries the mark's time.
        for (int i = 0; i < v.markCount && i < v.lyrics.size(); ++i) {
            EXPECT_EQ(v.lyrics[i].m_time, v.context.samplesToMs(v.marks[i])) << "line " << i;
        }
    }
}

const QString e;

// A first insert makes three marks: 1, the position and the end of the file. Deleting inside a
// sentence removes the mark that ends it and joins the next line's text: 40000 in sentence 2 of 1,
// 30000, 60000, 90000 removes 60000, and the sentence then runs from 30000 to 90000. Ahead of the
// first mark, the first mark goes together with its text. A new sentence takes the next free
// region number, wherever it stands in the list.
TEST(MarkEditing, InsertAndDeleteScenarios) {
    // clang-format off
    const Scenario scenarios[] = {
        {"first mark, split sentence 2, merge sentence 1", {}, {}, {
            {Op::Insert, 30000, 0, Outcome::Changed, {1, 30000, kLength}, {1, 2},
             {{1, 29999}, {30000, 70000}}, {e, e, e}},
            {Op::Insert, 60000, 2, Outcome::Changed, {1, 30000, 60000, kLength}, {1, 2, 3},
             {{1, 29999}, {30000, 30000}, {60000, 40000}}, {e, e, e, e}},
            {Op::Delete, 10000, 1, Outcome::Changed, {1, 60000, kLength}, {1, 2},
             {{1, 59999}, {60000, 40000}}, {e, e, e}}}},
        {"texts joined with one blank, empty second text adds nothing", {1, 30000, 60000, 90000},
         {"one", "two", e, e}, {
            {Op::Delete, 40000, 2, Outcome::Changed, {1, 30000, 90000}, {1, 2},
             {{1, 29999}, {30000, 60000}}, {"one", "two", e}},
            {Op::Delete, 90000, 0, Outcome::Ignored, {1, 30000, 90000}, {1, 2},
             {{1, 29999}, {30000, 60000}}, {"one", "two", e}},
            {Op::Delete, 20000, 1, Outcome::Changed, {1, 90000}, {1}, {{1, 89999}}, {"one two", e}}}},
        {"delete in the last sentence, then at the last mark", {1, 30000, 60000, kLength},
         {"a", "b", "c", e}, {
            {Op::Delete, 70000, 3, Outcome::Changed, {1, 30000, 60000}, {1, 2},
             {{1, 29999}, {30000, 30000}}, {"a", "b", "c"}},
            {Op::Delete, 60000, 0, Outcome::Ignored, {1, 30000, 60000}, {1, 2},
             {{1, 29999}, {30000, 30000}}, {"a", "b", "c"}}}},
        {"insert before the first and after the last mark", {5000, 30000, 80000}, {"x", "y", e}, {
            {Op::Insert, 2000, 0, Outcome::Changed, {2000, 5000, 30000, 80000}, {3, 1, 2},
             {{5000, 25000}, {30000, 50000}, {2000, 3000}}, {e, "x", "y", e}},
            {Op::Insert, 90000, 0, Outcome::Changed, {2000, 5000, 30000, 80000, 90000}, {3, 1, 2, 4},
             {{5000, 25000}, {30000, 50000}, {2000, 3000}, {80000, 10000}}, {e, "x", "y", e, e}},
            {Op::Insert, 90000, 0, Outcome::DirtyOnly, {2000, 5000, 30000, 80000, 90000}, {3, 1, 2, 4},
             {{5000, 25000}, {30000, 50000}, {2000, 3000}, {80000, 10000}}, {e, "x", "y", e, e}},
            // Region numbers out of sentence order: merging sentences 1 and 2 keeps region 3
            // (sentence 1's), drops region 1 (sentence 2's) and renumbers the rest. The blank
            // joins even after an empty first text.
            {Op::Delete, 3000, 1, Outcome::Changed, {2000, 30000, 80000, 90000}, {2, 1, 3},
             {{30000, 50000}, {2000, 28000}, {80000, 10000}}, {" x", "y", e, e}}}},
        {"delete before the first mark", {5000, 30000, kLength}, {"lost", "kept", e}, {
            {Op::Delete, 100, 0, Outcome::Changed, {30000, kLength}, {1}, {{30000, 70000}}, {"kept", e}}}},
        {"delete the only mark", {5000}, {"t"}, {
            {Op::Delete, 9000, 0, Outcome::Changed, {}, {}, {}, {}}}},
        {"delete the only sentence", {1, kLength}, {"a", "b"}, {
            {Op::Delete, 500, 1, Outcome::Changed, {1}, {}, {}, {"a b"}}}},
        {"refusals", {1, 30000, kLength}, {"a", "b", e}, {
            {Op::Insert, 99, 0, Outcome::Ignored, {1, 30000, kLength}, {1, 2},
             {{1, 29999}, {30000, 70000}}, {"a", "b", e}},
            {Op::Insert, 30000, 2, Outcome::DirtyOnly, {1, 30000, kLength}, {1, 2},
             {{1, 29999}, {30000, 70000}}, {"a", "b", e}},
            // A speed play mapping past its sentence's end.
            {Op::Insert, 30001, 1, Outcome::DirtyOnly, {1, 30000, kLength}, {1, 2},
             {{1, 29999}, {30000, 70000}}, {"a", "b", e}}}},
        {"first mark at the very end of the file is refused", {}, {}, {
            {Op::Insert, kLength, 0, Outcome::DirtyOnly, {}, {}, {}, {}}}},
    };
    // clang-format on
    for (const Scenario& s : scenarios) {
        RunScenario(s);
    }
}

TEST(MarkEditing, FirstMarkResetsTheDictationList) {
    View v({}, {});
    const MarkEdit edit = InsertMarkAt(v.Ref(), v.regions, v.context, 30000, 0);
    EXPECT_TRUE(edit.resetHeader);
    EXPECT_TRUE(edit.followUp);
    EXPECT_EQ(edit.followArgument, 0);
    // Row 0 holds the header, so the line of marks[i] shows in row i + 1: the marks 1, 30000 and
    // 100000 fill rows 1 to 3 after the list has been cleared.
    const QVector<RowChange> rows{{RowChange::Kind::Clear, 0, {}},
                                  {RowChange::Kind::Insert, 0, "[Echoloop:03.01.00]"},
                                  {RowChange::Kind::Insert, 1, "[00:00.000]"},
                                  {RowChange::Kind::Insert, 2, {}},
                                  {RowChange::Kind::Insert, 3, {}}};
    EXPECT_EQ(edit.rows, rows);
    // The row shows a time tag, the line itself stays empty.
    EXPECT_TRUE(v.lyrics[0].m_text.isEmpty());
}

// With the header in row 0, splitting sentence 2 adds marks[2] and so row 3, a mark after three
// others gets row 4, and one before the first gets row 1. A merge reports the joined text in the
// row of the sentence that stays. Dropping the first mark asks for no follow-up.
TEST(MarkEditing, RowChangesAndFollowUpOfEachCase) {
    struct Case {
        const char* name;
        std::vector<uint32_t> marks;
        Op op;
        int64_t p;
        int d;
        QVector<RowChange> rows;
        bool followUp;
        int followArgument;
    };
    const Case cases[] = {
        {"split", {1, 30000, kLength}, Op::Insert, 50000, 2, {{RowChange::Kind::Insert, 3, {}}}, true, 0},
        {"after last", {1, 30000, 60000}, Op::Insert, 70000, 0, {{RowChange::Kind::Insert, 4, {}}}, true, 0},
        {"before first", {5000, 30000}, Op::Insert, 200, 0, {{RowChange::Kind::Insert, 1, {}}}, true, 0},
        {"merge",
         {1, 30000, kLength},
         Op::Delete,
         40000,
         2,
         {{RowChange::Kind::JoinNext, 2, "s2 s3"}},
         true,
         1},
        {"drop first",
         {5000, 30000, kLength},
         Op::Delete,
         10,
         0,
         {{RowChange::Kind::Remove, 1, {}}},
         false,
         0},
        {"drop only", {5000}, Op::Delete, 10, 0, {{RowChange::Kind::Remove, 1, {}}}, false, 0},
    };
    for (const Case& c : cases) {
        // In the three-mark lists the third text belongs to the end mark's line, which is why
        // merging sentence 2, the last one, yields "s2 s3".
        View v(c.marks, {"s1", "s2", "s3"});
        const MarkEdit edit = c.op == Op::Insert ? InsertMarkAt(v.Ref(), v.regions, v.context, c.p, c.d)
                                                 : DeleteMarkAt(v.Ref(), v.regions, v.context, c.p, c.d);
        EXPECT_EQ(edit.outcome, Outcome::Changed) << c.name;
        EXPECT_TRUE(edit.setsDirty()) << c.name;
        EXPECT_EQ(edit.rows, c.rows) << c.name;
        EXPECT_EQ(edit.followUp, c.followUp) << c.name;
        EXPECT_EQ(edit.followArgument, c.followArgument) << c.name;
    }
}

TEST(MarkEditing, SubtitleAndDroppedRegionAfterMerging) {
    struct Case {
        std::vector<uint32_t> marks;
        int d;
        QString subtitle;
        int dropped;
    };
    // Merging keeps the sentence's own region and drops the one after it, so sentence 1 gives
    // index 1, counted from zero. The last sentence has no successor: sentence 3 loses its own
    // region, index 2, and the subtitle falls back to the text before it.
    const Case cases[] = {
        {{1, 30000, 60000, kLength}, 1, "s1 s2", 1}, // the merged sentence's text
        {{1, 30000, 60000, kLength}, 3, "s2", 2},    // last sentence: the line before it
        {{1, kLength}, 1, "", 0},                    // the only sentence: blank
    };
    for (const Case& c : cases) {
        View v(c.marks, {"s1", "s2", "s3"});
        const MarkEdit edit = DeleteMarkAt(v.Ref(), v.regions, v.context, c.marks[c.d - 1], c.d);
        ASSERT_TRUE(edit.subtitleText.has_value());
        EXPECT_EQ(*edit.subtitleText, c.subtitle) << c.d;
        EXPECT_EQ(edit.droppedIndex, c.dropped) << c.d;
    }
}

TEST(MarkEditing, GatesOnLengthAndFullList) {
    View v({1, 30000, kLength}, {});
    // The length must exceed 3500 for an edit to take place: 3500 itself is ignored for insert and
    // delete alike, and 3501 passes.
    v.context.length = 3500;
    EXPECT_EQ(CheckInsertMark(v.context, 3), InsertGate::Ignore);
    EXPECT_EQ(InsertMarkAt(v.Ref(), v.regions, v.context, 2000, 1).outcome, Outcome::Ignored);
    EXPECT_EQ(DeleteMarkAt(v.Ref(), v.regions, v.context, 2000, 1).outcome, Outcome::Ignored);
    EXPECT_EQ(v.markCount, 3);

    v.context.length = 3501;
    // The count is the one before the insert: 898 may still grow to 899, and 899 is already full,
    // so inserting stops one short of the array's kMaxMarks entries.
    EXPECT_EQ(CheckInsertMark(v.context, 898), InsertGate::Proceed);
    EXPECT_EQ(CheckInsertMark(v.context, 899), InsertGate::Full);

    View full({}, {});
    for (uint32_t i = 0; i < 899; ++i) {
        full.marks[i] = 1 + i * 100;
    }
    full.markCount = 899;
    const MarkEdit edit = InsertMarkAt(full.Ref(), full.regions, full.context, 95000, 0);
    EXPECT_EQ(edit.outcome, Outcome::Full);
    EXPECT_FALSE(edit.setsDirty());
    EXPECT_EQ(full.markCount, 899);
}

TEST(MarkEditing, InsertingBeyondTheLyricsPadsWithEmptyLines) {
    // A list read from a file whose lyric list is one line short of the marks (an end mark added
    // by the reading rule): appending a mark pads the missing line.
    View v({1, 30000, 60000}, {"a", "b", e});
    v.lyrics.removeLast();
    InsertMarkAt(v.Ref(), v.regions, v.context, 70000, 0);
    ASSERT_EQ(v.lyrics.size(), 4);
    EXPECT_EQ(v.lyrics[2], (CLyric{0, {}}));
    EXPECT_EQ(v.lyrics[3].m_time, v.context.samplesToMs(70000));
}

TEST(MarkEditing, SentenceOutsideTheListIsRejectedUntouched) {
    View v({1, 30000, kLength}, {});
    // Three marks bound two sentences, so sentence 3 has no end mark. The exception has to come
    // before the marks are touched, as the comparison below shows.
    EXPECT_THROW(InsertMarkAt(v.Ref(), v.regions, v.context, 50000, 3), std::out_of_range);
    EXPECT_THROW(DeleteMarkAt(v.Ref(), v.regions, v.context, 50000, 3), std::out_of_range);
    EXPECT_EQ(v.Marks(), (std::vector<uint32_t>{1, 30000, kLength}));
}

TEST(MarkEditing, SpeedPlayPosition) {
    // The played offset is scaled by the percentage and added to the start: 800 * 80 / 100 + 50000
    // = 50640.
    EXPECT_EQ(SpeedPlayPosition(800, 80, 50000), 50640);
    EXPECT_EQ(SpeedPlayPosition(999, 80, 0), 799); // fraction dropped
    EXPECT_EQ(SpeedPlayPosition(1000, 140, 7), 1407);
    EXPECT_EQ(SpeedPlayPosition(4'000'000'000, 140, 0), 5'600'000'000); // no 32-bit wrap
}

TEST(MarkEditing, SelectionEndAfterEdits) {
    const uint32_t marks[] = {1, 30000, 60000};
    // Sentence n ends at marks[n], here marks[1]; a number at or above the count falls back to the
    // last mark, and an empty list gives 0.
    EXPECT_EQ(SelectionEndFor(1, marks, 3), 30000u);
    EXPECT_EQ(SelectionEndFor(2, marks, 3), 60000u);
    EXPECT_EQ(SelectionEndFor(3, marks, 3), 60000u); // past the list: the last mark
    EXPECT_EQ(SelectionEndFor(7, marks, 2), 30000u);
    EXPECT_EQ(SelectionEndFor(1, marks, 0), 0u);
    // Sentences run from 1 to the mark count minus one, so 3 with three marks becomes 2. The lower
    // bound wins when the two cross: a single mark would allow at most 0, yet the result is 1.
    EXPECT_EQ(ClampedSentence(3, 3), 2);
    EXPECT_EQ(ClampedSentence(2, 3), 2);
    EXPECT_EQ(ClampedSentence(5, 1), 1);
    EXPECT_EQ(ClampedSentence(0, 5), 1);
}

} // namespace
