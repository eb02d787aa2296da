#include "engine/display/SpectrumRenderer.h"

#include <algorithm>

namespace echoloop::display {

namespace {

// Kept columns: about this many screens of the widest common window.
constexpr size_t kKeptColumns = 4 * 2560;

} // namespace

SpectrumRenderer::SpectrumRenderer(std::function<void()> columnsReady) : m_worker(std::move(columnsReady)) {}

void SpectrumRenderer::ForgetColumns() {
    m_worker.Cancel();
    m_recent.clear();
    m_older.clear();
    m_asked.clear();
    m_samples.reset();
    m_height = 0;
    m_previous = QImage();
    ++m_tag;
}

const SpectrumRenderer::Column* SpectrumRenderer::Kept(uint64_t centre) {
    if (auto it = m_recent.find(centre); it != m_recent.end()) {
        return &it->second;
    }
    if (auto old = m_older.find(centre); old != m_older.end()) {
        Column& column = m_recent[centre];
        column = std::move(old->second);
        m_older.erase(old);
        return &column;
    }
    return nullptr;
}

QImage SpectrumRenderer::Render(const echoloop::engine::PcmPtr& samples, const Viewport& view, QSize size) {
    m_missing = 0;
    QImage image(size, QImage::Format_RGB32);
    image.fill(m_palette.At(0));
    if (samples == nullptr || samples->frames() == 0 || samples->channels() < 1 || size.isEmpty()) {
        if (m_samples != nullptr) {
            ForgetColumns();
        }
        return image;
    }
    const int width = size.width();
    const int height = size.height();
    if (samples != m_samples || height != m_height) {
        ForgetColumns();
        m_samples = samples;
        m_height = height;
    }
    if (m_recent.size() > kKeptColumns) {
        m_older = std::move(m_recent);
        m_recent.clear();
    }
    const uint64_t length = samples->frames();
    QRgb* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const QRgb* previous =
        m_previous.isNull() ? nullptr : reinterpret_cast<const QRgb*>(m_previous.constBits());
    const qsizetype previousStride = m_previous.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    std::vector<uint64_t> wanted;
    for (int x = 0; x < width; ++x) {
        const uint64_t f0 = view.ColumnStart(x);
        if (f0 >= length) {
            break;
        }
        const uint64_t f1 = std::max(f0 + 1, view.ColumnStart(x + 1));
        const uint64_t centre = (f0 + f1) / 2;
        if (const Column* column = Kept(centre)) {
            for (int y = 0; y < height; ++y) {
                pixels[y * stride + x] = m_palette.At((*column)[y]);
            }
            continue;
        }
        ++m_missing;
        // Neighbouring columns share a centre when a frame is wider than a pixel.
        if (wanted.empty() || wanted.back() != centre) {
            wanted.push_back(centre);
        }
        const int64_t from = previous != nullptr ? m_previousView.XOf(centre) : -1;
        if (from >= 0 && from < m_previous.width()) {
            for (int y = 0; y < height; ++y) {
                pixels[y * stride + x] = previous[y * previousStride + from];
            }
        }
    }
    m_previous = image;
    m_previousView = view;
    Ask(std::move(wanted));
    return image;
}

void SpectrumRenderer::Ask(std::vector<uint64_t> centres) {
    if (centres.empty()) {
        // Everything on screen is there: whatever the worker still does is for a view left behind.
        m_worker.Cancel();
        m_asked.clear();
        return;
    }
    if (std::all_of(centres.begin(), centres.end(), [this](uint64_t c) { return m_asked.count(c) != 0; })) {
        return; // already on their way (a repaint while the worker delivers)
    }
    m_asked = std::unordered_set<uint64_t>(centres.begin(), centres.end());
    m_worker.Submit({m_samples, m_height, m_tag, std::move(centres)});
}

bool SpectrumRenderer::Collect() {
    bool useful = false;
    for (SpectrumWorker::Columns& batch : m_worker.Take()) {
        if (batch.tag != m_tag || batch.height != m_height) {
            continue;
        }
        const size_t height = static_cast<size_t>(batch.height);
        for (size_t i = 0; i < batch.centres.size(); ++i) {
            const auto rows = batch.rows.begin() + static_cast<std::ptrdiff_t>(i * height);
            m_recent[batch.centres[i]].assign(rows, rows + static_cast<std::ptrdiff_t>(height));
            m_asked.erase(batch.centres[i]);
            useful = true;
        }
    }
    return useful;
}

bool SpectrumRenderer::WaitForColumns() {
    m_worker.WaitIdle();
    return Collect();
}

} // namespace echoloop::display
