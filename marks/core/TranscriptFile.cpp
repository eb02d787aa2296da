#include "marks/core/TranscriptFile.h"

#include <algorithm>
#include <optional>

#include <QFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/file/FileSystemName.h"

namespace echoloop::marks {

namespace {

// UTF-16 without a byte-order mark shows itself by its zero bytes: every Latin letter, digit,
// space and line break has a zero high byte, at odd offsets in little-endian text and at even ones
// in big-endian text (a few characters such as 一, U+4E00, put one on the other side). Text in a
// legacy encoding has no zero byte at all. Binary data has zeros on both sides and fails the test
// of plain text when read as UTF-16.
QStringDecoder::Encoding Utf16ByZeroBytes(QByteArrayView bytes) {
    qsizetype even = 0;
    qsizetype odd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0) {
            ++(i % 2 == 0 ? even : odd);
        }
    }
    return even > odd ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE;
}

// What a text editor saves: no zero characters, no control characters but the white space ones.
bool IsPlainText(const QString& text) {
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\v' && c != u'\f' && c != u'\r';
    });
}

// The text, or nothing when the bytes are not valid in the encoding.
std::optional<QString> Decoded(QStringDecoder::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? std::nullopt : std::optional<QString>(std::move(text));
}

std::optional<QString> Legacy(QByteArrayView bytes) {
    if (std::optional<QString> text = Decoded(QStringDecoder::Utf8, bytes)) {
        return text;
    }
    QStringDecoder gb18030("GB18030", QStringDecoder::Flag::Stateless);
    QString text = gb18030.decode(bytes);
    return gb18030.isValid() && !gb18030.hasError() ? std::optional<QString>(std::move(text)) : std::nullopt;
}

std::optional<QString> DecodedByItsBytes(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE")) {
        return Decoded(QStringDecoder::Utf16LE, bytes.sliced(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        return Decoded(QStringDecoder::Utf16BE, bytes.sliced(2));
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return Decoded(QStringDecoder::Utf8, bytes.sliced(3));
    }
    return bytes.contains('\0') ? Decoded(Utf16ByZeroBytes(bytes), bytes) : Legacy(bytes);
}

// The text of a transcript's bytes; empty when they are no text (binary data, a file of another
// kind chosen by mistake), so that the caller says it holds none.
QString TranscriptTextOf(const QByteArray& bytes) {
    // Zeros at the end (padding, a terminator) say nothing of the encoding; a UTF-16 text keeps
    // the high byte of its last character.
    qsizetype end = bytes.size();
    while (end > 0 && bytes[end - 1] == '\0') {
        --end;
    }
    const bool wide = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                      QByteArrayView(bytes).first(end).contains('\0');
    if (wide && end % 2 != 0 && end < bytes.size()) {
        ++end;
    }
    const std::optional<QString> text = DecodedByItsBytes(QByteArrayView(bytes).first(end));
    return text && IsPlainText(*text) ? *text : QString();
}

} // namespace

TranscriptText ReadTranscriptFile(const QString& path) {
    TranscriptText result;
    result.failure = TranscriptFailure::CannotRead;
    if (path.isEmpty()) {
        return result;
    }
    // Non-blocking, so a FIFO in the chosen place cannot hold the program up.
    const int fd = open(engine::FileSystemName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return result;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return result;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return result;
    }
    // One byte more than allowed tells a file that grew past the limit since fstat.
    const QByteArray bytes = file.read(kMaxTranscriptBytes + 1);
    if (bytes.size() > kMaxTranscriptBytes || info.st_size > kMaxTranscriptBytes) {
        result.failure = TranscriptFailure::TooLarge;
        return result;
    }
    result.text = TranscriptTextOf(bytes);
    result.failure = TranscriptFailure::None;
    return result;
}

} // namespace echoloop::marks
