#include "player/StyleConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace echoloop::subtitles {

namespace {
constexpr double kPointsToPixels = 96.0 / 72.0; // the stored heights are pixels at 96 dpi
constexpr int kMaxPixelSize = 1000;             // a stored height anyone can edit stays drawable
constexpr int kMaxWeight = 1000;
} // namespace

QFont FontFromLogFont(const LogFont& logFont) {
    const LogFont fallback = DefaultLogFont();
    QFont font(logFont.faceName.isEmpty() ? fallback.faceName : logFont.faceName);
    // A negative height is the characters' height, a positive one the cell's; both are close
    // enough to the pixel size a screen font is asked for. No height means the default size.
    const int64_t height = std::abs(int64_t{logFont.height == 0 ? fallback.height : logFont.height});
    font.setPixelSize(static_cast<int>(std::min<int64_t>(height, kMaxPixelSize)));
    if (logFont.weight > 0) {
        font.setWeight(static_cast<QFont::Weight>(std::min(logFont.weight, kMaxWeight)));
    }
    font.setItalic(logFont.italic != 0);
    font.setUnderline(logFont.underline != 0);
    font.setStrikeOut(logFont.strikeOut != 0);
    return font;
}

LogFont LogFontFromFont(const QFont& font, const LogFont& base) {
    LogFont logFont = base;
    const int pixels = font.pixelSize() > 0
                           ? font.pixelSize()
                           : static_cast<int>(std::lround(font.pointSizeF() * kPointsToPixels));
    logFont.height = -pixels;
    logFont.width = 0;
    logFont.weight = font.weight();
    logFont.italic = font.italic() ? 1 : 0;
    logFont.underline = font.underline() ? 1 : 0;
    logFont.strikeOut = font.strikeOut() ? 1 : 0;
    logFont.faceName = font.family();
    return logFont;
}

QColor ColorFromColorRef(uint32_t colorRef) {
    return QColor(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

uint32_t ColorRefFromColor(const QColor& color) {
    return uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16;
}

} // namespace echoloop::subtitles
