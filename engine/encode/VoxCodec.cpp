#include "engine/encode/VoxCodec.h"

#include <algorithm>
#include <array>

namespace echoloop::engine {

namespace {

constexpr std::array<int16_t, 49> kStepSizes{
    16,  17,  19,  21,  23,  25,  28,  31,  34,  37,  41,   45,   50,   55,   60,  66,  73,
    80,  88,  97,  107, 118, 130, 143, 157, 173, 190, 209,  230,  253,  279,  307, 337, 371,
    408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552};
constexpr std::array<int, 8> kIndexShift{-1, -1, -1, -1, 2, 4, 6, 8};

// Encoder and decoder share this state machine, so the encoder predicts exactly what a decoder
// will reconstruct and its error never drifts.
class OkiState {
public:
    // Returns the 12-bit sample the nibble reconstructs.
    int decode(uint8_t nibble) {
        // One rounding of the whole step multiple, as sox and FFmpeg decode: summing the shifted
        // partial steps instead rounds differently and the predictor drifts apart over a file.
        const int diff = ((2 * (nibble & 7) + 1) * kStepSizes[m_index]) >> 3;
        m_predictor = std::clamp(m_predictor + ((nibble & 8) ? -diff : diff), -2048, 2047);
        m_index = std::clamp(m_index + kIndexShift[nibble & 7], 0, static_cast<int>(kStepSizes.size()) - 1);
        return m_predictor;
    }

    uint8_t encode(int sample12) {
        const int step = kStepSizes[m_index];
        int diff = sample12 - m_predictor;
        uint8_t nibble = 0;
        if (diff < 0) {
            nibble = 8;
            diff = -diff;
        }
        if (diff >= step) {
            nibble |= 4;
            diff -= step;
        }
        if (diff >= step >> 1) {
            nibble |= 2;
            diff -= step >> 1;
        }
        if (diff >= step >> 2) {
            nibble |= 1;
        }
        decode(nibble);
        return nibble;
    }

private:
    int m_predictor = 0;
    int m_index = 0;
};

} // namespace

std::vector<int16_t> DecodeVox(const uint8_t* data, size_t size) {
    std::vector<int16_t> out;
    out.reserve(size * 2);
    OkiState state;
    for (size_t i = 0; i < size; ++i) {
        out.push_back(static_cast<int16_t>(state.decode(data[i] >> 4) * 16));
        out.push_back(static_cast<int16_t>(state.decode(data[i] & 0x0f) * 16));
    }
    return out;
}

std::vector<uint8_t> EncodeVox(const int16_t* mono8k, size_t n) {
    std::vector<uint8_t> out;
    out.reserve((n + 1) / 2);
    OkiState state;
    for (size_t i = 0; i < n; i += 2) {
        const uint8_t high = state.encode(mono8k[i] >> 4);
        const uint8_t low = i + 1 < n ? state.encode(mono8k[i + 1] >> 4) : state.encode(0);
        out.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return out;
}

} // namespace echoloop::engine
