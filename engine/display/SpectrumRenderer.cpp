#include "engine/display/SpectrumRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/Viewport.h"

namespace echoloop::display {

namespace {

// A full-scale sine through the Hann window peaks at 32768 * N / 4; measure against it so the
// colours mean the same for every file.
constexpr float kFullScale = 32768.0f * SpectrumRenderer::kFftSize / 4.0f;

// Kept columns: about this many screens of the widest common window.
constexpr size_t kKeptColumns = 4 * 2560;

} // namespace

SpectrumRenderer::SpectrumRenderer()
    : m_spectrum(kFftSize), m_levels(kFullScale * kFullScale, kFloorDb, kCeilingDb), m_window(kFftSize),
      m_block(kFftSize), m_power(kFftSize / 2), m_binLevels(kFftSize / 2) {
    for (int i = 0; i < kFftSize; ++i) {
        m_window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / kFftSize));
    }
}

void SpectrumRenderer::ForgetColumns() {
    m_recent.clear();
    m_older.clear();
}

void SpectrumRenderer::ComputeColumn(uint64_t centre, uint8_t* rows) {
    const int16_t* samples = m_source.samples;
    const int channels = m_source.channels;
    const int64_t start = static_cast<int64_t>(centre) - kFftSize / 2;
    const float scale = 1.0f / static_cast<float>(channels);
    // Frames before the start or past the end of the content count as silence.
    const int from = static_cast<int>(std::clamp<int64_t>(-start, 0, kFftSize));
    const int to =
        static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(m_source.length) - start, from, kFftSize));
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
    const int height = m_source.height;
    for (int y = 0; y < height; ++y) {
        rows[y] = *std::max_element(m_binLevels.begin() + m_rowFirst[y], m_binLevels.begin() + m_rowLast[y]);
    }
}

const SpectrumRenderer::Column& SpectrumRenderer::ColumnAt(uint64_t centre) {
    if (auto it = m_recent.find(centre); it != m_recent.end()) {
        return it->second;
    }
    Column& column = m_recent[centre];
    if (auto old = m_older.find(centre); old != m_older.end()) {
        column = std::move(old->second);
        m_older.erase(old);
        return column;
    }
    column.resize(m_source.height);
    ComputeColumn(centre, column.data());
    ++m_computed;
    return column;
}

QImage SpectrumRenderer::Render(const int16_t* samples, int channels, uint64_t length, const Viewport& view,
                                QSize size) {
    m_computed = 0;
    QImage image(size, QImage::Format_RGB32);
    image.fill(m_palette.At(0));
    if (samples == nullptr || length == 0 || channels < 1 || size.isEmpty()) {
        return image;
    }
    const int width = size.width();
    const int height = size.height();
    const Source source{samples, channels, length, height};
    if (source != m_source) {
        ForgetColumns();
        m_source = source;
        const int bins = kFftSize / 2;
        m_rowFirst.resize(height);
        m_rowLast.resize(height);
        for (int y = 0; y < height; ++y) {
            const int fromBottom = height - 1 - y;
            m_rowFirst[y] = fromBottom * bins / height;
            m_rowLast[y] = std::max(m_rowFirst[y] + 1, (fromBottom + 1) * bins / height);
        }
    }
    if (m_recent.size() > kKeptColumns) {
        m_older = std::move(m_recent);
        m_recent.clear();
    }
    QRgb* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (int x = 0; x < width; ++x) {
        const uint64_t f0 = view.ColumnStart(x);
        if (f0 >= length) {
            break;
        }
        const uint64_t f1 = std::max(f0 + 1, view.ColumnStart(x + 1));
        const Column& column = ColumnAt((f0 + f1) / 2);
        for (int y = 0; y < height; ++y) {
            pixels[y * stride + x] = m_palette.At(column[y]);
        }
    }
    return image;
}

} // namespace echoloop::display
