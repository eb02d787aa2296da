/*
 * Flattens a DTW path into one B position per frame of A, then reads between those positions by
 * linear interpolation.
 */
#include "analysis/core/WarpMap.h"

#include <algorithm>
#include <cmath>

namespace echoloop::analysis {

WarpMap::WarpMap(const DtwPath& path) {
    if (path.steps.empty()) {
        return;
    }
    m_b.resize(path.steps.back().a + 1, 0.0);
    size_t k = 0;
    while (k < path.steps.size()) {
        const size_t a = path.steps[k].a;
        const size_t first = path.steps[k].b;
        size_t last = first;
        for (; k < path.steps.size() && path.steps[k].a == a; ++k) {
            last = path.steps[k].b;
        }
        // A frame of A held over B frames 4 to 7 is stored as 5.5.
        m_b[a] = 0.5 * double(first + last);
    }
}

double WarpMap::ToB(double a) const {
    if (m_b.empty()) {
        return 0.0;
    }
    const double clamped = std::clamp(a, 0.0, double(m_b.size() - 1));
    const auto below = static_cast<size_t>(std::floor(clamped));
    // The last frame has no successor to interpolate towards, so its value is returned as it is.
    if (below + 1 >= m_b.size()) {
        return m_b.back();
    }
    const double fraction = clamped - double(below);
    return m_b[below] + fraction * (m_b[below + 1] - m_b[below]);
}

} // namespace echoloop::analysis
