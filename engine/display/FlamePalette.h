#pragma once

#include <array>

#include <QRgb>

namespace echoloop::display {

// The spectrum's warm colour ramp: black, dark red, orange, yellow, white, so louder reads hotter.
class FlamePalette {
public:
    FlamePalette();
    /// Colour of an intensity 0 (silence) .. 255 (loudest).
    QRgb At(int level) const { return m_colors[level < 0 ? 0 : (level > 255 ? 255 : level)]; }

private:
    std::array<QRgb, 256> m_colors{};
};

} // namespace echoloop::display
