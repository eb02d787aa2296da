#pragma once

#include <cstddef>
#include <vector>

#include "analysis/core/Dtw.h"

namespace echoloop::analysis {

// A DTW path read as a function from A's frames to B's: where in B the moment at A's frame a is.
// A frame of A that the path holds while B moves on (B lingered there) maps to the middle of the
// B frames it holds; between frames the map is linear, so it is monotonic and continuous.
class WarpMap {
public:
    WarpMap() = default;
    /// path must cover every frame of A in order (as AlignSequences' paths do).
    explicit WarpMap(const DtwPath& path);

    /// B's frame position for A's frame position a (both fractional); clamped to A's frames.
    double ToB(double a) const;
    /// How many frames of A the map covers.
    size_t FramesA() const { return m_b.size(); }
    bool Empty() const { return m_b.empty(); }

private:
    std::vector<double> m_b; // per frame of A, where it sits in B
};

} // namespace echoloop::analysis
