#include "engine/decode/PacketIndex.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/vorbis_parser.h>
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
// An Ogg page: its header, a segment table of up to 255 entries, and up to 255 × 255 bytes.
constexpr int kMostPageBytes = 27 + 255 + 255 * 255;
// An ASF payload header: a few bytes of numbers and the replicated data, a few bytes in practice.
constexpr int kMostPayloadHeaderBytes = 512;

// WMA versions 1 and 2 without the bit reservoir (as FFmpeg's own encoder writes them) hold one
// frame in every packet, its length fixed by the rate and the version. With the reservoir a packet
// completes a varying number of frames, some of them begun in the packet before; such files stay
// with one decoder. 0 when the packets are not one frame each.
int WmaFrameLength(const AVCodecParameters* params) {
    const bool version1 = params->codec_id == AV_CODEC_ID_WMAV1;
    const int flagsAt = version1 ? 2 : 4;
    if (params->extradata == nullptr || params->extradata_size < flagsAt + 2) {
        return 0;
    }
    constexpr unsigned kBitReservoir = 0x0002;
    if ((AV_RL16(params->extradata + flagsAt) & kBitReservoir) != 0) {
        return 0;
    }
    const int rate = params->sample_rate;
    const int bits = rate <= 16000 ? 9 : rate <= 22050 || (version1 && rate <= 32000) ? 10 : 11;
    return 1 << bits;
}

// How many frames the decoder gives for a packet before any trim. The container's duration says
// so for most codecs; ASF's counts in milliseconds, so a WMA packet's frames come from the codec's
// frame length. A Vorbis packet gives the overlap of its block and the one before. For both, the
// decoder's very first packet only primes that overlap; Ogg's durations follow the granule
// positions instead (the first counts as if a short block came before it, the last is already
// trimmed), so the blocks are read from the packets themselves.
class PacketFrames {
public:
    explicit PacketFrames(const AVStream* stream)
        : m_timeBase(stream->time_base), m_frameTime{1, stream->codecpar->sample_rate} {
        const AVCodecParameters* params = stream->codecpar;
        if (params->codec_id == AV_CODEC_ID_VORBIS) {
            m_vorbis = av_vorbis_parse_init(params->extradata, params->extradata_size);
            m_valid = m_vorbis != nullptr;
        } else if (params->codec_id == AV_CODEC_ID_WMAV1 || params->codec_id == AV_CODEC_ID_WMAV2) {
            m_wmaFrames = WmaFrameLength(params);
            m_wmaBlockAlign = params->block_align;
            m_valid = m_wmaFrames > 0;
        }
    }
    ~PacketFrames() { av_vorbis_parse_free(&m_vorbis); }
    PacketFrames(const PacketFrames&) = delete;
    PacketFrames& operator=(const PacketFrames&) = delete;

    /// The frames of packet; negative when they cannot be told.
    int64_t Of(const AVPacket* packet) {
        if (!m_valid) {
            return -1;
        }
        if (!m_vorbis && m_wmaFrames == 0) {
            const int64_t frames = av_rescale_q(packet->duration, m_timeBase, m_frameTime);
            return frames > 0 ? frames : -1;
        }
        int64_t frames = m_wmaFrames;
        if (m_vorbis) {
            // Header packets inside the stream count as damage here.
            frames = av_vorbis_parse_frame(m_vorbis, packet->data, packet->size);
        } else if (packet->size < m_wmaBlockAlign) {
            // The decoder refuses a packet shorter than the block alignment.
            frames = -1;
        }
        const size_t seen = m_seen++;
        if (frames <= 0) {
            return -1;
        }
        // The decoder's very first packet only primes the overlap with the next; a WMA frame
        // comes out one packet late besides, the last one only when the decoder is drained.
        return seen < (m_wmaFrames > 0 ? 2u : 1u) ? 0 : frames;
    }

    /// Frames the decoder gives only when drained at the end, counted with the last packet.
    int64_t AtTheEnd() const { return m_wmaFrames > 0 && m_seen >= 2 ? m_wmaFrames : 0; }

private:
    AVRational m_timeBase;
    AVRational m_frameTime;
    AVVorbisParseContext* m_vorbis = nullptr;
    int m_wmaFrames = 0;
    int m_wmaBlockAlign = 0;
    bool m_valid = true;
    size_t m_seen = 0;
};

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

// Where a packet's bytes lie in the file. Most demuxers give a packet's own offset; Ogg gives the
// offset of the page it begins in, where the packets follow the page header one after the other,
// and ASF that of the data packet, where each payload has a short header of its own. A packet
// continued over a page or data packet boundary is no single run and is not found.
class PacketLocator {
public:
    /// The offset of packet's bytes, or -1.
    int64_t Find(const AVPacket* packet, FileChunkReader& file) {
        const int size = packet->size;
        const bool afterTheLast = packet->pos == m_lastPos && m_lastEnd >= 0;
        const int64_t from = afterTheLast ? m_lastEnd : packet->pos;
        int64_t at = -1;
        if (const uint8_t* bytes = file.Read(from, size);
            bytes && std::memcmp(bytes, packet->data, static_cast<size_t>(size)) == 0) {
            at = from;
        } else {
            // Behind a payload header when it follows the last packet, else behind a page header
            // and the tail of a packet continued from the page before.
            const int reach = afterTheLast ? kMostPayloadHeaderBytes : kMostPageBytes;
            int got = 0;
            const uint8_t* run = file.ReadUpTo(from, reach + size, got);
            const void* found =
                run ? memmem(run, static_cast<size_t>(got), packet->data, static_cast<size_t>(size))
                    : nullptr;
            if (found) {
                at = from + (static_cast<const uint8_t*>(found) - run);
            }
        }
        m_lastPos = packet->pos;
        m_lastEnd = at >= 0 ? at + size : -1;
        return at;
    }

private:
    int64_t m_lastPos = -1;
    int64_t m_lastEnd = -1;
};

// A chained Ogg file or a stream that changes its rate or layout on the way: a range after the
// change would start from the wrong parameters.
bool ChangesStream(const AVPacket* packet) {
    return av_packet_get_side_data(packet, AV_PKT_DATA_NEW_EXTRADATA, nullptr) != nullptr ||
           av_packet_get_side_data(packet, AV_PKT_DATA_PARAM_CHANGE, nullptr) != nullptr;
}

} // namespace

std::optional<PacketIndex> PacketIndex::Read(AVFormatContext* format, int stream, FileChunkReader& file,
                                             const DecodeMonitor& monitor) {
    PacketHandle packet(av_packet_alloc());
    if (!packet) {
        throw EngineError(EngineError::tr("Out of memory while opening the file."));
    }
    PacketFrames packetFrames(format->streams[stream]);
    PacketLocator locator;
    PacketIndex index;
    // Sized once, with a little to spare: grown by doubling, the index would keep freeing large
    // blocks, after which the allocator holds on to freed memory far longer (its thresholds
    // follow the largest block freed).
    index.m_packets.reserve(Estimate(format, stream).packets * 21 / 20);
    TrimModel trims;
    bool plain = true;
    // A read error ends the stream, as it does for one decoder.
    while (plain && av_read_frame(format, packet.get()) >= 0) {
        monitor.CheckCancel();
        if (packet->stream_index == stream) {
            const int64_t frames = packetFrames.Of(packet.get());
            plain = frames >= 0 && frames <= kMostFramesPerPacket && packet->size > 0 &&
                    (index.m_packets.empty() || !ChangesStream(packet.get()));
            int64_t pos = locator.Find(packet.get(), file);
            const bool kept = pos < 0;
            if (kept) {
                pos = static_cast<int64_t>(index.m_kept.size());
                index.m_kept.insert(index.m_kept.end(), packet->data, packet->data + packet->size);
            }
            const TrimModel::Outcome outcome = trims.Next(packet.get(), frames);
            for (int i = 0; i < packet->side_data_elems; ++i) {
                const AVPacketSideData& side = packet->side_data[i];
                index.m_side.push_back({index.m_packets.size(), side.type,
                                        std::vector<uint8_t>(side.data, side.data + side.size)});
            }
            index.m_packets.push_back(
                {pos, packet->size, packet->flags, outcome.frames, outcome.trims, kept});
            index.m_frames += outcome.frames;
        }
        av_packet_unref(packet.get());
    }
    if (!plain || index.m_packets.empty()) {
        return std::nullopt;
    }
    const int64_t drained = packetFrames.AtTheEnd();
    index.m_packets.back().frames += static_cast<uint32_t>(drained);
    index.m_frames += static_cast<uint64_t>(drained);
    index.m_kept.shrink_to_fit();
    return index;
}

PacketIndex::PacketEstimate PacketIndex::Estimate(const AVFormatContext* format, int stream) {
    const AVCodecParameters* params = format->streams[stream]->codecpar;
    // MPEG audio states its frame size; a Vorbis packet mostly holds a long block's 1024 frames.
    constexpr int kTypicalPacketFrames = 1024;
    const int packetFrames = params->frame_size > 0 ? params->frame_size : kTypicalPacketFrames;
    if (format->duration <= 0 || params->sample_rate <= 0) {
        return {0, packetFrames};
    }
    // A duration beyond ten hours is more likely a broken header than a recording.
    constexpr double kLongestSeconds = 10 * 3600.0;
    const double seconds = std::min(static_cast<double>(format->duration) / AV_TIME_BASE, kLongestSeconds);
    return {static_cast<size_t>(seconds * params->sample_rate / packetFrames), packetFrames};
}

bool PacketIndex::Rebuild(size_t i, FileChunkReader& file, AVPacket* packet) const {
    const Packet& entry = m_packets[i];
    const uint8_t* bytes = entry.kept ? m_kept.data() + entry.pos : file.Read(entry.pos, entry.size);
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
