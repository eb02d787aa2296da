#include "engine/decode/RangedFileDecoder.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/EngineError.h"
#include "engine/IEditor.h"
#include "engine/decode/DecodeMonitor.h"
#include "engine/decode/FfmpegHandles.h"
#include "engine/decode/FileChunkReader.h"
#include "engine/decode/PacketIndex.h"
#include "engine/decode/RangeDecoder.h"
#include "engine/decode/RangeRefused.h"
#include "engine/pcm/PeakPyramid.h"

namespace echoloop::engine {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(20);

// The coarser peaks, built over the ranges on as many threads as there are cores once the finest
// level is complete, then joined over the seams.
void BuildUpperPeaks(PeakPyramid& peaks, const std::vector<DecodeRange>& ranges) {
    peaks.SizeUpper();
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, ranges.size());
    auto build = [&](size_t worker) {
        for (size_t i = worker; i < ranges.size(); i += workers) {
            peaks.BuildUpper(ranges[i].firstFrame, ranges[i].frames);
        }
    };
    std::vector<std::future<void>> running;
    size_t worker = 1;
    try {
        for (; worker < workers; ++worker) {
            running.push_back(std::async(std::launch::async, build, worker));
        }
    } catch (const std::system_error&) {
        // No thread to be had: this one builds what the others would have.
        for (; worker < workers; ++worker) {
            build(worker);
        }
    }
    build(0);
    for (std::future<void>& result : running) {
        result.get();
    }
    std::vector<uint64_t> seams;
    for (size_t i = 1; i < ranges.size(); ++i) {
        seams.push_back(ranges[i].firstFrame);
    }
    peaks.JoinUpper(seams);
}

} // namespace

bool RangedFileDecoder::Applies(const AVCodecParameters* params) const {
    // MPEG audio frames carry all a decoder needs but a bit reservoir and an overlap that a short
    // pre-roll rebuilds; a Vorbis packet needs only the block before it. Both tell their frames
    // before decoding. WMA does not: its container counts in milliseconds, and how many frames a
    // superframe completes depends on the bits carried over from the one before.
    const AVCodecID id = params->codec_id;
    const bool mpegAudio = id == AV_CODEC_ID_MP1 || id == AV_CODEC_ID_MP2 || id == AV_CODEC_ID_MP3;
    return m_decoders > 1 && (mpegAudio || id == AV_CODEC_ID_VORBIS) && params->sample_rate > 0 &&
           params->ch_layout.nb_channels > 0;
}

std::optional<DecodedStore> RangedFileDecoder::Decode(AVFormatContext* format, int stream,
                                                      DecodeMonitor& monitor) const {
    const AVCodecParameters* params = format->streams[stream]->codecpar;
    const int rate = params->sample_rate;
    std::optional<PacketIndex> index;
    {
        FileChunkReader file(m_path);
        index = PacketIndex::Read(format, stream, file, monitor);
    }
    if (!index) {
        return std::nullopt;
    }
    const uint64_t minFrames = static_cast<uint64_t>(std::max(m_minRangeMs, 0)) * rate / 1000;
    const std::vector<DecodeRange> ranges = PlanDecodeRanges(*index, m_decoders, minFrames);
    if (ranges.empty()) {
        return std::nullopt;
    }

    DecodedStore store;
    store.decoders = static_cast<int>(ranges.size());
    store.writer =
        std::make_unique<MappedPcmWriter>(m_cacheDir, rate, params->ch_layout.nb_channels == 1 ? 1 : 2);
    store.writer->SetLength(index->Frames());
    std::vector<std::unique_ptr<RangeDecoder>> decoders;
    try {
        for (const DecodeRange& range : ranges) {
            decoders.push_back(std::make_unique<RangeDecoder>(params, m_path, *index, *store.writer, range));
        }
    } catch (const EngineError&) {
        return std::nullopt;
    }

    std::atomic<bool> stop{false};
    std::atomic<uint64_t> done{0};
    const std::atomic<bool>* cancel = monitor.CancelFlag();
    std::vector<std::future<void>> running;
    bool refused = false;
    bool cancelled = false;
    try {
        for (const auto& decoder : decoders) {
            running.push_back(
                std::async(std::launch::async, [&, d = decoder.get()] { d->Run(stop, cancel, done); }));
        }
    } catch (const std::system_error&) {
        // No thread to be had: the ones started stop, and one decoder does it all.
        refused = true;
        stop.store(true);
    }
    const uint64_t total = ranges.back().end - ranges.front().first;
    for (std::future<void>& result : running) {
        do {
            monitor.Report(done.load(std::memory_order_relaxed), total);
        } while (result.wait_for(kPoll) != std::future_status::ready);
        try {
            result.get();
        } catch (const EngineCancelled&) {
            cancelled = true;
        } catch (const RangeRefused&) {
            refused = true;
        } catch (const EngineError&) {
            refused = true;
        }
        // One range that cannot be had makes the others pointless.
        stop.store(refused || cancelled);
    }
    if (cancelled) {
        throw EngineCancelled();
    }
    if (refused) {
        return std::nullopt;
    }
    for (const auto& decoder : decoders) {
        decoder->JoinPeaks();
        if (decoder->MinKbps() > 0) {
            store.minKbps =
                store.minKbps == 0 ? decoder->MinKbps() : std::min(store.minKbps, decoder->MinKbps());
        }
        store.maxKbps = std::max(store.maxKbps, decoder->MaxKbps());
    }
    // The decoders and the index are done with: freed before the upper peaks take their room.
    decoders.clear();
    index.reset();
    BuildUpperPeaks(*store.writer->Peaks(), ranges);
    return store;
}

} // namespace echoloop::engine
