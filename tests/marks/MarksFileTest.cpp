/*
 * Checks the path, the encodings and the disk access of marks files. The encoding tests build byte
 * sequences with the small helpers and compare what the decoder makes of them; the cycle test
 * sends a text through decoding, reading, composing and encoding twice. The disk tests work in a
 * temporary folder and look at its entries as well as at the content, so a save that leaves
 * something behind also fails.
 */
#include "marks/core/MarksFile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "marks/core/MarkList.h"
#include "subtitles/core/LrcCodec.h"
#include "tests/support/TestFiles.h"

namespace echoloop::marks {
namespace {

// Appends byte by byte, so zeros inside the list are kept; a QByteArray built from a plain literal
// without a length would end at the first one.
QByteArray Bytes(std::initializer_list<uint8_t> values) {
    QByteArray bytes;
    for (uint8_t v : values) {
        bytes.append(static_cast<char>(v));
    }
    return bytes;
}

// The two bytes cut off are the byte order mark, FF FE; without them the decoder has to recognise
// UTF-16 from the content.
QByteArray Utf16Le(const QString& text) {
    return EncodeMarksText(text, true).mid(2);
}

QByteArray Gb18030(const QString& text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

const QString kChinese = QStringLiteral("[00:01.000]你好");

// The last dot counts even when it belongs to a folder: unit.3/track becomes unit.lrc, beside the
// folder. Without a dot the suffix is appended.
TEST(MarksPathFor, ReplacesTheLastDotOfTheWholePath) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/lesson.mp3", "/home/u/lesson.lrc"}, {"/home/u/a.b.wav", "/home/u/a.b.lrc"},
        {"/home/u/unit.3/track", "/home/u/unit.lrc"}, {"/home/u/track.", "/home/u/track.lrc"},
        {"/home/u/track", "/home/u/track.lrc"},
    };
    for (const auto& [media, marks] : cases) {
        EXPECT_EQ(MarksPathFor(QString::fromUtf8(media)), QString::fromUtf8(marks)) << media;
    }
}

TEST(DecodeMarksBytes, DetectsTheEncoding) {
    // The text ends at the first zero character, in single bytes as in UTF-16. A lone last byte
    // after a byte order mark counts as the low half of a character: 5B 00 61 reads as "[a".
    const std::pair<QByteArray, QString> cases[] = {
        {EncodeMarksText(kChinese, true), kChinese},
        {Utf16Le(kChinese), kChinese},
        {kChinese.toUtf8(), kChinese},
        {QByteArray("\xEF\xBB\xBF") + kChinese.toUtf8(), kChinese},
        {Gb18030(kChinese), kChinese},
        {QByteArray("[00:01.000]abc\0def", 18), QStringLiteral("[00:01.000]abc")},
        {Utf16Le(QStringLiteral("[a")) + QByteArray(2, '\0') + Utf16Le(QStringLiteral("b")),
         QStringLiteral("[a")},
        {Bytes({0xFF, 0xFE, 0x5B, 0x00, 0x61}), QStringLiteral("[a")},
        {QByteArray(), QString()},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(DecodeMarksBytes(bytes), text) << bytes.toHex().constData();
    }
}

// A zero character ends the text as it always has; the next save would then drop whatever followed,
// so the reader says on which line it stopped. Zeros alone after the text hide nothing.
TEST(DecodeMarksFile, SaysOnWhichLineAZeroStoppedTheReading) {
    const QString three = QStringLiteral("[ti:A]\r\n[00:01.000]你好\r\n[00:02.000]二\r\n");
    const QString first = QStringLiteral("[ti:A]\r\n[00:01.000]你好\r\n[00:02");
    const QByteArray zero(1, '\0');
    struct Case {
        QByteArray bytes;
        QString text;
        int stoppedOnLine;
    };
    const Case cases[] = {
        {three.toUtf8(), three, 0},
        {three.toUtf8() + QByteArray(3, '\0'), three, 0},
        {first.toUtf8() + zero + QByteArray(".000]二\r\n"), first, 3},
        {QByteArray("\0[00:01.000]a", 14), QString(), 1},
        {Gb18030(first) + zero + Gb18030(QStringLiteral("二")), first, 3},
        {EncodeMarksText(three, true) + QByteArray(2, '\0'), three, 0},
        {EncodeMarksText(first, true) + QByteArray(2, '\0') + Utf16Le(QStringLiteral("b")), first, 3},
        {Utf16Le(first) + QByteArray(2, '\0') + Utf16Le(QStringLiteral("b")), first, 3},
        {QByteArray(), QString(), 0},
    };
    for (const Case& c : cases) {
        const MarksText read = DecodeMarksFile(c.bytes);
        EXPECT_EQ(read.text, c.text) << c.bytes.toHex().constData();
        EXPECT_EQ(read.stoppedOnLine, c.stoppedOnLine) << c.bytes.toHex().constData();
        EXPECT_EQ(read.Whole(), c.stoppedOnLine == 0);
    }
}

TEST(DecodeMarksBytes, WithoutByteOrderMarkLooksForTheBracketInTheFirst257Bytes) {
    // 128 characters take 256 bytes, so the bracket's first byte is the 257th and is still found;
    // one more character moves it to the 259th.
    const QString fits = QString(128, u'x') + kChinese;
    EXPECT_EQ(DecodeMarksBytes(Utf16Le(fits)), fits);
    const QString tooLong = QString(129, u'x') + kChinese;
    EXPECT_NE(DecodeMarksBytes(Utf16Le(tooLong)), tooLong);
}

// Whatever the header holds, a file saved in Unicode must open as Unicode again: read as legacy
// bytes it would end at its first zero byte and the next save would write that stub over it.
TEST(DecodeMarksBytes, AByteOrderMarkMeansUnicodeWhateverTheHeader) {
    // None of these has a bracket in the first 257 bytes, so the byte order mark alone has to
    // decide. The first is just a line end; the second puts 404 bytes of text before its bracket.
    const QString texts[] = {
        MarksFileText(QString(), {}),
        QString(200, u'x') + QStringLiteral("\r\n") + kChinese,
        QStringLiteral("no tag at all 没有标签"),
    };
    for (const QString& text : texts) {
        EXPECT_EQ(DecodeMarksBytes(EncodeMarksText(text, true)), text) << text.toStdString();
    }
}

TEST(EncodeMarksText, UnicodeIsBomAndUtf16LittleEndian) {
    EXPECT_EQ(EncodeMarksText(MarksFileText(QString(), {}), true),
              Bytes({0xFF, 0xFE, 0x0D, 0x00, 0x0A, 0x00}));
    EXPECT_EQ(EncodeMarksText(QStringLiteral("你"), true), Bytes({0xFF, 0xFE, 0x60, 0x4F}));
}

// A codec that is unknown or lacks one of the characters gives way to UTF-8. ANSI_X3.4-1968 is the
// C locale's name for ASCII, which holds the plain text but not the Chinese one.
TEST(EncodeMarksText, UsesTheLegacyEncodingOnlyWhenItGivesTheTextBack) {
    const QString ascii = QStringLiteral("[ti:A]\r\n[00:01.000]b\r\n");
    const QString latin = QStringLiteral("[00:01.000]café");
    const std::tuple<const char*, QString, QByteArray> cases[] = {
        {"UTF-8", kChinese, kChinese.toUtf8()},
        {"GB18030", kChinese, Gb18030(kChinese)},
        {"ANSI_X3.4-1968", ascii, ascii.toLatin1()},
        {"ANSI_X3.4-1968", kChinese, kChinese.toUtf8()},
        // Latin-1 bytes would come back as GB18030, so the text is kept in UTF-8.
        {"ISO-8859-1", latin, latin.toUtf8()},
        {"no-such-codec", kChinese, kChinese.toUtf8()},
    };
    for (const auto& [codec, text, bytes] : cases) {
        EXPECT_EQ(EncodeMarksText(text, false, codec), bytes) << codec;
    }
    EXPECT_EQ(DecodeMarksBytes(EncodeMarksText(kChinese, false)), kChinese);
}

TEST(MarksFileCycle, TitleAndHundredthsComeBackNormalisedInBothEncodings) {
    const QString original = QStringLiteral("[ti:第一课]\r\n[00:01.50]Hello 你好\r\n");
    for (bool unicode : {true, false}) {
        // Carried from one cycle to the next, so the second reads what the first wrote. The tag
        // line gains one blank per cycle, while .50 becomes .500 in the first and then stays.
        QByteArray bytes = EncodeMarksText(original, unicode);
        for (int cycle = 1; cycle <= 2; ++cycle) {
            QVector<CLyric> lyrics;
            QString header;
            bool hasLyrics = false;
            ReadLrcText(DecodeMarksBytes(bytes), lyrics, header, hasLyrics);
            bytes = EncodeMarksText(MarksFileText(header, lyrics), unicode);
            EXPECT_EQ(DecodeMarksBytes(bytes), QStringLiteral("[ti:第一课]") + QString(cycle, u' ') +
                                                   QStringLiteral("\r\n[00:01.500]Hello 你好\r\n"))
                << "unicode " << unicode << " cycle " << cycle;
        }
        EXPECT_EQ(bytes.startsWith("\xFF\xFE"), unicode);
    }
}

class MarksFileOnDisk : public testing::Test {
protected:
    QString PathOf(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    static void Put(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The marker text tells a file that can't be opened from an empty one.
    static QByteArray Get(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // show up.
    QStringList Entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

TEST_F(MarksFileOnDisk, WritesNewFilesAndReplacesOldOnes) {
    const QString path = PathOf("a.lrc");
    ASSERT_TRUE(WriteMarksFileAtomically(path, "first").Written());
    EXPECT_EQ(Get(path), "first");
    ASSERT_TRUE(WriteMarksFileAtomically(path, "second, longer").Written());
    EXPECT_EQ(Get(path), "second, longer");
    // Shorter than what it replaces, so a tail of the old content would show.
    ASSERT_TRUE(WriteMarksFileAtomically(path, "3").Written());
    EXPECT_EQ(Get(path), "3");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("a.lrc")});
}

TEST_F(MarksFileOnDisk, RefusesWithoutFolderOrPath) {
    EXPECT_FALSE(WriteMarksFileAtomically(PathOf("missing/a.lrc"), "x").Written());
    EXPECT_FALSE(WriteMarksFileAtomically(QString(), "x").Written());
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.lrc")));
    EXPECT_FALSE(WriteMarksFileAtomically(PathOf("folder.lrc"), "x").Written());
}

TEST_F(MarksFileOnDisk, ReadOnlyFileRefusesTheSaveAndStaysUnchanged) {
    const QString path = PathOf("a.lrc");
    Put(path, "old marks");
    // Replacing a file by rename needs rights on the folder only, so the file's own permissions
    // have to be respected separately for the save to be refused.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_FALSE(WriteMarksFileAtomically(path, "new marks").Written());
    EXPECT_EQ(Get(path), "old marks");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("a.lrc")});
}

TEST_F(MarksFileOnDisk, FailedWriteKeepsThePreviousFile) {
    const QString path = PathOf("a.lrc");
    // A file-size limit makes the write itself fail part way, as a full disk would: a large file
    // fails while it is written, a small one only when its buffer reaches the disk.
    for (const qsizetype size : {qsizetype{100000}, qsizetype{1000}}) {
        Put(path, "old marks");
        // The lambda ends the limit object's life as soon as the save returns, so the checks and
        // the next Put run outside it. Both sizes are far above 64 bytes, while the nine old bytes
        // are already on disk.
        const auto outcome = [&] {
            const test::FileSizeLimit limit(64);
            return WriteMarksFileAtomically(path, QByteArray(size, 'n'));
        }();

        EXPECT_EQ(outcome.failure, engine::AtomicFile::Failure::WriteFailed) << size;
        EXPECT_TRUE(outcome.reason.contains(path)) << outcome.reason.toStdString();
        EXPECT_EQ(Get(path), "old marks") << size;
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("a.lrc")}) << size;
    }
}

TEST_F(MarksFileOnDisk, ReadsOnlyFilesThatCouldBeWritten) {
    const QString path = PathOf("a.lrc");
    // The length 14 counts the zero in the middle. The reader hands over the raw bytes and leaves
    // ending the text at the zero to the decoder.
    Put(path, QByteArray("[00:01.000]x\0y", 14));
    EXPECT_EQ(ReadMarksFile(path), QByteArray("[00:01.000]x\0y", 14));

    EXPECT_EQ(ReadMarksFile(PathOf("missing.lrc")), std::nullopt);
    // Opening a missing file for reading and writing would create it, so looking for marks must
    // not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(PathOf("missing.lrc")));
    EXPECT_EQ(ReadMarksFile(m_dir.path()), std::nullopt);
    EXPECT_EQ(ReadMarksFile(QString()), std::nullopt);
    // A FIFO in the marks file's place would block the open for ever.
    ASSERT_EQ(mkfifo(PathOf("fifo.lrc").toUtf8().constData(), 0644), 0);
    EXPECT_EQ(ReadMarksFile(PathOf("fifo.lrc")), std::nullopt);

    // Readable but no longer writable: edits could not be saved to it, so the reader gives
    // nothing, the same answer as for a missing file.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    EXPECT_EQ(ReadMarksFile(path), std::nullopt);
}

} // namespace
} // namespace echoloop::marks
