/*
 * Reads an MPEG audio frame header's version, layer and bit-rate index and looks the rate up in a
 * table.
 */
#include "engine/decode/FfmpegFrameBitRate.h"

namespace echoloop::engine {

namespace {

// kbit/s by bit-rate index; rows: MPEG-1 layers 1-3, then MPEG-2/2.5 layer 1, layers 2 and 3.
constexpr int kKbps[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};

} // namespace

int FfmpegFrameBitRate(const uint8_t* data, int size) {
    if (!data || size < 4 || data[0] != 0xFF || (data[1] & 0xE0) != 0xE0) {
        return 0;
    }
    // For example, FF FB 90 gives version 3, layer bits 1 and index 9: row 2, so 128 kbit/s.
    const int version = (data[1] >> 3) & 3;   // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layerBits = (data[1] >> 1) & 3; // 3: layer 1, 2: layer 2, 1: layer 3
    const int index = data[2] >> 4;
    // These are reserved values, and index 15 would also run past the 15-entry row; index 0, the
    // free format, reads 0 from the table.
    if (version == 1 || layerBits == 0 || index == 15) {
        return 0;
    }
    const int layer = 4 - layerBits;
    const int row = version == 3 ? layer - 1 : (layer == 1 ? 3 : 4);
    return kKbps[row][index];
}

} // namespace echoloop::engine
