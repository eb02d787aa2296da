#pragma once

#include <cstdint>

namespace echoloop::engine {

/// The bit rate, kbit/s, in the header of the MPEG audio frame (layer 1, 2 or 3) that data starts
/// with; 0 when data does not start with a valid header or uses the free format. The MP3 demuxer
/// hands out one frame per packet, so this tells a VBR file's frames apart. Any thread.
int FfmpegFrameBitRate(const uint8_t* data, int size);

} // namespace echoloop::engine
