#include "engine/display/SpectrumRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/Viewport.h"

namespace echoloop::display {

SpectrumRenderer::SpectrumRenderer() : m_fft(kFftSize), m_window(kFftSize), m_buffer(kFftSize) {
    for (int i = 0; i < kFftSize; ++i) {
        m_window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / kFftSize));
    }
}

void SpectrumRenderer::ColumnLevels(const int16_t* samples, int channels, uint64_t length, int64_t centre,
                                    std::vector<float>& levels) const {
    const int64_t start = centre - kFftSize / 2;
    const float scale = 1.0f / static_cast<float>(channels);
    for (int i = 0; i < kFftSize; ++i) {
        const int64_t frame = start + i;
        float v = 0.0f;
        if (frame >= 0 && static_cast<uint64_t>(frame) < length) {
            const int16_t* p = samples + frame * channels;
            for (int c = 0; c < channels; ++c) {
                v += p[c];
            }
            v *= scale;
        }
        m_buffer[i] = {v * m_window[i], 0.0f};
    }
    m_fft.Transform(m_buffer.data());

    // A full-scale sine through the Hann window peaks at 32768 * N / 4; measure against it so the
    // colours mean the same for every file.
    const float reference = 32768.0f * kFftSize / 4.0f;
    const float referencePower = reference * reference;
    const float range = kCeilingDb - kFloorDb;
    for (int b = 0; b < kFftSize / 2; ++b) {
        const float power = std::norm(m_buffer[b]) / referencePower;
        const float db = 10.0f * std::log10(power + 1e-12f);
        levels[b] = std::clamp((db - kFloorDb) / range, 0.0f, 1.0f);
    }
}

QImage SpectrumRenderer::Render(const int16_t* samples, int channels, uint64_t length, const Viewport& view,
                                QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(m_palette.At(0));
    if (samples == nullptr || length == 0 || channels < 1 || size.isEmpty()) {
        return image;
    }
    const int width = size.width();
    const int height = size.height();
    const int bins = kFftSize / 2;
    std::vector<float> levels(bins);
    // Row -> bin range, computed once: each row shows the loudest bin it covers.
    std::vector<int> rowFirst(height);
    std::vector<int> rowLast(height);
    for (int y = 0; y < height; ++y) {
        const int fromBottom = height - 1 - y;
        rowFirst[y] = fromBottom * bins / height;
        rowLast[y] = std::max(rowFirst[y] + 1, (fromBottom + 1) * bins / height);
    }
    QRgb* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (int x = 0; x < width; ++x) {
        const uint64_t f0 = view.ColumnStart(x);
        if (f0 >= length) {
            break;
        }
        const uint64_t f1 = std::max(f0 + 1, view.ColumnStart(x + 1));
        ColumnLevels(samples, channels, length, static_cast<int64_t>((f0 + f1) / 2), levels);
        for (int y = 0; y < height; ++y) {
            const float level = *std::max_element(levels.begin() + rowFirst[y], levels.begin() + rowLast[y]);
            pixels[y * stride + x] = m_palette.At(static_cast<int>(level * 255.0f));
        }
    }
    return image;
}

} // namespace echoloop::display
