#pragma once

#include <cstdint>

namespace echoloop::player {

// Where the progress bar and the cursor stand while something plays. The bar measures what is
// heard within what is being worked on (the sentence in repeat mode, else the whole recording),
// not within the last play request, so pausing and resuming does not start it over.

/// How far position has come through [from, to), in whole percent, 0 to 100.
int ProgressPercent(uint64_t position, uint64_t from, uint64_t to);

/// The recording's frame being heard while a time-stretched copy of its frames [from, to) plays,
/// stretchedPosition frames into the copy's stretchedLength.
uint32_t RecordingFrameOfStretched(uint32_t from, uint32_t to, uint64_t stretchedPosition,
                                   uint64_t stretchedLength);

} // namespace echoloop::player
