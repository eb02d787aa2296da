/*
 * Converts names between bytes and QString so that the bytes survive a round trip. Both directions
 * work in runs: ordinary text is left for Qt to convert in one call, and an escaped byte ends the
 * run and is carried across by itself. Utf8SequenceLength decides what breaks a run when decoding,
 * IsEscapedByte when encoding.
 */
#include "engine/file/FileSystemName.h"

namespace echoloop::engine {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

// Length of the valid UTF-8 sequence at bytes[i], 0 when the byte there starts none. Overlong
// forms, surrogates and values above U+10FFFF are invalid, as the standard says.
int Utf8SequenceLength(const QByteArray& bytes, qsizetype i) {
    const auto at = [&](qsizetype k) { return static_cast<uint8_t>(bytes[k]); };
    const uint8_t lead = at(i);
    if (lead < 0x80) {
        return 1;
    }
    int length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a lower second byte would be overlong; after 0xED a higher one would encode a
        // surrogate. Encoded escapes such as ED B2 80 are thus rejected and kept byte by byte, not
        // mistaken for an escape.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end is invalid; testing this first keeps the reads below inside
    // the array.
    if (i + length > bytes.size()) {
        return 0;
    }
    if (at(i + 1) < low || at(i + 1) > high) {
        return 0;
    }
    for (int k = 2; k < length; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

bool IsEscapedByte(const QString& path, qsizetype i) {
    const char16_t unit = path[i].unicode();
    // A low surrogate after a high one is half of a real character: U+10080 is D800 DC80 and must
    // not be split.
    const bool afterHighSurrogate = i > 0 && path[i - 1].isHighSurrogate();
    return unit >= kFirstEscape && unit <= kLastEscape && !afterHighSurrogate;
}

} // namespace

QByteArray FileSystemName(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (IsEscapedByte(path, i)) {
            bytes += QStringView(path).mid(runStart, i - runStart).toUtf8();
            bytes += static_cast<char>(path[i].unicode() - kEscapeBase);
            runStart = i + 1;
        }
    }
    // The text after the last escape, or the whole path when there was none.
    bytes += QStringView(path).mid(runStart).toUtf8();
    return bytes;
}

QString NameFromFileSystem(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = Utf8SequenceLength(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        // Only this one byte is escaped and scanning resumes at the next: 61 E9 62 becomes a,
        // U+DCE9, b.
        name += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
        name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<uint8_t>(bytes[i])));
        runStart = ++i;
    }
    name += QString::fromUtf8(bytes.constData() + runStart, bytes.size() - runStart);
    return name;
}

} // namespace echoloop::engine
