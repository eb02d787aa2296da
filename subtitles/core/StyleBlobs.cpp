/*
 * Converts fonts and colours to and from fixed-size little-endian byte blocks. Encoder and decoder
 * of each pair share one layout, so a change to a field's place or width has to be made in both.
 * The decoders check the block's length before anything else and return nullopt on a mismatch,
 * which is what lets them read at fixed offsets afterwards.
 */
#include "subtitles/core/StyleBlobs.h"

#include <QtEndian>

namespace echoloop::subtitles {

namespace {

// Five 4-byte fields and eight single bytes come first: 20 + 8 = 28. The name's 32 two-byte units
// then end at 92, the block's full size.
constexpr int kFaceNameOffset = 28;

int32_t Int32At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

void AppendInt32(QByteArray& bytes, int32_t value) {
    char raw[4];
    qToLittleEndian<qint32>(value, raw);
    bytes.append(raw, 4);
}

} // namespace

LogFont DefaultLogFont() {
    // 12 points * 96 / 72 = 16 pixels; the minus sign makes it the character height.
    constexpr int32_t kTwelvePointsAt96Dpi = -16;
    constexpr int32_t kNormalWeight = 400;
    constexpr uint8_t kChineseCharSet = 134; // GB2312
    LogFont font;
    font.height = kTwelvePointsAt96Dpi;
    font.weight = kNormalWeight;
    font.charSet = kChineseCharSet;
    font.faceName = QStringLiteral("宋体");
    return font;
}

std::optional<LogFont> DecodeLogFont(const QByteArray& bytes) {
    if (bytes.size() != kLogFontBytes) {
        return std::nullopt;
    }
    LogFont font;
    font.height = Int32At(bytes, 0);
    font.width = Int32At(bytes, 4);
    font.escapement = Int32At(bytes, 8);
    font.orientation = Int32At(bytes, 12);
    font.weight = Int32At(bytes, 16);
    const auto* raw = reinterpret_cast<const uint8_t*>(bytes.constData());
    font.italic = raw[20];
    font.underline = raw[21];
    font.strikeOut = raw[22];
    font.charSet = raw[23];
    font.outPrecision = raw[24];
    font.clipPrecision = raw[25];
    font.quality = raw[26];
    font.pitchAndFamily = raw[27];
    // The field's last unit is the terminator's place: a name is read as the writer can store it.
    for (int i = 0; i < kFaceNameUnits - 1; ++i) {
        // Read byte-wise through the raw pointer, so neither alignment nor the machine's byte
        // order matters.
        const char16_t unit = qFromLittleEndian<quint16>(raw + kFaceNameOffset + 2 * i);
        if (unit == 0) {
            break;
        }
        font.faceName.append(QChar(unit));
    }
    return font;
}

QByteArray EncodeLogFont(const LogFont& font) {
    QByteArray bytes;
    bytes.reserve(kLogFontBytes);
    // The order of this list and the next is the stored layout and has to match the offsets in
    // DecodeLogFont.
    for (int32_t field : {font.height, font.width, font.escapement, font.orientation, font.weight}) {
        AppendInt32(bytes, field);
    }
    for (uint8_t field : {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
                          font.clipPrecision, font.quality, font.pitchAndFamily}) {
        bytes.append(static_cast<char>(field));
    }
    const QString face = font.faceName.left(kFaceNameUnits - 1);
    for (QChar c : face) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    // Fills the rest of the name field with zeros: 60 bytes after a two-unit name, and 2 after a
    // full 31-unit one, which are its terminator.
    bytes.append(kLogFontBytes - bytes.size(), '\0');
    return bytes;
}

std::optional<uint32_t> DecodeColorRef(const QByteArray& bytes) {
    if (bytes.size() != kColorRefBytes) {
        return std::nullopt;
    }
    // Red is the lowest byte and so comes first in the block: FF 00 00 00 reads as 0x000000FF.
    return qFromLittleEndian<quint32>(bytes.constData());
}

QByteArray EncodeColorRef(uint32_t color) {
    QByteArray bytes(kColorRefBytes, '\0');
    qToLittleEndian<quint32>(color, bytes.data());
    return bytes;
}

} // namespace echoloop::subtitles
