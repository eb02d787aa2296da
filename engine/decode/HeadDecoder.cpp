#include "engine/decode/HeadDecoder.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include "engine/EngineError.h"
#include "engine/IEditor.h"
#include "engine/decode/FfmpegContainer.h"
#include "engine/decode/RangeRefused.h"

namespace echoloop::engine {

HeadDecoder::HeadDecoder(const QString& path, int soundTrack, MappedPcmWriter& store, size_t limit,
                         uint64_t limitFrames)
    : m_store(store), m_limit(limit), m_format(OpenContainer(path)),
      m_stream(SelectAudioStream(m_format.get(), path, soundTrack)), m_pcm(store.RangeAt(0)),
      m_peaks(store.Peaks() ? std::make_unique<PeakPyramid>(store.Channels()) : nullptr),
      m_decoder(std::make_unique<FfmpegAudioDecoder>(m_format->streams[m_stream]->codecpar, path,
                                                     static_cast<DecodedPcmSink&>(*this))) {
    // Sized here, on the thread that made the store: grown on the decoding thread, its room would
    // stay with that thread's heap after the decode.
    if (m_peaks) {
        m_peaks->Reserve(limitFrames);
    }
}

void HeadDecoder::Run(const std::atomic<bool>* cancel, std::atomic<uint64_t>& done) {
    PacketHandle packet(av_packet_alloc());
    if (!packet) {
        throw RangeRefused();
    }
    bool toTheEnd = false;
    for (;;) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            throw EngineCancelled();
        }
        if (m_end.load(std::memory_order_relaxed) == End::Abandon) {
            throw RangeRefused();
        }
        if (m_sizes.size() == m_limit && !toTheEnd) {
            toTheEnd = GoesOn();
            if (!toTheEnd) {
                break;
            }
        }
        // A read error ends the stream, as it does for one decoder.
        if (av_read_frame(m_format.get(), packet.get()) < 0) {
            m_decoder->Flush();
            // Ended early, it still waits for the word, as at the limit: what the caller does next
            // depends on the plan made with it.
            GoesOn();
            break;
        }
        if (packet->stream_index == m_stream) {
            m_sizes.push_back(packet->size);
            m_decoder->Decode(packet.get());
            done.fetch_add(1, std::memory_order_relaxed);
        }
        av_packet_unref(packet.get());
    }
    m_pcm.Flush();
}

void HeadDecoder::Settle(End end) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_end.load() != End::Undecided && end != End::Abandon) {
            return;
        }
        m_end.store(end);
    }
    m_told.notify_all();
}

bool HeadDecoder::GoesOn() {
    std::unique_lock lock(m_mutex);
    m_told.wait(lock, [this] { return m_end.load() != End::Undecided; });
    if (m_end.load() == End::Abandon) {
        throw RangeRefused();
    }
    return m_end.load() == End::AtFileEnd;
}

void HeadDecoder::Start(int rate, int channels) {
    if (rate != m_store.Rate() || channels != m_store.Channels()) {
        throw RangeRefused();
    }
}

void HeadDecoder::Append(const int16_t* samples, uint64_t frames) {
    if (m_peaks) {
        m_peaks->Append(samples, frames);
    }
    m_pcm.Append(samples, frames);
}

void HeadDecoder::Commit(uint64_t frames) {
    const int16_t* committed = m_pcm.Commit(frames);
    if (m_peaks) {
        m_peaks->Append(committed, frames);
    }
}

} // namespace echoloop::engine
