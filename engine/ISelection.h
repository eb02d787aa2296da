#pragma once

#include <cstdint>

namespace echoloop::engine {

// Cursor and selection of one engine instance. Positions and lengths are frames (samples per
// channel). All methods: GUI thread.
class ISelection {
public:
    virtual ~ISelection() = default;

    /// Length of the content, frames.
    virtual uint32_t GetLength() const = 0;
    /// The cursor, frames. While playing it follows what is audible (latency compensated).
    virtual uint32_t GetPosition() const = 0;
    /// Moves the cursor; clamped to [0, length].
    virtual void SetPosition(uint32_t frame) = 0;

    virtual uint32_t GetSelStart() const = 0;
    virtual void SetSelStart(uint32_t frame) = 0;
    virtual uint32_t GetSelEnd() const = 0;
    virtual void SetSelEnd(uint32_t frame) = 0;

    /// Selection mode on: Play plays [selStart, selEnd) and Copy/Delete/Paste act on the selection.
    virtual bool GetSelectionMode() const = 0;
    virtual void SetSelectionMode(bool on) = 0;

    /// Selection := region n (1-based); throws EngineError for a number outside 1..GetCount().
    virtual void SelectRegion(int n) = 0;

    /// n * 1000 / rate, 64-bit intermediate, truncating.
    virtual int64_t SamplesToMs(int64_t frames) const = 0;
    /// ms * rate / 1000, 64-bit intermediate, truncating.
    virtual int64_t MsToSamples(int64_t ms) const = 0;
};

} // namespace echoloop::engine
