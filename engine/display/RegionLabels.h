#pragma once

#include <vector>

namespace echoloop::engine {
class IRegions;
}

namespace echoloop::display {

/// The number each region shows on the waveform: its place in time (1 for the earliest start),
/// whatever its number among the regions, which follows creation. Index n - 1 holds region n's
/// label; regions starting together keep their numbers' order. GUI thread.
std::vector<int> RegionLabelsInTimeOrder(const echoloop::engine::IRegions& regions);

} // namespace echoloop::display
