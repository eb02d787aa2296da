#include "engine/decode/PacketIndex.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
}

#include "engine/EngineError.h"
#include "engine/decode/DecodeMonitor.h"
#include "engine/decode/FfmpegHandles.h"
#include "engine/decode/FileChunkReader.h"

namespace echoloop::engine {

namespace {

// Far beyond any audio codec's frame (MPEG audio: 1152), so a broken duration cannot size the
// store before the decoders had their say.
constexpr int64_t kMostFramesPerPacket = 1 << 16;

// The decoder's own bookkeeping of the start and end trims the demuxer asks for (encoder delay
// and padding), packet by packet, so the frames of every packet are known before decoding.
class TrimModel {
public:
    struct Outcome {
        uint32_t frames;
        bool trims;
    };

    /// frames: what the packet holds before any trim.
    Outcome Next(const AVPacket* packet, int64_t frames) {
        const bool carried = m_skip > 0;
        int64_t discard = 0;
        size_t sideSize = 0;
        const uint8_t* side = av_packet_get_side_data(packet, AV_PKT_DATA_SKIP_SAMPLES, &sideSize);
        if (side && sideSize >= 10) {
            m_skip = AV_RL32(side);
            discard = AV_RL32(side + 4);
        }
        if ((packet->flags & AV_PKT_FLAG_DISCARD) != 0) {
            m_skip = std::max<int64_t>(0, m_skip - frames);
            frames = 0;
        } else if (m_skip > 0) {
            const int64_t skipped = std::min(frames, m_skip);
            m_skip -= skipped;
            frames -= skipped;
        }
        if (discard > 0 && discard <= frames) {
            frames -= discard;
        }
        return {static_cast<uint32_t>(frames),
                carried || packet->side_data_elems > 0 || (packet->flags & AV_PKT_FLAG_DISCARD) != 0};
    }

private:
    int64_t m_skip = 0;
};

} // namespace

std::optional<PacketIndex> PacketIndex::Read(AVFormatContext* format, int stream, FileChunkReader& file,
                                             const DecodeMonitor& monitor) {
    PacketHandle packet(av_packet_alloc());
    if (!packet) {
        throw EngineError(EngineError::tr("Out of memory while opening the file."));
    }
    // Packet durations count in the stream's time base; the decoder's trims count in frames.
    const AVRational timeBase = format->streams[stream]->time_base;
    const AVRational frameTime{1, format->streams[stream]->codecpar->sample_rate};
    PacketIndex index;
    TrimModel trims;
    bool plain = true;
    // A read error ends the stream, as it does for one decoder.
    while (plain && av_read_frame(format, packet.get()) >= 0) {
        monitor.CheckCancel();
        if (packet->stream_index == stream) {
            const int64_t frames = av_rescale_q(packet->duration, timeBase, frameTime);
            const uint8_t* bytes = file.Read(packet->pos, packet->size);
            plain = frames > 0 && frames <= kMostFramesPerPacket && bytes &&
                    std::memcmp(bytes, packet->data, static_cast<size_t>(packet->size)) == 0;
            const TrimModel::Outcome outcome = trims.Next(packet.get(), frames);
            for (int i = 0; i < packet->side_data_elems; ++i) {
                const AVPacketSideData& side = packet->side_data[i];
                index.m_side.push_back({index.m_packets.size(), side.type,
                                        std::vector<uint8_t>(side.data, side.data + side.size)});
            }
            index.m_packets.push_back(
                {packet->pos, packet->size, packet->flags, outcome.frames, outcome.trims});
            index.m_frames += outcome.frames;
        }
        av_packet_unref(packet.get());
    }
    if (!plain || index.m_packets.empty()) {
        return std::nullopt;
    }
    return index;
}

bool PacketIndex::Rebuild(size_t i, FileChunkReader& file, AVPacket* packet) const {
    const Packet& entry = m_packets[i];
    const uint8_t* bytes = file.Read(entry.pos, entry.size);
    av_packet_unref(packet);
    if (!bytes || av_new_packet(packet, entry.size) < 0) {
        return false;
    }
    std::memcpy(packet->data, bytes, static_cast<size_t>(entry.size));
    packet->flags = entry.flags;
    auto side = std::lower_bound(m_side.begin(), m_side.end(), i, [](const SideData& s, size_t packetIndex) {
        return s.packet < packetIndex;
    });
    for (; side != m_side.end() && side->packet == i; ++side) {
        uint8_t* data = av_packet_new_side_data(packet, side->type, side->bytes.size());
        if (!data) {
            return false;
        }
        std::memcpy(data, side->bytes.data(), side->bytes.size());
    }
    return true;
}

} // namespace echoloop::engine
