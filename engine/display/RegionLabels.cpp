/*
 * Ranks the regions by start frame and writes each rank back under the region's own number.
 */
#include "engine/display/RegionLabels.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "engine/IRegions.h"

namespace echoloop::display {

std::vector<int> RegionLabelsInTimeOrder(const echoloop::engine::IRegions& regions) {
    const int count = regions.GetCount();
    std::vector<std::pair<uint32_t, int>> byStart;
    byStart.reserve(count);
    for (int n = 1; n <= count; ++n) {
        byStart.emplace_back(regions.GetRegion(n).start, n);
    }
    // Pairs compare by start, then by number, which settles equal starts. Starts 500, 100, 300
    // give labels 3, 1, 2.
    std::sort(byStart.begin(), byStart.end());
    std::vector<int> labels(count);
    for (int place = 0; place < count; ++place) {
        labels[byStart[place].second - 1] = place + 1;
    }
    return labels;
}

} // namespace echoloop::display
