#include "engine/decode/DecodeRangePlan.h"

#include <algorithm>

#include "engine/decode/PacketIndex.h"

namespace echoloop::engine {

namespace {

// Layer III reaches back at most 511 bytes of main data into earlier frames, and a frame's output
// overlaps the one before it: a few frames and a few reservoirs' worth of bytes rebuild both.
constexpr size_t kPrerollPackets = 4;
constexpr int64_t kPrerollBytes = 4 * 511;

size_t PrerollStart(const std::vector<PacketIndex::Packet>& packets, size_t cut) {
    size_t start = cut;
    int64_t bytes = 0;
    while (start > 0 && (cut - start < kPrerollPackets || bytes < kPrerollBytes)) {
        --start;
        bytes += packets[start].size;
    }
    return start;
}

} // namespace

std::vector<DecodeRange> PlanDecodeRanges(const PacketIndex& index, size_t headEnd, int count,
                                          uint64_t minFrames) {
    const std::vector<PacketIndex::Packet>& packets = index.Packets();
    if (headEnd == 0 || headEnd >= packets.size()) {
        return {};
    }
    uint64_t headFrames = 0;
    for (size_t i = 0; i < headEnd; ++i) {
        headFrames += packets[i].frames;
    }
    const uint64_t rest = index.Frames() - headFrames;
    if (minFrames > 0) {
        count =
            static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(std::max(count, 0)), rest / minFrames));
    }
    if (count < 1) {
        return {};
    }
    // The trims live in the first and last packets. Only the head starts from the file's start and
    // sees the start trim exactly as one decoder does; a range must start after it, and the last
    // range must hold the whole end trim.
    const size_t half = packets.size() / 2;
    size_t startTrimEnd = 0;
    size_t endTrimStart = packets.size();
    for (size_t i = 0; i < packets.size(); ++i) {
        if (packets[i].trims) {
            if (i < half) {
                startTrimEnd = i + 1;
            } else {
                endTrimStart = std::min(endTrimStart, i);
            }
        }
    }
    auto allowed = [&](size_t cut, size_t preroll) {
        return cut <= endTrimStart && (preroll == 0 || preroll >= startTrimEnd);
    };
    if (!allowed(headEnd, PrerollStart(packets, headEnd))) {
        return {};
    }

    std::vector<DecodeRange> ranges;
    DecodeRange current{PrerollStart(packets, headEnd), headEnd, 0, headFrames, 0};
    uint64_t frame = headFrames;
    int made = 1;
    for (size_t i = headEnd; i < packets.size(); ++i) {
        const uint64_t target =
            headFrames + rest * static_cast<uint64_t>(made) / static_cast<uint64_t>(count);
        const size_t preroll = PrerollStart(packets, i);
        if (made < count && frame >= target && i > current.first && allowed(i, preroll)) {
            current.end = i;
            current.frames = frame - current.firstFrame;
            ranges.push_back(current);
            current = {preroll, i, 0, frame, 0};
            ++made;
        }
        frame += packets[i].frames;
    }
    current.end = packets.size();
    current.frames = frame - current.firstFrame;
    ranges.push_back(current);
    return ranges;
}

} // namespace echoloop::engine
