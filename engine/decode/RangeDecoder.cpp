/*
 * Run rebuilds the packets from preroll up to end and feeds them to m_decoder, which hands its
 * frames to m_sink. The sink drops them until packet first is reached, so the pre-roll only builds
 * up decoder state. Rejected packets and the frame total are judged after the loop.
 */
#include "engine/decode/RangeDecoder.h"

#include <algorithm>

#include "engine/EngineError.h"
#include "engine/IEditor.h"
#include "engine/decode/FfmpegHandles.h"
#include "engine/decode/PacketIndex.h"
#include "engine/decode/RangeRefused.h"

namespace echoloop::engine {

namespace {

// The first pre-roll packets meet an empty bit reservoir and may be rejected; those right before
// the range build the state its first frame starts from and must decode cleanly.
constexpr size_t kCleanPrerollPackets = 2;

} // namespace

RangeDecoder::RangeDecoder(const AVCodecParameters* params, const QString& path, const PacketIndex& index,
                           MappedPcmWriter& store, const DecodeRange& range)
    : m_index(index), m_range(range), m_file(path), m_sink(store, range), m_decoder(params, path, m_sink) {}

void RangeDecoder::Run(const std::atomic<bool>& stop, const std::atomic<bool>* cancel,
                       std::atomic<uint64_t>& done) {
    PacketHandle packet(av_packet_alloc());
    if (!packet) {
        throw RangeRefused();
    }
    // The min keeps a short pre-roll from reaching back before its start. With preroll 10 and
    // first 15 this gives 13: rejections in packets 10 to 12 are forgiven, later ones refuse the
    // range.
    const size_t cleanFrom = m_range.first - std::min(m_range.first - m_range.preroll, kCleanPrerollPackets);
    uint64_t rejectedEarly = 0;
    for (size_t i = m_range.preroll; i < m_range.end; ++i) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            throw EngineCancelled();
        }
        if (stop.load(std::memory_order_relaxed)) {
            throw RangeRefused();
        }
        if (i == m_range.first) {
            m_sink.EndPreroll();
        }
        if (i == cleanFrom) {
            rejectedEarly = m_decoder.Rejected();
        }
        if (!m_index.Rebuild(i, m_file, packet.get())) {
            throw RangeRefused();
        }
        m_decoder.Decode(packet.get());
        if (i >= m_range.first) {
            done.fetch_add(1, std::memory_order_relaxed);
        }
    }
    // Only the range holding the file's last packet drains the decoder. This comes before the
    // checks below, so drained frames count towards the total Finish demands.
    if (m_range.end == m_index.Packets().size()) {
        m_decoder.Flush();
    }
    if (m_decoder.Rejected() > rejectedEarly) {
        throw RangeRefused();
    }
    m_sink.Finish();
}

} // namespace echoloop::engine
