/*
 * Draws a spectrogram image from columns cached by centre frame and queues the columns it lacks.
 * Render looks up the pixel columns, fills gaps from the previous picture and passes the missing
 * centres to Ask, which parks them as a job until StartWork submits it. Collect files delivered
 * batches in the cache, so the next Render finds them. The tag ties a batch to the samples and
 * height it was made for.
 */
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
    m_unstarted.reset();
    m_recent.clear();
    m_older.clear();
    m_asked.clear();
    m_samples.reset();
    m_height = 0;
    m_previous = QImage();
    // Cancel leaves batches that are already finished inside the worker. With a new tag, Collect
    // discards them instead of filing them under the next samples.
    ++m_tag;
}

// The pointer stays valid while more columns are looked up, because an unordered_map does not move
// its elements when it grows. Render relies on this when it gathers pointers for the whole width.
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
    // Past 10240 recent columns, the recent map becomes the older one, and columns not used since
    // the last swap are freed. Those still on screen come back through Kept.
    if (m_recent.size() > kKeptColumns) {
        m_older = std::move(m_recent);
        m_recent.clear();
    }
    // Where each pixel column comes from, found first so the pixels are then written row by row.
    const uint64_t length = samples->frames();
    std::vector<const Column*> kept(width, nullptr);
    std::vector<int> previousX(width, -1);
    std::vector<uint64_t> wanted;
    for (int x = 0; x < width; ++x) {
        const uint64_t f0 = view.ColumnStart(x);
        if (f0 >= length) {
            break;
        }
        // At least one frame wide: with f0 = 100 and the next column also starting at 100, f1 is
        // 101 and the centre 100. If the next starts at 356, the centre is 228.
        const uint64_t f1 = std::max(f0 + 1, view.ColumnStart(x + 1));
        const uint64_t centre = (f0 + f1) / 2;
        kept[x] = Kept(centre);
        if (kept[x] != nullptr) {
            continue;
        }
        ++m_missing;
        // Neighbouring columns share a centre when a frame is wider than a pixel.
        if (wanted.empty() || wanted.back() != centre) {
            wanted.push_back(centre);
        }
        const int64_t from = m_previous.isNull() ? -1 : m_previousView.XOf(centre);
        if (from >= 0 && from < m_previous.width()) {
            previousX[x] = static_cast<int>(from);
        }
    }
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The previous picture has the same height as this one, since a change of height clears it
        // above.
        const QRgb* previousRow =
            m_previous.isNull() ? nullptr : reinterpret_cast<const QRgb*>(m_previous.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (kept[x] != nullptr) {
                row[x] = m_palette.At((*kept[x])[y]);
            } else if (previousX[x] >= 0) {
                row[x] = previousRow[previousX[x]];
            }
        }
    }
    // Placeholders are stored along with real columns, so they can serve again if the view changes
    // before the worker delivers.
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
        m_unstarted.reset();
        return;
    }
    // A view that needs only part of the current job leaves it alone. One new centre replaces the
    // job with the full list.
    if (std::all_of(centres.begin(), centres.end(), [this](uint64_t c) { return m_asked.count(c) != 0; })) {
        return; // already on their way (a repaint while the worker delivers)
    }
    m_asked = std::unordered_set<uint64_t>(centres.begin(), centres.end());
    m_unstarted = SpectrumWorker::Job{m_samples, m_height, m_tag, std::move(centres)};
}

void SpectrumRenderer::StartWork() {
    if (m_unstarted) {
        m_worker.Submit(std::move(*m_unstarted));
        m_unstarted.reset();
    }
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
            // Rows lie centre after centre: at height 200, the third centre takes levels 400 to
            // 599.
            m_recent[batch.centres[i]].assign(rows, rows + static_cast<std::ptrdiff_t>(height));
            m_asked.erase(batch.centres[i]);
            useful = true;
        }
    }
    return useful;
}

bool SpectrumRenderer::WaitForColumns() {
    StartWork();
    m_worker.WaitIdle();
    return Collect();
}

} // namespace echoloop::display
