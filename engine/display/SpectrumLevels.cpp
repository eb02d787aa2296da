/*
 * Maps spectral power to levels 0 to 255 on a decibel scale, and tabulates that mapping so the
 * logarithm is needed only while building. The constructor bisects over float bit patterns for the
 * powers where the level changes, then stores per cell of neighbouring patterns a starting level
 * and the point where it steps up.
 */
#include "engine/display/SpectrumLevels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace echoloop::display {

int SpectrumLevels::Level(float power) const {
    // The small term keeps the logarithm finite at zero power, giving about -120 dB.
    const float db = 10.0f * std::log10(power / m_fullScalePower + 1e-12f);
    const float level = std::clamp((db - m_floorDb) / (m_ceilingDb - m_floorDb), 0.0f, 1.0f);
    // Truncation reserves 255 for the ceiling and above. With -96 and -12 dB as limits, -54 dB is
    // halfway and gives 127.
    return static_cast<int>(level * 255.0f);
}

SpectrumLevels::SpectrumLevels(float fullScalePower, float floorDb, float ceilingDb)
    : m_fullScalePower(fullScalePower), m_floorDb(floorDb), m_ceilingDb(ceilingDb) {
    // Non-negative floats order like their bit patterns, and Level is monotonic, so each level's
    // first power is found by bisection over the bits.
    const uint32_t infinity = BitsOf(std::numeric_limits<float>::infinity());
    auto firstReaching = [&](int level, uint32_t lo, uint32_t hi) { // in [lo, hi]; hi if none
        while (lo < hi) {
            const uint32_t mid = lo + (hi - lo) / 2;
            if (Level(FromBits(mid)) >= level) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        return lo;
    };
    m_below = Level(0.0f);
    m_above = Level(std::numeric_limits<float>::max());
    const uint32_t lowest = firstReaching(m_below + 1, 0, infinity);
    const uint32_t highest = firstReaching(m_above, 0, infinity);
    m_firstCell = lowest >> kCellShift;
    m_lastCell = highest >> kCellShift;
    m_cells.resize(m_lastCell - m_firstCell + 1);
    for (uint32_t cell = m_firstCell; cell <= m_lastCell; ++cell) {
        const uint32_t first = cell << kCellShift;
        const uint32_t last = first + (uint32_t(1) << kCellShift) - 1;
        const int level = Level(FromBits(first));
        const int top = Level(FromBits(last));
        // A cell records a single step, so a rise of two levels within one could not be
        // represented.
        if (top > level + 1) {
            throw std::logic_error("spectrum level steps finer than the lookup cells");
        }
        Cell& c = m_cells[cell - m_firstCell];
        c.level = level;
        // The maximum value marks a cell whose level stays constant.
        c.stepBits =
            top > level ? firstReaching(level + 1, first, last) : std::numeric_limits<uint32_t>::max();
    }
}

} // namespace echoloop::display
