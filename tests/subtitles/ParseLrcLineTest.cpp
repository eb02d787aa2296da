/*
 * Checks the reading of a single LRC line with one table of lines and a separate test for the tag
 * limit. ParseLrcLine returns the number of time tags, or a kLrc code for a header line, or 0 for
 * a line that is neither. Times come back in milliseconds through an array, which also carries the
 * value of an offset line, and the text comes back through a string.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "subtitles/core/LrcCodec.h"

namespace {

struct LineCase {
    const char* line;
    int result;
    std::vector<int32_t> times;
    // An empty optional means the text is not compared; an empty string is compared, so the parser
    // must have cleared the text.
    std::optional<const char*> text;
};

// gtest finds this through the namespace of LineCase and prints the failing line with it instead
// of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const LineCase& c) {
    return os << '"' << c.line << '"';
}

class ParseLrcLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ParseLrcLineTest, ReadsTagsAndText) {
    const LineCase& c = GetParam();
    // The starting value differs from each expected text, so a parser that leaves the text alone
    // cannot pass a row that names one.
    QString text = QStringLiteral("untouched");
    std::array<int32_t, kMaxLrcTimes> times{};
    ASSERT_EQ(ParseLrcLine(QString::fromUtf8(c.line), text, times), c.result);
    // Just the listed entries are compared; the returned count already fixes how many tags were
    // read.
    for (size_t i = 0; i < c.times.size(); ++i) {
        EXPECT_EQ(times[i], c.times[i]) << "tag " << i;
    }
    if (c.text) {
        EXPECT_EQ(text, QString::fromUtf8(*c.text));
    }
}

// One or two digits after the point are a decimal fraction, so ".5" and ".50" both add 500, while
// the four digits of ".1234" add 1234 ms to the second and give 2234. A third part is ignored:
// "[01:02:03]" is 62000.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseLrcLineTest,
    testing::Values(LineCase{"[00:00.50][00:01.00]Hello", 2, {500, 1000}, "Hello"},
                    LineCase{"intro [00:02.00]Hi", 1, {2000}, "Hi"}, LineCase{"[00:01.5]A", 1, {1500}, "A"},
                    LineCase{"[00:01.50]A", 1, {1500}, "A"}, LineCase{"[00:01.1234]A", 1, {2234}, "A"},
                    LineCase{"[00:05]A", 1, {5000}, "A"}, LineCase{"[02:03.4]A", 1, {123400}, "A"},
                    LineCase{"[01:02:03]A", 1, {62000}, "A"}, LineCase{"[00:.5]A", 1, {0}, "A"},
                    LineCase{"[00:01.00]see [page 3]", 1, {1000}, "see [page 3]"},
                    // The text is what follows the last tag, so words between two tags are dropped.
                    LineCase{"[00:01.00]at [00:09]", 2, {1000, 9000}, ""},
                    LineCase{"[00:01.00]x [re:y]", kLrcName, {}, "re:y"},
                    LineCase{"[ Ti :Lesson]", kLrcTitle, {}, "[ Ti :Lesson]"},
                    LineCase{"[ti:Lesson 1]  ", kLrcTitle, {}, "[ti:Lesson 1]  "},
                    LineCase{"[ar:Someone]", kLrcArtist, {}, "[ar:Someone]"},
                    LineCase{"[al:Book 2]", kLrcAlbum, {}, "[al:Book 2]"},
                    LineCase{"[by:me]", kLrcBy, {}, "[by:me]"},
                    LineCase{"[Echoloop:03.01.00]", kLrcName, {}, "[Echoloop:03.01.00]"},
                    LineCase{"[re:Tool]", kLrcName, {}, "re:Tool"},
                    LineCase{"[标题:课文]", kLrcName, {}, "标题:课文"},
                    LineCase{"[offset:500]", kLrcOffset, {500}, std::nullopt},
                    LineCase{"[offset: -250]", kLrcOffset, {-250}, std::nullopt},
                    LineCase{"[:12]", 0, {}, std::nullopt}, LineCase{"[note]", 0, {}, std::nullopt},
                    LineCase{"plain text", 0, {}, std::nullopt}, LineCase{"", 0, {}, std::nullopt},
                    LineCase{"]x[00:01]", 0, {}, std::nullopt}, LineCase{"[00:01.00]", 1, {1000}, ""},
                    // Blanks inside a key are dropped before anything looks at it.
                    LineCase{"[0  1:00]A", 1, {60000}, "A"}, LineCase{"[ 0 1 :02]B", 1, {62000}, "B"},
                    LineCase{"[1 a:00]C", kLrcName, {}, "1 a:00"}, LineCase{"[-1:00]D", 1, {-60000}, "D"},
                    // Numbers too large for the times saturate instead of overflowing.
                    LineCase{"[99999999999:00]E", 1, {2147483647}, "E"}));

TEST(ParseLrcLineLimits, KeepsSixteenTagsAndTheTextAfterTheLast) {
    QString line;
    for (int second = 1; second <= 20; ++second) {
        // Padding to two digits gives "[00:01]" up to "[00:20]".
        line += QStringLiteral("[00:%1]").arg(second, 2, 10, QLatin1Char('0'));
    }
    line += QStringLiteral("tail");
    std::array<int32_t, kMaxLrcTimes> times{};
    QString text;
    ASSERT_EQ(ParseLrcLine(line, text, times), kMaxLrcTimes);
    for (int i = 0; i < kMaxLrcTimes; ++i) {
        // Tag i holds second i + 1, so the last one kept is 16000.
        EXPECT_EQ(times[i], (i + 1) * 1000);
    }
    // The four tags that find no room are still passed over as tags; otherwise the text would
    // begin with "[00:17]".
    EXPECT_EQ(text, QStringLiteral("tail"));
}

} // namespace
