#pragma once

#include <cstdint>

#include <QString>

namespace echoloop::engine {

// Numbered regions drawn over the waveform (one per sentence). Numbers run 1..GetCount() in order
// of creation; deleting a region moves every higher number down by one. GUI thread.
class IRegions {
public:
    virtual ~IRegions() = default;
    /// Appends a region and makes it current; returns its number (the new count).
    virtual int AddRegion(uint32_t start, uint32_t length, const QString& label1 = {},
                          const QString& label2 = {}, const QString& label3 = {}) = 0;
    virtual int GetCount() const = 0;
    /// Throws EngineError for a number outside 1..GetCount().
    virtual void SetCurrent(int n) = 0;
    /// Changes the length (frames) of the current region.
    virtual void SetCurrentLength(uint32_t length) = 0;
    /// Deletes the current region; throws EngineError when there is none.
    virtual void DeleteRegion() = 0;

    struct Region {
        uint32_t start = 0;
        uint32_t length = 0;
    };
    /// Region n (1-based); throws EngineError when out of range. For drawing and tests.
    virtual Region GetRegion(int n) const = 0;
};

} // namespace echoloop::engine
