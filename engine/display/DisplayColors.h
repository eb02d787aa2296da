#pragma once

#include <QRgb>

// Colours of the display, chosen to read well on its dark background.
namespace echoloop::display::colors {

constexpr QRgb kBackground = 0xFF0B1630;    // dark navy
constexpr QRgb kCentreLine = 0xFF23406A;    // zero line of each lane
constexpr QRgb kLaneSeparator = 0xFF1A2C4C; // between the channels
constexpr QRgb kWave = 0xFF3CE6B4;          // green-cyan peaks
constexpr QRgb kRulerBackground = 0xFF08101F;
constexpr QRgb kRulerText = 0xFFB8C7E0;
constexpr QRgb kRulerTick = 0xFF6F86AD;
constexpr QRgb kRegionOdd = 0x3C468CFF;     // translucent blue (alpha 0x3C)
constexpr QRgb kRegionEven = 0x3CFFB020;    // translucent amber
constexpr QRgb kRegionEdgeOdd = 0xD0689EFF; // the mark line at a region's start
constexpr QRgb kRegionEdgeEven = 0xD0FFC04A;
constexpr QRgb kRegionNumber = 0xFFE8EEF8;
constexpr QRgb kSelection = 0x46FFFFFF;      // translucent white
constexpr QRgb kCursorWave = 0xFFFFFFFF;     // white over the waveform
constexpr QRgb kCursorSpectrum = 0xFF40E0FF; // cyan over the flames

} // namespace echoloop::display::colors
