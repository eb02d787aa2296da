/*
 * Pins down how typed text is scored against the sentence it should match. Table rows go through
 * CheckDictation, and Describe flattens each result into one line, so a row can state marks, typed
 * words and extras as plain text next to the percentage. Separate tests look at the mistake count,
 * at the tokens with their shown and folded forms, and at the lesson total, which grows by adding
 * one finished check after another.
 */
#include "subtitles/core/DictationCheck.h"

#include <gtest/gtest.h>

namespace echoloop::subtitles {
namespace {

// A check in one line: a correct word as it stands, "-word" missed, "word>typed" typed wrongly,
// then "+word" for every extra typed word; and the score.
QString Describe(const DictationCheck& check) {
    QStringList parts;
    for (const CheckedToken& token : check.reference) {
        switch (token.mark) {
        case TokenMark::Correct:
            parts << token.shown;
            break;
        case TokenMark::Missed:
            parts << QStringLiteral("-") + token.shown;
            break;
        case TokenMark::Wrong:
            parts << token.shown + QStringLiteral(">") + token.typed;
            break;
        }
    }
    for (const QString& extra : check.extra) {
        parts << QStringLiteral("+") + extra;
    }
    return parts.join(u' ');
}

// The percentage is the correct words over the words of the text plus the extras, rounded down.
// Five of six gives 83; swapped "red green" has one correct word out of two plus one extra, so 33.
struct CheckCase {
    const char* name;
    const char* reference;
    const char* typed;
    const char* expected;
    int percent;
};

// Between two matched words, missed and typed words pair up in order as wrong ones, and what is
// left over is missed or extra. In the swapped row "green" is the match; "red" is missed before it
// and extra after it, so the two are not paired.
const CheckCase kCheckCases[] = {
    {"all correct", "The cat sat on the mat.", "the cat sat on the mat", "The cat sat on the mat", 100},
    {"a missing word", "The cat sat on the mat.", "The cat on the mat.", "The cat -sat on the mat", 83},
    {"an extra word", "I like tea.", "I really like tea", "I like tea +really", 75},
    {"a wrong word", "She has two dogs.", "She has too dogs.", "She has two>too dogs", 75},
    {"swapped words keep the one in place", "red green", "green red", "-red green +red", 33},
    {"case does not count", "Hello World", "HELLO world", "Hello World", 100},
    {"punctuation does not count", "Well, \"yes\" - maybe!", "well yes maybe", "Well yes maybe", 100},
    {"an apostrophe typed or left out", "Don't go.", "dont go", "Don't go", 100},
    {"full-width letters, digits and punctuation", "ABC 123, ok.",
     "\xEF\xBC\xA1\xEF\xBC\xA2\xEF\xBC\xA3 \xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x8C ok\xE3\x80\x82",
     "ABC 123 ok", 100},
    {"Chinese character by character", "我喜欢学习。", "我喜换学习", "我 喜 欢>换 学 习", 80},
    {"Chinese punctuation and spaces do not count", "你好，世界！", "你 好 世界", "你 好 世 界", 100},
    {"a missing Chinese character", "今天天气很好", "今天气很好", "今 天 -天 气 很 好", 83},
    {"mixed Chinese and English", "我用Qt写程序", "我用 qt 写程序", "我 用 Qt 写 程 序", 100},
    {"several wrong words pair up in order", "one two three four", "one too tree four",
     "one two>too three>tree four", 50},
    {"more typed than missed in a gap", "a b", "a x y b", "a b +x +y", 50},
    {"nothing typed: every word missed", "two words", "", "-two -words", 0},
    {"no text: every typed word extra", "", "typed anyway", "+typed +anyway", 0},
    {"both empty", "", "  ", "", 0},
};

TEST(CheckDictation, MarksEachWordOfTheText) {
    for (const CheckCase& c : kCheckCases) {
        const DictationCheck check =
            CheckDictation(QString::fromUtf8(c.reference), QString::fromUtf8(c.typed));
        EXPECT_EQ(Describe(check), QString::fromUtf8(c.expected)) << c.name;
        // Expectations that do not abort let the loop go on to the later rows, and the streamed
        // name tells which row failed.
        EXPECT_EQ(check.Percent(), c.percent) << c.name;
    }
}

TEST(CheckDictation, CountsMistakesAndWhetherAnythingIsScored) {
    // A wrong word counts as one mistake, not as a missed word plus an extra one.
    const DictationCheck check = CheckDictation("the cat sat", "a cat sat down");
    EXPECT_EQ(check.Correct(), 2);
    EXPECT_EQ(check.Mistakes(), 2); // "the" typed as "a", and "down"
    EXPECT_TRUE(check.Scored());
    // With nothing to count the percentage is 0 as well, so Scored is what tells an empty check
    // from a sentence with every word missed.
    EXPECT_FALSE(CheckDictation("", "").Scored());
    // Only a sentence without any mistake scores 100: 199 of 200 is 99.
    QString many;
    for (int i = 0; i < 200; ++i) {
        many += QStringLiteral("w%1 ").arg(i);
    }
    QString typed = many;
    // The blank in the pattern limits the removal to one word: "w7 " does not occur in "w70 " or
    // "w17 ". That leaves 199 of 200, or 99.5 percent.
    typed.replace(QStringLiteral("w7 "), QString());
    EXPECT_EQ(CheckDictation(many, typed).Percent(), 99);
}

TEST(DictationTokens, KeepTheTextAsWrittenAndCompareFolded) {
    // Four tokens: the curly apostrophe stays inside its word, the full-width comma yields none,
    // and the two Chinese characters count one by one.
    const QVector<DictationToken> tokens = DictationTokens(QString::fromUtf8("It\xE2\x80\x99s ＯＫ，汉字"));
    ASSERT_EQ(tokens.size(), 4);
    EXPECT_EQ(tokens[0], (DictationToken{QString::fromUtf8("It\xE2\x80\x99s"), "its"}));
    EXPECT_EQ(tokens[1], (DictationToken{QString::fromUtf8("ＯＫ"), "ok"}));
    EXPECT_EQ(tokens[2].shown, QString::fromUtf8("汉"));
    EXPECT_EQ(tokens[3].shown, QString::fromUtf8("字"));
    // A character beyond the basic plane is one token, not two halves.
    EXPECT_EQ(DictationTokens(QString::fromUtf8("\xF0\xA0\x80\x80好")).size(), 2);
}

TEST(LessonScore, AddsTheCheckedSentences) {
    LessonScore lesson;
    // No words are counted yet, so the percentage has to be 0 without a division by zero.
    EXPECT_EQ(lesson.Percent(), 0);
    lesson.Add(CheckDictation("one two three", "one two three"));
    lesson.Add(CheckDictation("four five", "four"));
    EXPECT_EQ(lesson.checked, 2);
    EXPECT_EQ(lesson.withMistakes, 1);
    EXPECT_EQ(lesson.correctWords, 4);
    EXPECT_EQ(lesson.countedWords, 5);
    // Words are pooled over the sentences: 3 of 3 and 1 of 2 make 4 of 5, or 80. Averaging the two
    // sentence scores would give 75.
    EXPECT_EQ(lesson.Percent(), 80);
}

} // namespace
} // namespace echoloop::subtitles
