#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "marks/core/MarksFile.h"
#include "tests/cli/CliRun.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestFiles.h"

using echoloop::cli::test::CliRun;
using echoloop::cli::test::Fixture;
using echoloop::cli::test::RunCli;
using echoloop::test::ReadBytes;
using echoloop::test::WriteBytes;

namespace {

// tests/fixtures/align (scripts/make-align-fixtures): lesson, five English sentences, and
// lesson-zh, three Mandarin ones, each by a voice the alignment does not speak with, after a tone,
// over noise, one broken by a long hesitation.
struct TrueBounds {
    int startMs;
    int endMs;
};

std::vector<TrueBounds> LessonBounds(const QString& lesson = QStringLiteral("lesson")) {
    std::vector<TrueBounds> bounds;
    const QStringList lines =
        QString::fromUtf8(ReadBytes(Fixture(qPrintable("align/" + lesson + "-bounds.txt"))))
            .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(u' ');
        bounds.push_back({fields.value(0).toInt(), fields.value(1).toInt()});
    }
    return bounds;
}

class AlignCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        echoloop::test::EnsureQtApp();
        ASSERT_TRUE(m_dir.isValid());
        UseLesson(QStringLiteral("lesson"));
        ASSERT_EQ(m_text.size(), 5);
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Copies a lesson of the fixtures in as lesson.flac, its sentences to m_text.
    void UseLesson(const QString& lesson) {
        QFile::remove(Path("lesson.lrc"));
        ASSERT_TRUE(
            WriteBytes(Path("lesson.flac"), ReadBytes(Fixture(qPrintable("align/" + lesson + ".flac")))));
        m_text = QString::fromUtf8(ReadBytes(Fixture(qPrintable("align/" + lesson + ".txt"))))
                     .split(u'\n', Qt::SkipEmptyParts);
    }
    CliRun Align(const QStringList& sentences, const QStringList& options = {}) {
        EXPECT_TRUE(WriteBytes(Path("lesson.txt"), sentences.join(u'\n').toUtf8()));
        return RunCli(QStringList{"align", Path("lesson.flac"), Path("lesson.txt")} + options);
    }
    QString MarksText() const { return echoloop::marks::DecodeMarksBytes(ReadBytes(Path("lesson.lrc"))); }

    QTemporaryDir m_dir;
    QStringList m_text;
};

struct PrintedSentence {
    int startMs = 0;
    int endMs = 0;
    double confidence = 0.0;
    QString text;
};

PrintedSentence Parse(const QString& line) {
    const QStringList fields = line.split(u' ');
    return {fields.value(0).toInt(), fields.value(1).toInt(), fields.value(2).toDouble(),
            fields.mid(3).join(u' ')};
}

} // namespace

TEST_F(AlignCommandTest, PutsEachBoundaryInThePauseBetweenTheSentences) {
    for (const QString lesson : {QStringLiteral("lesson"), QStringLiteral("lesson-zh")}) {
        UseLesson(lesson);
        const std::vector<TrueBounds> truth = LessonBounds(lesson);
        ASSERT_EQ(truth.size(), size_t(m_text.size()));
        const CliRun run = Align(m_text);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
        ASSERT_EQ(run.lines.size(), m_text.size());
        for (size_t i = 0; i < truth.size(); ++i) {
            const PrintedSentence printed = Parse(run.lines[qsizetype(i)]);
            EXPECT_EQ(printed.text, m_text[qsizetype(i)]);
            EXPECT_GT(printed.confidence, 0.2) << lesson.toStdString() << " " << i;
            EXPECT_LT(printed.confidence, 1.0) << lesson.toStdString() << " " << i;
            // The start lies in the quiet before the sentence: after the sentence before it ends (or
            // within 250 ms before the first), and at most at the sentence's own start.
            const int quietFrom = i > 0 ? truth[i - 1].endMs : truth[i].startMs - 250;
            EXPECT_GE(printed.startMs, quietFrom) << lesson.toStdString() << " " << i;
            EXPECT_LE(printed.startMs, truth[i].startMs) << lesson.toStdString() << " " << i;
            EXPECT_GE(printed.endMs, truth[i].endMs) << lesson.toStdString() << " " << i;
            EXPECT_LE(printed.endMs, i + 1 < truth.size() ? truth[i + 1].startMs : truth[i].endMs + 250)
                << lesson.toStdString() << " " << i;
        }
        // The marks file holds a mark at each start with the sentence, and one where the last ends.
        const QStringList marks = MarksText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(marks.size(), m_text.size() + 2) << MarksText().toStdString();
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            EXPECT_TRUE(marks[i + 1].endsWith("]" + m_text[i])) << marks[i + 1].toStdString();
        }
        EXPECT_TRUE(marks.last().endsWith(u']')) << marks.last().toStdString();
    }
}

TEST_F(AlignCommandTest, SaysWhichSentencesTheRecordingLacksAndLeavesThemOut) {
    const QString missing = QStringLiteral("My grandmother grows tomatoes in her garden every summer.");
    struct Case {
        qsizetype at;
        const char* told;
    };
    const Case cases[] = {{2, "sentence 3 does not seem"}, {5, "sentence 6 does not seem"}};
    for (const Case& c : cases) {
        QStringList text = m_text;
        text.insert(c.at, missing);
        const CliRun run = Align(text, {"--force"});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.told))) << run.errors.toStdString();
        EXPECT_EQ(run.errors.count(u'\n'), 1) << run.errors.toStdString();
        EXPECT_FALSE(MarksText().contains(missing));
        EXPECT_TRUE(MarksText().contains(m_text[1]));
        // The sentence before the missing one keeps its true end: the pause after it.
        const PrintedSentence before = Parse(run.lines[c.at - 1]);
        const std::vector<TrueBounds> truth = LessonBounds();
        EXPECT_GE(before.endMs, truth[size_t(c.at - 1)].endMs) << c.at;
    }
}

TEST_F(AlignCommandTest, KeepsAMarksFileOfTheLearnersUnlessForced) {
    ASSERT_TRUE(WriteBytes(Path("lesson.lrc"), "[00:01.000]mine\r\n"));
    const CliRun run = Align(m_text);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.lines.value(0).contains("--force")) << run.lines.join(u'\n').toStdString();
    EXPECT_EQ(ReadBytes(Path("lesson.lrc")), QByteArray("[00:01.000]mine\r\n"));
    EXPECT_EQ(Align(m_text, {"--force"}).exitCode, 0);
    EXPECT_TRUE(MarksText().contains(m_text[0]));
}
