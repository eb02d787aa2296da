#include "resume/core/ResumeFileFormat.h"

#include <gtest/gtest.h>

namespace echoloop::resume {
namespace {

ResumeEntry Entry(const QByteArray& path, int sentence = 3) {
    return ResumeEntry{{path, 441044, 1765700000123456789}, {sentence, 80, true, 66150}};
}

TEST(ResumePathEscape, AnyBytesComeBackFromOneLineOfValidText) {
    const struct {
        QByteArray path;
        const char* escaped;
    } cases[] = {
        {"/home/li/课文/lesson 1.mp3", "/home/li/课文/lesson 1.mp3"},
        {"/a\tb\nc\rd", "/a\\tb\\nc\\rd"},
        {"/back\\slash", "/back\\\\slash"},
        {"/gbk-\xD6\xD0\xCE\xC4.mp3", "/gbk-\\xD6\\xD0\\xCE\\xC4.mp3"}, // "中文" in GBK is no UTF-8
        {"/bell\x07\x1B\x7F", "/bell\\x07\\x1B\\x7F"},
        {"/cut-\xE4\xB8", "/cut-\\xE4\\xB8"}, // a sequence cut short
        {"/overlong-\xC0\xAF", "/overlong-\\xC0\\xAF"},
        {"/emoji-\xF0\x9F\x8E\xA7", "/emoji-\xF0\x9F\x8E\xA7"},
        {"/literal\\x41", "/literal\\\\x41"}, // an escape-like name
    };
    for (const auto& c : cases) {
        const QByteArray escaped = EscapePath(c.path);
        EXPECT_EQ(escaped, QByteArray(c.escaped)) << c.escaped;
        EXPECT_TRUE(QByteArrayView(escaped).isValidUtf8()) << c.escaped;
        EXPECT_EQ(escaped.indexOf('\t'), -1);
        EXPECT_EQ(escaped.indexOf('\n'), -1);
        EXPECT_EQ(UnescapePath(escaped), c.path) << c.escaped;
    }
}

TEST(ResumePathEscape, DamagedEscapesAreRefused) {
    for (const char* text :
         {"/a\\", "/a\\q", "/a\\x", "/a\\x4", "/a\\xG1", "/a\\x00", "/raw\ttab", "/raw\x01"}) {
        EXPECT_FALSE(UnescapePath(QByteArray(text)).has_value()) << text;
    }
}

TEST(ResumeFile, WrittenEntriesReadBackInOrder) {
    const std::vector<ResumeEntry> entries = {
        Entry("/home/li/课文/one.mp3", 3),
        Entry("/tmp/odd\tname\n\xFF.wav", 1),
        ResumeEntry{{"/x.ogg", 0, -5}, {900, 140, false, 4294967295u}},
    };
    EXPECT_EQ(ParseResumeFile(FormatResumeFile(entries)), entries);
    EXPECT_TRUE(ParseResumeFile(FormatResumeFile({})).empty());
}

TEST(ResumeFile, DamagedLinesAreSkippedAndTheRestRead) {
    const QByteArray good1 = "/good/one.mp3\t100\t200\t3\t100\t1\t0";
    const QByteArray good2 = "/good/two.mp3\t100\t200\t2\t90\t1\t5";
    const char* bad[] = {
        "",
        "garbage",
        "/a.mp3\t100\t200\t3\t100\t1",                     // a field short
        "/a.mp3\t100\t200\t3\t100\t1\t0\textra",           // a field more
        "a.mp3\t100\t200\t3\t100\t1\t0",                   // a relative path
        "\t100\t200\t3\t100\t1\t0",                        // no path
        "/a.mp3\t-1\t200\t3\t100\t1\t0",                   // a negative size
        "/a.mp3\t1e3\t200\t3\t100\t1\t0",                  // not a plain integer
        "/a.mp3\t 100\t200\t3\t100\t1\t0",                 // a space
        "/a.mp3\t100\t200\t0\t100\t1\t0",                  // sentence 0
        "/a.mp3\t100\t200\t3\t59\t1\t0",                   // a speed below the slowest
        "/a.mp3\t100\t200\t3\t141\t1\t0",                  // above the fastest
        "/a.mp3\t100\t200\t3\t100\t2\t0",                  // repeat is 0 or 1
        "/a.mp3\t100\t200\t3\t100\t1\t4294967296",         // a cursor past 32 bits
        "/a.mp3\t99999999999999999999\t200\t3\t100\t1\t0", // past 64 bits
        "/a.mp3\t100\t200\t3\t100\t1\t0x",                 // trailing bytes
        "/a\\q.mp3\t100\t200\t3\t100\t1\t0",               // an unknown escape
        "/nul\\x00.mp3\t100\t200\t3\t100\t1\t0",           // an escaped NUL
        "\xFF\xFE/junk\x01\t1",                            // binary junk
        "/a.mp3\t\t\t\t\t\t",                              // empty fields
    };
    for (const char* line : bad) {
        const QByteArray bytes = "# comment\n" + good1 + '\n' + QByteArray(line) + '\n' + good2 + '\n';
        const auto entries = ParseResumeFile(bytes);
        ASSERT_EQ(entries.size(), 2u) << line;
        EXPECT_EQ(entries[0].file.path, QByteArray("/good/one.mp3"));
        EXPECT_EQ(entries[1].place.speed, 90);
    }
}

TEST(ResumeFile, OddButReadableFiles) {
    const struct {
        const char* bytes;
        std::size_t entries;
    } cases[] = {
        {"/a.mp3\t1\t2\t3\t100\t0\t7", 1},                                   // no final line end
        {"/a.mp3\t1\t2\t3\t100\t0\t7\r\n/b.mp3\t1\t2\t3\t100\t0\t7\r\n", 2}, // DOS line ends
        {"/a.mp3\t1\t2\t3\t100\t0\t7\n/a.mp3\t9\t9\t1\t100\t0\t0\n", 1},     // a path twice: first wins
        {"\n\n\n", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseResumeFile(QByteArray(c.bytes)).size(), c.entries) << c.bytes;
    }
    const auto twice = ParseResumeFile("/a.mp3\t1\t2\t3\t100\t0\t7\n/a.mp3\t9\t9\t1\t100\t0\t0\n");
    EXPECT_EQ(twice.front().place.sentence, 3);
}

TEST(ResumeFile, ALineLongerThanAnyPathIsSkipped) {
    const QByteArray longLine = '/' + QByteArray(20000, 'a') + "\t1\t2\t3\t100\t0\t7\n";
    EXPECT_TRUE(ParseResumeFile(longLine).empty());
    const QByteArray longest = '/' + QByteArray(4095, 'a') + "\t1\t2\t3\t100\t0\t7\n";
    EXPECT_EQ(ParseResumeFile(longest).size(), 1u);
    // Raw bytes that are no UTF-8 are read as they stand, and written back escaped, four times as
    // long: what was read must still read back.
    const QByteArray raw = '/' + QByteArray(4095, '\xFF') + "\t1\t2\t3\t100\t0\t7\n";
    const auto entries = ParseResumeFile(raw);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(ParseResumeFile(FormatResumeFile(entries)), entries);
    EXPECT_TRUE(ParseResumeFile('/' + QByteArray(4096, '\xFF') + "\t1\t2\t3\t100\t0\t7\n").empty());
}

} // namespace
} // namespace echoloop::resume

namespace echoloop::resume {
namespace {

TEST(ResumeFileScores, TakeScoresReadBackAndLinesWithoutThemStillRead) {
    ResumeEntry scored = Entry("/a.mp3");
    scored.scores = {{2, {81, 64}}, {7, {55, 55}}};
    const auto back = ParseResumeFile(FormatResumeFile({scored, Entry("/b.mp3")}));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], scored);
    EXPECT_EQ(back[1], Entry("/b.mp3"));

    const struct {
        const char* scoresField;                             // after the seven fields of the place
        std::optional<std::map<int, SentenceScores>> scores; // none: the line is skipped as damaged
    } cases[] = {
        {"", std::map<int, SentenceScores>{}}, // a line written before scores were kept
        {"\t3:90:70", std::map<int, SentenceScores>{{3, {90, 70}}}},
        {"\t3:90:70,x", std::nullopt},
        {"\t3:101:70", std::nullopt}, // a score beyond 100
        {"\t3:60:70", std::nullopt},  // the last beats the best: not ours
        {"\t0:60:50", std::nullopt},  // sentences count from 1
    };
    for (const auto& c : cases) {
        const QByteArray line = QByteArray("/c.mp3\t1\t2\t3\t100\t1\t0") + c.scoresField + "\n";
        const auto read = ParseResumeFile(line);
        ASSERT_EQ(read.size(), c.scores ? 1u : 0u) << c.scoresField;
        if (c.scores) {
            EXPECT_EQ(read[0].place.sentence, 3) << c.scoresField;
            EXPECT_EQ(read[0].scores, *c.scores) << c.scoresField;
        }
    }
}

} // namespace
} // namespace echoloop::resume
