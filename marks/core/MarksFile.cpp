#include "marks/core/MarksFile.h"

#include <algorithm>
#include <cerrno>

#include <QStringDecoder>
#include <QStringEncoder>

#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/file/FileSystemName.h"

namespace echoloop::marks {

namespace {

constexpr qsizetype kDetectRange = 257;

QByteArray Utf16LeWithBom(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    bytes.reserve(2 + text.size() * 2);
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        bytes.append(static_cast<char>(unit & 0xFF));
        bytes.append(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Zeros after the text (a terminator, padding) hide nothing; anything else after the first zero
// was not read, and the line the text stopped on says where.
void NoteWhereItStopped(MarksText& read, const QByteArray& bytes, qsizetype zero) {
    if (zero >= 0 && zero < bytes.size() &&
        std::any_of(bytes.cbegin() + zero, bytes.cend(), [](char c) { return c != 0; })) {
        read.stoppedOnLine = int(read.text.count(u'\n')) + 1;
    }
}

MarksText Utf16LeUpToZero(const QByteArray& bytes, qsizetype start) {
    MarksText read;
    qsizetype i = start;
    for (; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8);
        if (unit == 0) {
            break;
        }
        read.text.append(QChar(unit));
    }
    NoteWhereItStopped(read, bytes, i);
    return read;
}

MarksText LegacyUpToZero(const QByteArray& bytes) {
    const qsizetype zero = bytes.indexOf('\0');
    QByteArrayView text = zero >= 0 ? QByteArrayView(bytes).first(zero) : QByteArrayView(bytes);
    if (text.startsWith("\xEF\xBB\xBF")) {
        text = text.sliced(3);
    }
    MarksText read;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    read.text = utf8.decode(text);
    if (utf8.hasError()) {
        QStringDecoder gb18030("GB18030");
        if (gb18030.isValid()) {
            read.text = gb18030.decode(text);
        }
    }
    NoteWhereItStopped(read, bytes, zero);
    return read;
}

// Reads what an open regular file holds, however large, in one buffer.
std::optional<QByteArray> ReadAll(int fd) {
    QByteArray bytes;
    constexpr qsizetype kChunk = 64 * 1024;
    for (;;) {
        const qsizetype done = bytes.size();
        bytes.resize(done + kChunk);
        const ssize_t n = read(fd, bytes.data() + done, kChunk);
        if (n < 0 && errno == EINTR) {
            bytes.resize(done);
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        bytes.resize(done + n);
        if (n == 0) {
            return bytes;
        }
    }
}

QByteArray LocaleCodec() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset ? QByteArray(codeset) : QByteArray();
}

} // namespace

QString MarksPathFor(const QString& mediaPath) {
    const qsizetype dot = mediaPath.lastIndexOf(u'.');
    // A path without any dot keeps its whole name: cutting it to nothing would make every such
    // recording share one ".lrc" in the working folder and load each other's marks.
    return (dot < 0 ? mediaPath : mediaPath.left(dot)) + QStringLiteral(".lrc");
}

QByteArray EncodeMarksText(const QString& text, bool unicode) {
    return EncodeMarksText(text, unicode, LocaleCodec());
}

QByteArray EncodeMarksText(const QString& text, bool unicode, const QByteArray& codec) {
    if (unicode) {
        return Utf16LeWithBom(text);
    }
    QStringEncoder encoder(codec.constData(), QStringEncoder::Flag::Stateless);
    if (encoder.isValid()) {
        QByteArray bytes = encoder.encode(text);
        if (!encoder.hasError() && DecodeMarksBytes(bytes) == text) {
            return bytes;
        }
    }
    return text.toUtf8();
}

QString DecodeMarksBytes(const QByteArray& bytes) {
    return DecodeMarksFile(bytes).text;
}

MarksText DecodeMarksFile(const QByteArray& bytes) {
    QByteArray padded = bytes;
    padded.append(2, '\0');
    // FF FE opens no UTF-8 or GB18030 text, so it settles the question before the bracket rule,
    // which a long header without a tag would otherwise fail.
    if (bytes.startsWith("\xFF\xFE")) {
        return Utf16LeUpToZero(padded, 2);
    }
    const qsizetype bracket = padded.left(kDetectRange).indexOf('[');
    if (bracket >= 0 && padded[bracket + 1] == '\0') {
        return Utf16LeUpToZero(padded, 0);
    }
    return LegacyUpToZero(bytes);
}

engine::AtomicFile::Outcome WriteMarksFileAtomically(const QString& path, const QByteArray& bytes) {
    return engine::AtomicFile::Replace(path, bytes);
}

std::optional<QByteArray> ReadMarksFile(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // Non-blocking, so a FIFO in the marks file's place cannot hold the open up; anything that is
    // not a regular file is then refused.
    const int fd = open(engine::FileSystemName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<QByteArray> bytes;
    // Permission bits as well: root may write anything, yet a marks file the learner made
    // read-only counts as absent, as it does for everyone else.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) != 0) {
        bytes = ReadAll(fd);
    }
    close(fd);
    return bytes;
}

} // namespace echoloop::marks
