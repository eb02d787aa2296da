/*
 * Checks how a transcript file becomes text, by writing bytes to a temporary folder and reading
 * them back with ReadTranscriptFile. Two kinds of refusal are kept apart: a file that cannot be
 * read or is too large sets a failure, while bytes that are no text leave the failure at None and
 * the text empty. A caller therefore has to look at both fields.
 */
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
    // Each call writes the same path, so a file must be read before the next call. The check is an
    // EXPECT because gtest's ASSERT macros work only in functions returning void.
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

// Without a byte-order mark UTF-16 shows by its zero bytes; zeros at the end are padding. Bytes that
// are no text (binary data, invalid sequences, control characters) give no text at all.
TEST_F(TranscriptFileTest, ToldByItsBytesAndRefusedWhenTheyAreNoText) {
    const QString chinese = QStringLiteral("一、你好。\n二、再见。\n");
    QStringEncoder le(QStringEncoder::Utf16LE);
    QStringEncoder be(QStringEncoder::Utf16BE);
    QByteArray noise(64 * 1024, '\0');
    uint32_t state = 7;
    for (char& byte : noise) {
        // The fixed seed gives the same noise in every run. The arithmetic wraps at 32 bits, and
        // the top byte is taken because the low bits of such a generator repeat after short
        // periods.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    const std::pair<QByteArray, QString> cases[] = {
        {le.encode(kText), kText},
        {be.encode(kText), kText},
        {QByteArray("\xFE\xFF") + be.encode(kText), kText},
        {le.encode(chinese), chinese},
        {le.encode(kText) + QByteArray(4, '\0'), kText},
        {kText.toUtf8() + QByteArray(3, '\0'), kText},
        {noise, QString()},
        {QByteArray("Hello.\0\0world.\r\n", 16), QString()},
        {QByteArray("\x81\x20\xFF\x80 text"), QString()},
        {QByteArray("Hello.\x1B[1mworld"), QString()},
        {QByteArray("\xFF\xFE\x00\xD8"), QString()}, // a lone surrogate
    };
    for (const auto& [bytes, text] : cases) {
        const TranscriptText read = ReadTranscriptFile(Write(bytes));
        EXPECT_EQ(read.failure, TranscriptFailure::None);
        EXPECT_EQ(read.text, text) << bytes.left(32).toHex().toStdString();
    }
}

TEST_F(TranscriptFileTest, AReadOnlyTranscriptIsRead) {
    const QString path = Write(kText.toUtf8());
    // A reader that opened the file for writing as well would fail here, unless run as root.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_EQ(ReadTranscriptFile(path).text, kText);
}

TEST_F(TranscriptFileTest, RefusesWhatIsNoTranscript) {
    EXPECT_EQ(ReadTranscriptFile(m_dir.filePath("missing.txt")).failure, TranscriptFailure::CannotRead);
    EXPECT_EQ(ReadTranscriptFile(m_dir.path()).failure, TranscriptFailure::CannotRead);
    // Opening a FIFO for reading normally blocks until a writer appears; none comes here, so a
    // reader that simply opened it would hang the test.
    const QString fifo = m_dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ReadTranscriptFile(fifo).failure, TranscriptFailure::CannotRead);
    // One byte over the limit, in plain letters, so only the size can be the reason.
    const TranscriptText big = ReadTranscriptFile(Write(QByteArray(kMaxTranscriptBytes + 1, 'a')));
    EXPECT_EQ(big.failure, TranscriptFailure::TooLarge);
    EXPECT_TRUE(big.text.isEmpty());
}

} // namespace
} // namespace echoloop::marks
