#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace echoloop::engine {

class PacketIndex;

// One stretch of a file for one decoder: it decodes packets [preroll, end), drops what the packets
// before first give (they only rebuild the decoder's state) and writes the rest from firstFrame on.
struct DecodeRange {
    size_t preroll;
    size_t first;
    size_t end;
    uint64_t firstFrame;
    uint64_t frames;
};

/// Cuts the packets after the first headEnd (which are decoded apart, from the file's start) into
/// at most count ranges of about equal length, none shorter than minFrames, each with a pre-roll
/// of enough packets before it to rebuild an MPEG audio decoder's bit reservoir and overlap. A cut
/// never separates the start trim from the file's first packet nor the end trim from its last.
/// Empty when the rest is better decoded on from the head: too short, or a cut at headEnd is not
/// allowed.
std::vector<DecodeRange> PlanDecodeRanges(const PacketIndex& index, size_t headEnd, int count,
                                          uint64_t minFrames);

} // namespace echoloop::engine
