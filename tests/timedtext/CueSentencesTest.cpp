/*
 * Checks how SentencesFromCues turns timed cues into lyric lines, one table row per rule. A row
 * holds cues as start, end and text in milliseconds, and the expected lines as time and text. An
 * expected line without text marks the point where speech stops.
 */
#include "timedtext/core/CueSentences.h"

#include <gtest/gtest.h>

namespace echoloop::timedtext {
namespace {

struct Case {
    const char* name;
    SubtitleCues cues;
    QVector<CLyric> lines;
};

// GoogleTest finds this by argument lookup and shows the row's name in a failure instead of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CueSentences : public ::testing::TestWithParam<Case> {};

TEST_P(CueSentences, MarkEachCueAndTheEndOfSpeechBeforeALongPause) {
    const QVector<CLyric> lines = SentencesFromCues(GetParam().cues);
    // A fatal check, because the loop indexes both lists by the same i.
    ASSERT_EQ(lines.size(), GetParam().lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].m_time, GetParam().lines[i].m_time) << "line " << i;
        EXPECT_EQ(lines[i].m_text, GetParam().lines[i].m_text) << "line " << i;
    }
}

// A pause gets a mark when it exceeds 1000 ms, counted from the latest end so far: 2000 to 3000
// gets none, 2000 to 3001 gets one at 2000. With "Long" ending at 5000, the cue at 5500 follows a
// pause of 500, although the cue in between ended at 2500. A start before zero moves to 0 if the
// cue ends after it, so -500 to 800 survives and -3000 to -1000 doesn't. A start of 2 to the 40th
// is beyond 32 bits and drops.
INSTANTIATE_TEST_SUITE_P(
    Cases, CueSentences,
    ::testing::Values(
        Case{"close_cues_then_the_end",
             {{1000, 2000, "A"}, {2500, 3000, "B"}},
             {{1000, "A"}, {2500, "B"}, {3000, ""}}},
        Case{"a_pause_of_exactly_a_second_gets_no_mark",
             {{1000, 2000, "A"}, {3000, 4000, "B"}},
             {{1000, "A"}, {3000, "B"}, {4000, ""}}},
        Case{"a_longer_pause_gets_an_untexted_stretch",
             {{1000, 2000, "A"}, {3001, 4000, "B"}},
             {{1000, "A"}, {2000, ""}, {3001, "B"}, {4000, ""}}},
        Case{"out_of_order",
             {{5000, 6000, "C"}, {1000, 2000, "A"}, {2100, 3000, "B"}},
             {{1000, "A"}, {2100, "B"}, {3000, ""}, {5000, "C"}, {6000, ""}}},
        Case{"a_cue_inside_another_keeps_the_longer_end",
             {{1000, 5000, "Long"}, {2000, 2500, "[door]"}, {5500, 6000, "Next"}},
             {{1000, "Long"}, {2000, "[door]"}, {5500, "Next"}, {6000, ""}}},
        Case{"overlapping_lines_with_a_pause_after_the_later_end",
             {{1000, 3000, "A"}, {2000, 4000, "B"}, {6000, 7000, "C"}},
             {{1000, "A"}, {2000, "B"}, {4000, ""}, {6000, "C"}, {7000, ""}}},
        Case{"cues_starting_together_join_and_duplicates_go",
             {{1000, 2000, "Top"}, {1000, 2500, "Bottom"}, {1000, 2000, "Top"}, {3000, 3500, "X"}},
             {{1000, "Top Bottom"}, {3000, "X"}, {3500, ""}}},
        Case{"empty_texts_and_impossible_times_drop",
             {{-500, 800, "Early"},
              {1000, 2000, "  "},
              {-3000, -1000, "Gone"},
              {int64_t{1} << 40, (int64_t{1} << 40) + 1, "Late"}},
             {{0, "Early"}, {800, ""}}},
        Case{"no_end_time_means_no_end_mark",
             {{1000, 1000, "A"}, {5000, 5000, "B"}},
             {{1000, "A"}, {5000, "B"}}},
        Case{"nothing", {}, {}}));

} // namespace
} // namespace echoloop::timedtext
