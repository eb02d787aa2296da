/*
 * Turns the audio around one frame into a column of palette levels. Compute mixes the channels to
 * their mean, applies the window, takes the power spectrum, maps each bin to a level and gives
 * every row the loudest of its bins. The row mapping is kept between calls and rebuilt only when
 * the height changes.
 */
#include "engine/display/SpectrumColumnMaker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace echoloop::display {

namespace {

// A full-scale sine through the Hann window peaks at 32768 * N / 4; measure against it so the
// colours mean the same for every file.
constexpr float kFullScale = 32768.0f * SpectrumColumnMaker::kFftSize / 4.0f;

} // namespace

SpectrumColumnMaker::SpectrumColumnMaker()
    : m_spectrum(kFftSize), m_levels(kFullScale * kFullScale, kFloorDb, kCeilingDb), m_window(kFftSize),
      m_block(kFftSize), m_power(kFftSize / 2), m_binLevels(kFftSize / 2) {
    for (int i = 0; i < kFftSize; ++i) {
        m_window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / kFftSize));
    }
}

void SpectrumColumnMaker::MapRows(int height) {
    m_height = height;
    const int bins = kFftSize / 2;
    m_rowFirst.resize(height);
    m_rowLast.resize(height);
    for (int y = 0; y < height; ++y) {
        const int fromBottom = height - 1 - y;
        m_rowFirst[y] = fromBottom * bins / height;
        // A row takes at least one bin, so pictures taller than 256 rows repeat bins instead of
        // searching an empty range. At height 100 the bottom row covers bins 0 and 1; at height
        // 512 the two bottom rows both show bin 0.
        m_rowLast[y] = std::max(m_rowFirst[y] + 1, (fromBottom + 1) * bins / height);
    }
}

void SpectrumColumnMaker::Compute(const int16_t* samples, int channels, uint64_t length, uint64_t centre,
                                  int height, uint8_t* rows) {
    if (height != m_height) {
        MapRows(height);
    }
    const int64_t start = static_cast<int64_t>(centre) - kFftSize / 2;
    const float scale = 1.0f / static_cast<float>(channels);
    // Block indices [from, to) overlap the content. Centre 100 with length 200 gives start -156,
    // from 156 and to 356; the rest is zeroed. The lower bound on to keeps the range empty, not
    // reversed, when the block starts past the end.
    const int from = static_cast<int>(std::clamp<int64_t>(-start, 0, kFftSize));
    const int to =
        static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(length) - start, from, kFftSize));
    std::fill(m_block.begin(), m_block.begin() + from, 0.0f);
    std::fill(m_block.begin() + to, m_block.end(), 0.0f);
    const int16_t* p = samples + (start + from) * channels;
    if (channels == 2) {
        for (int i = from; i < to; ++i, p += 2) {
            m_block[i] = ((static_cast<float>(p[0]) + static_cast<float>(p[1])) * scale) * m_window[i];
        }
    } else {
        for (int i = from; i < to; ++i, p += channels) {
            float v = 0.0f;
            for (int c = 0; c < channels; ++c) {
                v += p[c];
            }
            m_block[i] = (v * scale) * m_window[i];
        }
    }
    m_spectrum.Compute(m_block.data(), m_power.data());
    for (int b = 0; b < kFftSize / 2; ++b) {
        m_binLevels[b] = static_cast<uint8_t>(m_levels.Lookup(m_power[b]));
    }
    for (int y = 0; y < height; ++y) {
        rows[y] = *std::max_element(m_binLevels.begin() + m_rowFirst[y], m_binLevels.begin() + m_rowLast[y]);
    }
}

} // namespace echoloop::display
