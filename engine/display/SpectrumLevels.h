#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace echoloop::display {

// Turns a bin's squared magnitude into the flame palette's 0..255 intensity: dB under a full-scale
// sine, from floorDb (0) to ceilingDb (255). Level() is the formula; Lookup() gives the same
// answer without a logarithm, which is most of a column's cost otherwise. The float's exponent
// and top mantissa bits pick a cell narrow enough to hold at most one level step, so one table
// read and one comparison with that step's exact threshold give the level.
class SpectrumLevels {
public:
    /// fullScalePower: the squared magnitude of a full-scale sine's peak bin.
    SpectrumLevels(float fullScalePower, float floorDb, float ceilingDb);

    /// The reference formula.
    int Level(float power) const;

    /// Same as Level(power) for every power >= 0.
    int Lookup(float power) const {
        const uint32_t bits = BitsOf(power);
        const uint32_t cell = bits >> kCellShift;
        if (cell < m_firstCell) {
            return m_below;
        }
        if (cell > m_lastCell) {
            return m_above;
        }
        const Cell& c = m_cells[cell - m_firstCell];
        return c.level + (bits >= c.stepBits ? 1 : 0);
    }

private:
    // 6 mantissa bits: a cell spans under 0.07 dB, a level step about 0.33 dB.
    static constexpr int kCellShift = 23 - 6;
    struct Cell {
        uint32_t stepBits; // first power (as bits) in the cell one level up; none: UINT32_MAX
        int level;         // level at the cell's first power
    };
    static uint32_t BitsOf(float value) { return std::bit_cast<uint32_t>(value); }
    static float FromBits(uint32_t bits) { return std::bit_cast<float>(bits); }

    float m_fullScalePower;
    float m_floorDb;
    float m_ceilingDb;
    uint32_t m_firstCell = 0;
    uint32_t m_lastCell = 0;
    int m_below = 0;
    int m_above = 255;
    std::vector<Cell> m_cells;
};

} // namespace echoloop::display
