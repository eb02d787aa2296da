/*
 * Checks the cutting of running text into sentences for English, Chinese, a mix of both, and text
 * with line breaks. The four suites only supply rows; one shared test body passes the text to
 * CutIntoSentences and compares the resulting list. Whether a mark ends a sentence depends on what
 * stands around it, so many rows put a mark that cuts beside a similar one that does not.
 */
#include "subtitles/core/SentenceCutter.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

using echoloop::subtitles::CutIntoSentences;

namespace {

// The name becomes part of the gtest test name, so it may hold only letters and digits and must be
// unique within its suite.
struct CutCase {
    const char* name;
    const char* text;
    std::vector<const char*> sentences;
};

std::ostream& operator<<(std::ostream& os, const CutCase& c) {
    return os << c.name;
}

// The fixture has no state; it carries the parameter type so that the suites can share one test
// body.
class SentenceCutterTest : public testing::TestWithParam<CutCase> {};

TEST_P(SentenceCutterTest, CutsAtSentenceEnds) {
    const CutCase& c = GetParam();
    QStringList expected;
    for (const char* sentence : c.sentences) {
        expected << QString::fromUtf8(sentence);
    }
    // Comparing whole lists catches a missing cut, an extra cut and a stray blank alike.
    EXPECT_EQ(CutIntoSentences(QString::fromUtf8(c.text)), expected);
}

// A stop does not cut after a title in any case ("MRS."), after an initial, or inside "3.5", yet
// "Neither did I." and "$3." do end. What follows matters too: "Well... I" is cut before the
// capital, while "so... maybe" goes on, and "'Why?' she asked." stays whole because a small letter
// follows the closing quote.
INSTANTIATE_TEST_SUITE_P(
    English, SentenceCutterTest,
    testing::Values(
        CutCase{"StopsQuestionsAndExclamations",
                "Good morning. How are you? I'm fine!",
                {"Good morning.", "How are you?", "I'm fine!"}},
        CutCase{"TitlesAndLatinAbbreviations",
                "Mr. Smith met Dr. Brown, e.g. at school. MRS. Green, i.e. his aunt, came too. "
                "They ate apples, pears etc. and left.",
                {"Mr. Smith met Dr. Brown, e.g. at school.", "MRS. Green, i.e. his aunt, came too.",
                 "They ate apples, pears etc. and left."}},
        CutCase{"InitialsButNotTheWordI",
                "J. K. Rowling lives in the U.S.A. now. Neither did I. We left.",
                {"J. K. Rowling lives in the U.S.A. now.", "Neither did I.", "We left."}},
        CutCase{"DecimalsAndNumbers",
                "It costs 3.5 dollars. Only .5 is left. I paid $3. Then I left.",
                {"It costs 3.5 dollars.", "Only .5 is left.", "I paid $3.", "Then I left."}},
        CutCase{"ClosingQuotesStayWithTheirSentence",
                "He said, \"Stop.\" Then he left. 'Why?' she asked. (It was late.) We slept.",
                {"He said, \"Stop.\"", "Then he left.", "'Why?' she asked.", "(It was late.)", "We slept."}},
        CutCase{"CurlyQuotes",
                "“Go home!” he shouted. ‘Now.’ She went.",
                {"“Go home!” he shouted.", "‘Now.’", "She went."}},
        CutCase{"RunsOfMarks", "Really?! Yes!!! OK.", {"Really?!", "Yes!!!", "OK."}},
        CutCase{"EllipsisTrailsOffUnlessANewSentenceStarts",
                "Well... I think so... maybe. Wait… Who is there...",
                {"Well...", "I think so... maybe.", "Wait…", "Who is there..."}},
        CutCase{"AddressesAndDottedWords",
                "Visit www.example.org today. It is free.",
                {"Visit www.example.org today.", "It is free."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Full-width marks cut without a blank after them, and closing quotes or brackets go with the
// sentence they close. The Chinese ellipsis does not cut here. A line break between two Chinese
// characters vanishes, whereas between English words it becomes a blank.
INSTANTIATE_TEST_SUITE_P(
    Chinese, SentenceCutterTest,
    testing::Values(CutCase{"FullWidthMarks",
                            "你好。你叫什么名字？我叫小明！",
                            {"你好。", "你叫什么名字？", "我叫小明！"}},
                    CutCase{"ClosingQuotesAndBrackets",
                            "他说：“我走了。”她没有回答。「好吗？」（是的。）对。",
                            {"他说：“我走了。”", "她没有回答。", "「好吗？」", "（是的。）", "对。"}},
                    CutCase{"EllipsisInsideASentence", "我不知道……你呢？", {"我不知道……你呢？"}},
                    CutCase{"WrappedLinesJoinWithoutBlanks",
                            "我们今天\n学习第三课。\n请打开书。",
                            {"我们今天学习第三课。", "请打开书。"}},
                    CutCase{"DecimalsInChinese", "价格是3.5元。好的。", {"价格是3.5元。", "好的。"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The small "i" of "iPad" does not hold the sentence together after a full-width question mark,
// unlike a small letter after an English one. An English stop also cuts when a Chinese character
// follows the blank.
INSTANTIATE_TEST_SUITE_P(
    Mixed, SentenceCutterTest,
    testing::Values(
        CutCase{"BothLanguages",
                "Hello! 你好。How are you? 我很好。",
                {"Hello!", "你好。", "How are you?", "我很好。"}},
        CutCase{"EnglishWordInAChineseSentence", "我用iPhone。OK. 再见。", {"我用iPhone。", "OK.", "再见。"}},
        CutCase{"ChineseMarkBeforeASmallLetter", "这是什么？iPad。", {"这是什么？", "iPad。"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A carriage return with its line feed must count as one line end: read as two, "This is\r\n
// another." would seem to hold an empty line and be cut. Two lone carriage returns do make an
// empty line, and so does a line of blanks and tabs. Text of blanks alone gives an empty list, but
// "..." is kept as a sentence.
INSTANTIATE_TEST_SUITE_P(
    Lines, SentenceCutterTest,
    testing::Values(
        CutCase{"SingleLineBreaksAreBlanks",
                "This is one\nsentence.\r\nThis is\r\n  another.",
                {"This is one sentence.", "This is another."}},
        CutCase{"AnEmptyLineEndsASentence",
                "Title without a stop\n\nFirst line.\n   \t\nLast words",
                {"Title without a stop", "First line.", "Last words"}},
        CutCase{"OldMacLineEnds", "One\r\rTwo.", {"One", "Two."}},
        CutCase{"BlanksAreNormalised", "  Too    many \t blanks.   Here  ", {"Too many blanks.", "Here"}},
        CutCase{"NoPunctuationIsOneSentence", "we learn english\nevery day", {"we learn english every day"}},
        CutCase{"EmptyText", "", {}}, CutCase{"OnlyBlankLines", " \n\r\n\t\n", {}},
        CutCase{"OnlyPunctuation", "...", {"..."}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
