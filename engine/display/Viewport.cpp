/*
 * Keeps a window of m_visible frames starting at m_first within the content, and maps frames to
 * pixel columns and back in integer arithmetic. Changes of width, zoom or position end in Clamp,
 * which restores the limits, while FitAll sets values that already meet them. m_visible and
 * m_width stay at least 1, which the divisions here rely on.
 */
#include "engine/display/Viewport.h"

#include <algorithm>

namespace echoloop::display {

void Viewport::SetLength(uint64_t frames) {
    m_length = frames;
    FitAll();
}

void Viewport::SetWidth(int pixels) {
    m_width = std::max(1, pixels);
    Clamp();
}

void Viewport::FitAll() {
    m_first = 0;
    m_visible = std::max<uint64_t>(1, m_length);
}

uint64_t Viewport::MinVisible() const {
    // A width of 800 allows 100 frames and a width of 100 allows 16, but content of 10 frames
    // lowers the limit to 10.
    const uint64_t byWidth = std::max<uint64_t>(16, static_cast<uint64_t>(m_width) / 8);
    return std::max<uint64_t>(1, std::min(byWidth, m_length));
}

void Viewport::ZoomAround(uint64_t frame, bool in) {
    frame = std::min(frame, m_length);
    const uint64_t wanted = in ? m_visible / 2 : m_visible * 2;
    const uint64_t visible = std::clamp(wanted, MinVisible(), std::max<uint64_t>(1, m_length));
    const bool onScreen = frame >= m_first && frame <= m_first + m_visible;
    // Scale the anchor's offset from the left edge with the zoom, so it keeps its pixel column.
    const uint64_t offset = onScreen ? (frame - m_first) * visible / m_visible : visible / 2;
    // Changed only after the offset is computed from the old value. Zooming in on frame 1200 with
    // first 1000 and visible 800 gives offset 200 * 400 / 800 = 100 and first 1100, still a
    // quarter across.
    m_visible = visible;
    m_first = frame > offset ? frame - offset : 0;
    Clamp();
}

void Viewport::ScrollTo(uint64_t first) {
    m_first = first;
    Clamp();
}

bool Viewport::Follow(uint64_t frame) {
    if (frame >= m_first && frame <= m_first + m_visible) {
        return false;
    }
    const uint64_t before = m_first;
    ScrollTo(frame);
    return m_first != before;
}

int64_t Viewport::XOf(uint64_t frame) const {
    const int64_t delta = static_cast<int64_t>(frame) - static_cast<int64_t>(m_first);
    const int64_t scaled = delta * m_width;
    const int64_t visible = static_cast<int64_t>(m_visible);
    // Floor, not truncation: a frame just left of the view must land left of column 0.
    int64_t x = scaled / visible;
    // With width 100 and 1000 visible frames, a frame 5 before the view scales to -500, which
    // divides to 0 and is corrected to -1.
    if (scaled < 0 && x * visible != scaled) {
        --x;
    }
    return x;
}

uint64_t Viewport::ColumnStart(int64_t x) const {
    if (x <= 0) {
        return m_first;
    }
    return m_first + static_cast<uint64_t>(x) * m_visible / static_cast<uint64_t>(m_width);
}

uint64_t Viewport::FrameAt(int x) const {
    return std::min(ColumnStart(std::max(0, x)), m_length);
}

void Viewport::Clamp() {
    const uint64_t maxVisible = std::max<uint64_t>(1, m_length);
    // Settled before m_first, whose upper limit depends on it.
    m_visible = std::clamp(m_visible, std::min(MinVisible(), maxVisible), maxVisible);
    const uint64_t maxFirst = m_length > m_visible ? m_length - m_visible : 0;
    m_first = std::min(m_first, maxFirst);
}

} // namespace echoloop::display
