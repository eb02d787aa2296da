/*
 * Fills a 256-entry colour table by linear interpolation between five fixed stops.
 */
#include "engine/display/FlamePalette.h"

#include <cmath>

namespace echoloop::display {

namespace {

struct Stop {
    double at;
    int r, g, b;
};

constexpr Stop kStops[] = {
    {0.00, 0, 0, 0}, {0.25, 110, 0, 0}, {0.50, 230, 70, 0}, {0.75, 255, 190, 20}, {1.00, 255, 255, 255},
};

} // namespace

FlamePalette::FlamePalette() {
    for (int i = 0; i < 256; ++i) {
        const double t = i / 255.0;
        int s = 0;
        // The bound leaves s at most 3, so stop s + 1 exists even at t = 1. Level 64 gives t just
        // above 0.25 and mixes the second and third stops.
        while (s + 2 < static_cast<int>(std::size(kStops)) && t > kStops[s + 1].at) {
            ++s;
        }
        const Stop& a = kStops[s];
        const Stop& b = kStops[s + 1];
        const double f = (t - a.at) / (b.at - a.at);
        auto mix = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
        m_colors[i] = qRgb(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
    }
}

} // namespace echoloop::display
