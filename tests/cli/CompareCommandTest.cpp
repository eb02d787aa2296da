#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "tests/cli/CliRun.h"
#include "tests/support/QtApp.h"

namespace {

using echoloop::cli::test::CliRun;
using echoloop::cli::test::Fixture;
using echoloop::cli::test::RunCli;

class CompareCommandTest : public ::testing::Test {
protected:
    void SetUp() override { echoloop::test::EnsureQtApp(); }
};

// The take is the sentence slowed to 80 % after 0.3 s of silence, noise under it: sentence time t
// is said at 300 + t / 0.8 ms.
TEST_F(CompareCommandTest, MapsSentenceMomentsIntoAStretchedCopyAndPrintsTheScores) {
    const int moments[] = {0, 500, 1000, 1500, 2100};
    QStringList args = {"compare", Fixture("takes/sentence.wav"), Fixture("takes/take-stretched.wav")};
    for (int ms : moments) {
        args << "--map" << QString::number(ms);
    }
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 9) << run.lines.join(u'\n').toStdString();
    for (int i = 0; i < 5; ++i) {
        const QStringList words = run.lines[i].split(u' ');
        ASSERT_EQ(words.size(), 3) << run.lines[i].toStdString();
        EXPECT_EQ(words[0], "map");
        EXPECT_EQ(words[1].toInt(), moments[i]);
        EXPECT_NEAR(words[2].toInt(), 300.0 + moments[i] / 0.8, 40.0) << run.lines[i].toStdString();
    }
    const char* names[] = {"completeness", "timing", "intonation", "overall"};
    for (int i = 0; i < 4; ++i) {
        const QStringList words = run.lines[5 + i].split(u' ');
        ASSERT_EQ(words.size(), 3) << run.lines[5 + i].toStdString();
        EXPECT_EQ(words[0], "score");
        EXPECT_EQ(words[1], names[i]);
        // an evenly slowed copy of the same speech scores high on every count
        EXPECT_GE(words[2].toInt(), 80) << run.lines[5 + i].toStdString();
        EXPECT_LE(words[2].toInt(), 100);
    }
}

TEST_F(CompareCommandTest, RefusesWhatItCannotCompare) {
    struct Case {
        const char* name;
        QStringList args;
        const char* error;
    };
    const Case cases[] = {
        {"one file", {"compare", Fixture("takes/sentence.wav")}, "usage:"},
        {"bad moment",
         {"compare", Fixture("takes/sentence.wav"), Fixture("takes/take-half.wav"), "--map", "-5"},
         "--map needs a time"},
        {"missing moment",
         {"compare", Fixture("takes/sentence.wav"), Fixture("takes/take-half.wav"), "--map"},
         "needs a value"},
        {"not audio",
         {"compare", Fixture("takes/sentence.wav"), Fixture("text-renamed.mp3")},
         "compare failed"},
        {"no speech in the take",
         {"compare", Fixture("takes/sentence.wav"), Fixture("music-no-pauses.wav")},
         "no speech found"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_TRUE(run.lines.isEmpty()) << c.name;
        EXPECT_TRUE(run.errors.contains(c.error)) << c.name << ": " << run.errors.toStdString();
    }
}

} // namespace
