#pragma once

#include <cstdint>

namespace echoloop::display {

// Which frames of the content the display shows across its width, and the pixel <-> frame mapping.
// x = (frame - first) * width / visible, so pixel columns never drift at any zoom. Pure arithmetic.
class Viewport {
public:
    /// New content length (frames): shows the whole content again.
    void SetLength(uint64_t frames);
    /// Width of the drawing area, pixels; keeps the first frame and the zoom.
    void SetWidth(int pixels);

    uint64_t Length() const { return m_length; }
    int Width() const { return m_width; }
    /// First frame at the left edge.
    uint64_t First() const { return m_first; }
    /// Frames across the whole width (at least 1).
    uint64_t Visible() const { return m_visible; }

    /// Shows the whole content.
    void FitAll();
    /// Halves (in) or doubles (out) the visible frames, keeping `frame` at the same x when it is
    /// on screen, else centring it; clamped to the content.
    void ZoomAround(uint64_t frame, bool in);
    /// Moves the left edge to `first`, clamped so the view stays inside the content.
    void ScrollTo(uint64_t first);
    /// Pages so that `frame` is on screen (it lands at the left edge); true when the view moved.
    bool Follow(uint64_t frame);

    /// Pixel column of a frame; negative or >= width when off screen.
    int64_t XOf(uint64_t frame) const;
    /// First frame of pixel column x (x may equal the width: the end of the last column).
    uint64_t ColumnStart(int64_t x) const;
    /// Frame under pixel column x, clamped to [0, length].
    uint64_t FrameAt(int x) const;

    /// Fewest frames shown across the width: deep zoom stops at 8 pixels per frame.
    uint64_t MinVisible() const;

private:
    void Clamp();

    uint64_t m_length = 0;
    int m_width = 1;
    uint64_t m_first = 0;
    uint64_t m_visible = 1;
};

} // namespace echoloop::display
