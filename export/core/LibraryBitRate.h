#pragma once

#include <array>

#include <QString>

#include "engine/encode/MediaEncoder.h"

namespace echoloop::library {

/// Bit rates (kbps) tried, from the top, when the recording's own is not an MP3 bit rate. 350 is
/// no MP3 bit rate: the encoder writes the highest it has at the rate instead.
inline constexpr std::array<int, 17> kFallbackBitRates{350, 320, 256, 224, 192, 160, 128, 112, 96,
                                                       80,  64,  56,  48,  40,  32,  24,  16};

/// The recording's bit rate (kbps) read from its format text: the number before the last 'K'
/// (case-insensitive) and after the last ';'; of a range "32-320" the upper end. At least 16;
/// 16 when the text holds no 'K'. Any thread.
int KbpsFromFormatText(const QString& formatText);

/// The smallest fallback bit rate at or above kbps; 350 above 350. Any thread.
int FallbackKbps(int kbps);

/// The MP3 encoding of every file of one export: the recording's rate, channels and bit rate when
/// MP3 has that format exactly, else the recording's rate and channels at the fallback bit rate.
/// Any thread.
engine::Mp3Params LibraryMp3Params(const QString& formatText, int rate, int channels);

} // namespace echoloop::library
