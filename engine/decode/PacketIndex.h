#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

extern "C" {
#include <libavcodec/packet.h>
}

struct AVFormatContext;

namespace echoloop::engine {

class DecodeMonitor;
class FileChunkReader;

// Where every packet of one audio stream lies in the file and how many frames its decoding
// yields, read once through the demuxer without decoding. Lets several decoders rebuild the very
// packets the demuxer hands out, from any point of the file. A packet whose bytes are no single
// run of the file (an Ogg packet continued on the next page) is kept here whole. Decoding
// thread; read-only after.
class PacketIndex {
public:
    struct Packet {
        int64_t pos;     ///< byte offset in the file, or in the kept bytes when kept
        int size;        ///< bytes
        int flags;       ///< AV_PKT_FLAG_*
        uint32_t frames; ///< frames the decoder gives for it, after the start and end trims
        bool trims;      ///< carries side data, or the start trim still runs through it
        bool kept;       ///< its bytes are held by the index, not read from the file
    };
    struct SideData {
        size_t packet;
        AVPacketSideDataType type;
        std::vector<uint8_t> bytes;
    };

    /// About how many packets a stream holds and how many frames each gives, from the container's
    /// duration; no packets when it does not tell one.
    struct PacketEstimate {
        size_t packets;
        int frames;
    };
    static PacketEstimate Estimate(const AVFormatContext* format, int stream);

    /// Reads the packets of stream until the end of the file. Empty when the frames of one of them
    /// cannot be told before decoding or the stream changes its parameters on the way, so the file
    /// is no candidate for decoding in ranges. Throws EngineCancelled through the monitor.
    static std::optional<PacketIndex> Read(AVFormatContext* format, int stream, FileChunkReader& file,
                                           const DecodeMonitor& monitor);

    const std::vector<Packet>& Packets() const { return m_packets; }
    /// Side data of the packets that carry any (in practice the first and the last few).
    const std::vector<SideData>& Side() const { return m_side; }
    uint64_t Frames() const { return m_frames; }
    /// Fills packet with packet i's bytes from file and its side data. False when the file no
    /// longer holds them.
    bool Rebuild(size_t i, FileChunkReader& file, AVPacket* packet) const;

private:
    std::vector<Packet> m_packets;
    std::vector<SideData> m_side;
    std::vector<uint8_t> m_kept;
    uint64_t m_frames = 0;
};

} // namespace echoloop::engine
