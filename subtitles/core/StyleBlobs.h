#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

namespace echoloop::subtitles {

// The stored forms of the subtitle bar's and the dictation list's fonts and colours: the byte
// layouts of Windows' LOGFONTW and COLORREF, so values written by either side keep their meaning.

/// LOGFONTW: five little-endian 32-bit fields, eight bytes, then a 32-unit UTF-16LE face name.
struct LogFont {
    int32_t height = 0; // negative: character height, positive: cell height, 0: default size
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    QString faceName; // at most kFaceNameUnits - 1 units are stored

    bool operator==(const LogFont&) const = default;
};

inline constexpr int kLogFontBytes = 92;
inline constexpr int kFaceNameUnits = 32;
inline constexpr int kColorRefBytes = 4;

/// The fonts' default when none is stored: a 12-point "宋体" as the system stores it at 96 dpi.
/// Any thread.
LogFont DefaultLogFont();

/// The font in a stored block; nullopt unless it is exactly kLogFontBytes long. The face name ends
/// at its first zero unit, and after kFaceNameUnits - 1 units without one. Any thread.
std::optional<LogFont> DecodeLogFont(const QByteArray& bytes);

/// The 92 bytes of font; a longer face name is cut so the field keeps its terminating zero.
/// Any thread.
QByteArray EncodeLogFont(const LogFont& font);

/// The colour 0x00BBGGRR in a stored block; nullopt unless it is exactly kColorRefBytes long.
/// Any thread.
std::optional<uint32_t> DecodeColorRef(const QByteArray& bytes);

/// The 4 little-endian bytes of a colour. Any thread.
QByteArray EncodeColorRef(uint32_t color);

} // namespace echoloop::subtitles
