/*
 * Feeds short SRT, WebVTT and ASS texts to ReadSrtOrVtt and ReadAss and compares the complete cue
 * lists they return, then checks the helpers for cue text and cue times on single strings. The
 * reader tests are parameterized: a ReaderCase carries the input and the expected cues, and the
 * two suites differ in the reader they call. The expected lists fix order, times in milliseconds
 * and plain text together, so a cue that is dropped, sorted or split fails its case.
 */
#include <gtest/gtest.h>

#include "timedtext/core/AssReader.h"
#include "timedtext/core/CueText.h"
#include "timedtext/core/SrtReader.h"

namespace echoloop::timedtext {

// GoogleTest finds PrintTo by argument-dependent lookup, so a failed comparison shows a cue's
// times and text instead of its raw bytes.
void PrintTo(const SubtitleCue& cue, std::ostream* os) {
    *os << "{" << cue.startMs << ", " << cue.endMs << ", \"" << cue.text.toStdString() << "\"}";
}

namespace {

// The text is UTF-8 and is decoded by the tests, not here. An empty cue list means the reader must
// find nothing in the input.
struct ReaderCase {
    const char* name;
    const char* text;
    SubtitleCues cues;
};

// Only the name is printed, so a failure report is not flooded with the whole subtitle text.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class SrtOrVtt : public ::testing::TestWithParam<ReaderCase> {};

// Both formats enter through one function without a hint, so the reader has to cope with either
// from the text alone.
TEST_P(SrtOrVtt, ReadsTheCuesInTheFilesOrderWithPlainTexts) {
    EXPECT_EQ(ReadSrtOrVtt(QString::fromUtf8(GetParam().text)), GetParam().cues);
}

// Times add up to milliseconds: 01:02:03,004 is 3600000 + 120000 + 3000 + 4 = 3723004, and the
// short fractions ,5 and ,25 mean 500 and 250. The blocks numbered 1, 3, 2 stay in that order,
// because the numbers do not sort the cues. A cue whose text is nothing but tags is kept with an
// empty text, while one with an unreadable time is dropped together with its text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SrtOrVtt,
    ::testing::Values(
        ReaderCase{
            "srt_crlf_markup_out_of_order",
            "\xEF\xBB\xBF"
            "1\r\n00:00:00,300 --> 00:00:01,100\r\n<i>Good</i> <font color=\"#ff0\">morning.</font>\r\n\r\n"
            "3\r\n00:00:02,400 --> 00:00:03,300\r\n{\\an8}See you\r\nsoon.\r\n\r\n"
            "2\r\n01:02:03,004 --> 01:02:04,000\r\nHow are\r\nyou?\r\n",
            {{300, 1100, "Good morning."},
             {2400, 3300, "See you soon."},
             {3723004, 3724000, "How are you?"}}},
        ReaderCase{"srt_without_blank_lines_and_bad_times",
                   "1\n00:00:01,000 --> 00:00:02,000\nOne\n2\n00:00:03,000 --> 00:00:04,000\nTwo\n"
                   "00:00:0x,000 --> 00:00:06,000\nbroken\n\n"
                   "00:00:07,5 --> 00:00:08,25\nShort fractions\n",
                   {{1000, 2000, "One"}, {3000, 4000, "Two"}, {7500, 8250, "Short fractions"}}},
        ReaderCase{
            "vtt_header_notes_ids_settings_voices_timestamps",
            "WEBVTT - a film\nKind: captions\n\nNOTE not a cue\nstill the note\n\nSTYLE\n::cue { color: red "
            "}\n\n"
            "intro\n00:00.300 --> 00:01.100 align:start position:10%\n<v Anna>Good <b>morning</b>.</v>\n\n"
            "00:01.300 --> 00:02.000\n<c.yellow>How are</c>\nyou?\n\n"
            "00:02.400 --> 00:03.300\nSee you <00:02.800>soon &amp; well &lt;3&#33; &#x4F60;\n",
            {{300, 1100, "Good morning."},
             {1300, 2000, "How are you?"},
             {2400, 3300, "See you soon & well <3! 你"}}},
        ReaderCase{"cjk_lines_join_without_a_space",
                   "1\n00:00:01,000 --> 00:00:02,000\n早上好，\n汤姆。\n\n2\n00:00:03,000 --> 00:00:04,000\n"
                   "  A   b  \n\n\n3\n00:00:05,000 --> 00:00:06,000\n<b></b>\n",
                   {{1000, 2000, "早上好，汤姆。"}, {3000, 4000, "A b"}, {5000, 6000, ""}}},
        ReaderCase{"not_subtitles", "just a text file\nwith two lines -- and arrows -> here\n", {}}));

class Ass : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(Ass, ReadsTheDialogueLinesOfTheEventsSection) {
    EXPECT_EQ(ReadAss(QString::fromUtf8(GetParam().text)), GetParam().cues);
}

// The Format line assigns the fields, and a last Text field keeps its commas, as in "soon, Tom.".
// Fractions are decimal: 0:00:02.40 gives 2400 and 0:00:02.5 gives 2500. Drawing commands between
// {\p1} and {\p0} are left out. In the second case the Dialogue line under [Script Info] is no
// event, and the Format of the other one puts the word Text where End belongs.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ass,
    ::testing::Values(
        ReaderCase{
            "v4plus_with_overrides_breaks_and_drawings",
            "[Script Info]\nTitle: x\n\n[V4+ Styles]\nFormat: Name, Fontname\nStyle: Default,Arial\n\n"
            "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
            "Dialogue: 0,0:00:02.40,0:00:03.30,Default,,0,0,0,,See you\\Nsoon, Tom.\n"
            "Comment: 0,0:00:01.00,0:00:01.20,Default,,0,0,0,,not shown\n"
            "Dialogue: 0,0:00:00.30,0:00:01.10,Default,Anna,0,0,0,,{\\pos(192,250)\\b1}Good{\\b0} morning.\n"
            "Dialogue: 0,1:00:01.50,1:00:01.90,Sign,,0,0,0,,{\\p1}m 0 0 l 10 0 10 10{\\p0}[door\\hopens]\n",
            {{2400, 3300, "See you soon, Tom."},
             {300, 1100, "Good morning."},
             {3601500, 3601900, "[door opens]"}}},
        ReaderCase{"ssa_v4_fields_in_another_order_and_no_events_elsewhere",
                   "[Script Info]\nDialogue: 0,0:00:09.00,0:00:09.50,x,,0,0,0,,not an event\n\n"
                   "[events]\r\nFormat: Marked, Text, Start, End\r\n"
                   "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Text\r\n",
                   {}},
        ReaderCase{"format_with_text_last",
                   "[Events]\nFormat: Start, End, Style, Text\n"
                   "Dialogue: 0:00:01.00,0:00:02.5,Default,One, two\\nthree\n"
                   "Dialogue: bad,0:00:02.00,Default,skipped\n",
                   {{1000, 2500, "One, two three"}}}));

// The same string goes through both functions to show where they differ. The SRT side removes tags
// and decodes entities once, so &amp;nbsp; becomes &nbsp; and no further; the ASS side leaves both
// alone but turns \N into a space. Both drop a closed override block and keep an unclosed brace.
TEST(CueText, StripsMarkupButKeepsWhatIsText) {
    struct Case {
        const char* markup;
        const char* srt;
        const char* ass;
    };
    const Case cases[] = {
        {"a < b and c > d", "a < b and c > d", "a < b and c > d"},
        {"<i>x</i>{\\i1}y", "xy", "<i>x</i>y"},
        {"line\\Nnext", "line\\Nnext", "line next"},
        {"&amp;nbsp; &bogus; &#0;", "&nbsp; &bogus; &#0;", "&amp;nbsp; &bogus; &#0;"},
        {"{unclosed", "{unclosed", "{unclosed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainTextOfSrtCue(QString::fromUtf8(c.markup)), QString::fromUtf8(c.srt)) << c.markup;
        EXPECT_EQ(PlainTextOfAssCue(QString::fromUtf8(c.markup)), QString::fromUtf8(c.ass)) << c.markup;
    }
}

// Two fields are minutes and seconds, three add hours, so 1:2 is 62 seconds and 02:03.4 is 123400.
// Hours may have more than two digits. A refused text gives -1, which no accepted time can be: a
// lone number, a sign, a separator without digits or a fourth fraction digit.
TEST(CueTime, ReadsBothClocksAndRefusesTheRest) {
    const std::pair<const char*, int64_t> cases[] = {
        {"00:00:01,000", 1000}, {"01:02:03.456", 3723456},
        {"02:03.4", 123400},    {"100:00:00,000", 360000000},
        {"1:2", 62000},         {"00:01", 1000},
        {"00:00:01,", -1},      {"00:00:01,1234", -1},
        {"-1:00:00", -1},       {"1", -1},
        {"a:b:c", -1},          {"", -1},
    };
    for (const auto& [text, ms] : cases) {
        EXPECT_EQ(ParseCueTime(QString::fromUtf8(text)), ms) << text;
    }
}

} // namespace
} // namespace echoloop::timedtext
