// The learner's marks when saving them fails: nothing torn on disk, the marks still unsaved, a word
// to the learner, and another place offered where the recording's folder may not be written.
#include <csignal>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "tests/kit/ViewHarness.h"

using echoloop::test::ViewHarness;

namespace {

constexpr int kSaveMarks = 32844;
constexpr int kOpen = 30016;

const QByteArray kLessonLrc = "[ti:Lesson]\r\n[00:00.00]one\r\n[00:02.50]two\r\n[00:08.000]\r\n";

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteText(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Holds writes of this process to 64 bytes a file, as a nearly full disk would, while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = 64;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

class SaveFailure : public testing::Test {
protected:
    void SetUp() override {
        m_h.Start();
        const QString wav = m_h.MakeWav("lesson.wav", 10);
        WriteText(m_h.Path("lesson.lrc"), kLessonLrc);
        ASSERT_TRUE(m_h.Open(wav));
        // A change long enough that its file cannot fit the 64 bytes of FullDisk.
        m_h.view->m_lyrics[0].m_text = QString(100, u'x');
        m_h.view->m_marksDirty = 1;
    }

    QStringList Entries() const { return QDir(m_h.m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    ViewHarness m_h;
};

TEST_F(SaveFailure, AFullDiskKeepsTheOldFileTellsTheLearnerAndAsksAgainAtExit) {
    const QStringList before = Entries();
    {
        FullDisk full;
        m_h.view->OnCommand(kSaveMarks);
    }
    EXPECT_EQ(ReadBytes(m_h.Path("lesson.lrc")), kLessonLrc);
    EXPECT_EQ(Entries(), before);
    ASSERT_EQ(m_h.prompts.messages.size(), 1);
    EXPECT_TRUE(m_h.prompts.messages[0].contains("断点和字幕没有保存"))
        << m_h.prompts.messages[0].toStdString();
    EXPECT_EQ(m_h.view->m_marksDirty, 1);
    EXPECT_EQ(m_h.sounds.beeps.size(), 1u);

    // Space was freed meanwhile: the question at exit still comes and the save goes through.
    m_h.prompts.yesNoAnswers = {true};
    m_h.Destroy();
    EXPECT_EQ(m_h.prompts.questions, QStringList{"要保存断点和文本吗？"});
    EXPECT_TRUE(ReadBytes(m_h.Path("lesson.lrc")).contains(QByteArray(100, 'x')));
}

TEST_F(SaveFailure, AtExitAFailedSaveAsksAgainUntilTheLearnerSaysNo) {
    FullDisk full;
    m_h.prompts.yesNoAnswers = {true, true, false};
    m_h.Destroy();
    EXPECT_EQ(m_h.prompts.questions.size(), 3);
    EXPECT_EQ(m_h.prompts.messages.size(), 2);
    EXPECT_EQ(ReadBytes(m_h.Path("lesson.lrc")), kLessonLrc);
}

TEST_F(SaveFailure, AFailedSaveBeforeOpeningKeepsTheMarksInsteadOfOpening) {
    FullDisk full;
    m_h.prompts.yesNoAnswers = {true};
    m_h.prompts.fileAnswers = {IPrompts::FileChoice{m_h.Path("lesson.wav"), 1}};
    m_h.view->OnCommand(kOpen);
    EXPECT_EQ(m_h.prompts.fileAnswers.size(), 1u); // the open dialog never came
    EXPECT_EQ(m_h.view->m_marksDirty, 1);
    EXPECT_EQ(m_h.view->m_lyrics[0].m_text, QString(100, u'x'));
}

// The learner is told why and may keep the marks elsewhere; declining keeps them unsaved, and the
// exit does not let them go after a failed save until the learner says No.
TEST_F(SaveFailure, AReadOnlyMarksFileSaysWhyAndOffersAnotherPlace) {
    ASSERT_TRUE(QFile::setPermissions(m_h.Path("lesson.lrc"), QFileDevice::ReadOwner));
    m_h.prompts.yesNoAnswers = {false};
    m_h.view->OnCommand(kSaveMarks);
    ASSERT_EQ(m_h.prompts.questions.size(), 1);
    EXPECT_TRUE(m_h.prompts.questions[0].contains("无法保存在录音旁边"))
        << m_h.prompts.questions[0].toStdString();
    EXPECT_TRUE(m_h.prompts.questions[0].contains("read-only")) << m_h.prompts.questions[0].toStdString();
    EXPECT_EQ(m_h.view->m_marksDirty, 1);
    EXPECT_EQ(ReadBytes(m_h.Path("lesson.lrc")), kLessonLrc);

    // At exit: Yes, the other place is declined once (asked again), then chosen.
    const QString elsewhere = m_h.Path("kept.lrc");
    m_h.prompts.questions.clear();
    m_h.prompts.yesNoAnswers = {true, false, true, true};
    m_h.prompts.fileAnswers = {IPrompts::FileChoice{elsewhere, 1}};
    m_h.Destroy();
    EXPECT_EQ(m_h.prompts.questions.size(), 4);
    EXPECT_EQ(m_h.prompts.questions.back().left(8), m_h.prompts.questions[1].left(8));
    EXPECT_EQ(ReadBytes(m_h.Path("lesson.lrc")), kLessonLrc);
    EXPECT_TRUE(ReadBytes(elsewhere).contains(QByteArray(100, 'x')));
}

TEST_F(SaveFailure, MarksSavedElsewhereCountAsSavedAndTheStatusBarSaysWhere) {
    ASSERT_TRUE(QFile::setPermissions(m_h.Path("lesson.lrc"), QFileDevice::ReadOwner));
    const QString elsewhere = m_h.Path("kept.lrc");
    m_h.prompts.yesNoAnswers = {true};
    m_h.prompts.fileAnswers = {IPrompts::FileChoice{elsewhere, 1}};
    m_h.view->OnCommand(kSaveMarks);
    EXPECT_EQ(m_h.view->m_marksDirty, 0);
    EXPECT_TRUE(ReadBytes(elsewhere).contains(QByteArray(100, 'x')));
    EXPECT_TRUE(m_h.frame.statusMessages.back().contains(elsewhere));
    m_h.prompts.questions.clear();
    m_h.Destroy();
    EXPECT_TRUE(m_h.prompts.questions.isEmpty());
}

// Typed dictation is the learner's work too: a failed save at exit asks until it is written or the
// learner lets it go.
TEST_F(SaveFailure, DictationThatCannotBeSavedAtExitIsAskedAboutUntilSavedOrDeclined) {
    const QString sheet = m_h.Path("lesson.dictation.txt");
    ASSERT_TRUE(QFile::link(m_h.Path("elsewhere.txt"), sheet)); // refused: never written through a link
    m_h.view->m_dictationSheet.SetLine(1, "I would like a ticket");
    m_h.view->m_marksDirty = 0;
    m_h.prompts.yesNoAnswers = {true, false}; // try again, then let it go
    m_h.Destroy();
    ASSERT_EQ(m_h.prompts.questions.size(), 2);
    for (const QString& question : m_h.prompts.questions) {
        EXPECT_TRUE(question.startsWith("听写内容没有保存。")) << question.toStdString();
        EXPECT_TRUE(question.contains("symbolic link")) << question.toStdString();
    }
    EXPECT_FALSE(QFile::exists(m_h.Path("elsewhere.txt")));
}

TEST_F(SaveFailure, AMarksFileThatIsALinkIsNotWrittenThrough) {
    const QString elsewhere = m_h.Path("elsewhere.txt");
    WriteText(elsewhere, "not marks");
    ASSERT_TRUE(QFile::remove(m_h.Path("lesson.lrc")));
    ASSERT_TRUE(QFile::link(elsewhere, m_h.Path("lesson.lrc")));
    m_h.view->OnCommand(kSaveMarks);
    EXPECT_EQ(ReadBytes(elsewhere), "not marks");
    EXPECT_EQ(QFileInfo(m_h.Path("lesson.lrc")).symLinkTarget(), elsewhere);
    ASSERT_EQ(m_h.prompts.messages.size(), 1);
    EXPECT_TRUE(m_h.prompts.messages[0].contains("symbolic link")) << m_h.prompts.messages[0].toStdString();
    EXPECT_EQ(m_h.view->m_marksDirty, 1);
}

TEST_F(SaveFailure, OpeningAFifoIsRefusedWithoutWaitingForAWriter) {
    const QString fifo = m_h.Path("stream.mp3");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    EXPECT_FALSE(m_h.Open(fifo));
    EXPECT_EQ(m_h.prompts.messages, QStringList{"提示：|无法打开该文件，请检查该文件是否存在。"});
    EXPECT_EQ(m_h.view->m_mediaPath, m_h.Path("lesson.wav"));
}

} // namespace
