#include "marks/core/TranscriptFile.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "marks/core/MarksFile.h"
#include "tests/support/TestFiles.h"

namespace echoloop::marks {
namespace {

const QString kText = QStringLiteral("你好。Hello.\r\n");

class TranscriptFileTest : public testing::Test {
protected:
    QString Write(const QByteArray& bytes) {
        const QString path = m_dir.filePath(QStringLiteral("text.txt"));
        EXPECT_TRUE(echoloop::test::WriteBytes(path, bytes));
        return path;
    }
    QTemporaryDir m_dir;
};

// The encodings a learner's editor saves in, read as the marks reader decides.
TEST_F(TranscriptFileTest, ReadsEveryEncodingTheMarksReaderKnows) {
    QStringEncoder gb18030("GB18030");
    const QByteArray encodings[] = {kText.toUtf8(), QByteArray("\xEF\xBB\xBF") + kText.toUtf8(),
                                    EncodeMarksText(kText, true), gb18030.encode(kText)};
    for (const QByteArray& bytes : encodings) {
        const TranscriptText read = ReadTranscriptFile(Write(bytes));
        EXPECT_EQ(read.failure, TranscriptFailure::None);
        EXPECT_EQ(read.text, kText) << bytes.toHex().toStdString();
    }
}

TEST_F(TranscriptFileTest, AReadOnlyTranscriptIsRead) {
    const QString path = Write(kText.toUtf8());
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_EQ(ReadTranscriptFile(path).text, kText);
}

TEST_F(TranscriptFileTest, RefusesWhatIsNoTranscript) {
    EXPECT_EQ(ReadTranscriptFile(m_dir.filePath("missing.txt")).failure, TranscriptFailure::CannotRead);
    EXPECT_EQ(ReadTranscriptFile(m_dir.path()).failure, TranscriptFailure::CannotRead);
    const QString fifo = m_dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ReadTranscriptFile(fifo).failure, TranscriptFailure::CannotRead);
    const TranscriptText big = ReadTranscriptFile(Write(QByteArray(kMaxTranscriptBytes + 1, 'a')));
    EXPECT_EQ(big.failure, TranscriptFailure::TooLarge);
    EXPECT_TRUE(big.text.isEmpty());
}

} // namespace
} // namespace echoloop::marks
