#include "player/core/PlayProgress.h"

#include <algorithm>

namespace echoloop::player {

int ProgressPercent(uint64_t position, uint64_t from, uint64_t to) {
    if (to <= from || position <= from) {
        return 0;
    }
    return int((std::min(position, to) - from) * 100 / (to - from));
}

uint32_t RecordingFrameOfStretched(uint32_t from, uint32_t to, uint64_t stretchedPosition,
                                   uint64_t stretchedLength) {
    if (to <= from || stretchedLength == 0) {
        return from;
    }
    // The stretch keeps the order of the sound and spreads it evenly: the same share of the copy
    // is the same share of the original.
    const uint64_t heard = std::min(stretchedPosition, stretchedLength);
    return uint32_t(from + heard * uint64_t(to - from) / stretchedLength);
}

} // namespace echoloop::player
