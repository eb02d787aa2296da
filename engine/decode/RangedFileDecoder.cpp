#include "engine/decode/RangedFileDecoder.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include <malloc.h>

#include "engine/EngineError.h"
#include "engine/IEditor.h"
#include "engine/decode/DecodeMonitor.h"
#include "engine/decode/FfmpegHandles.h"
#include "engine/decode/FileChunkReader.h"
#include "engine/decode/PacketIndex.h"
#include "engine/decode/RangeDecoder.h"
#include "engine/decode/RangeRefused.h"
#include "engine/decode/RangeSink.h"
#include "engine/pcm/PeakPyramid.h"

namespace echoloop::engine {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(20);
// Each decoder takes several ranges in turn, the next free one whenever it is done: stretches of
// the file decode at different speeds, and with one range each the first decoder to finish
// would idle while the slowest finishes its own. With many small ranges that idle tail is short;
// a range costs only its pre-roll and a decoder's set-up.
constexpr int kRangesPerDecoder = 16;

// What a range leaves behind once its decoder is gone.
struct FinishedRange {
    RangeSink::HeldPeaks heldPeaks;
    int minKbps = 0;
    int maxKbps = 0;
};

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
    const std::vector<DecodeRange> ranges =
        PlanDecodeRanges(*index, m_decoders * kRangesPerDecoder, minFrames);
    if (ranges.size() < 2) {
        return std::nullopt;
    }
    const size_t workers = std::min<size_t>(static_cast<size_t>(m_decoders), ranges.size());

    DecodedStore store;
    store.decoders = static_cast<int>(workers);
    store.writer =
        std::make_unique<MappedPcmWriter>(m_store, rate, params->ch_layout.nb_channels == 1 ? 1 : 2);
    store.writer->SetLength(index->Frames());

    std::atomic<bool> stop{false};
    std::atomic<uint64_t> done{0};
    std::atomic<size_t> nextRange{0};
    std::vector<FinishedRange> finished(ranges.size());
    const std::atomic<bool>* cancel = monitor.CancelFlag();
    // A decoder lives only while its range decodes, so no more of them hold memory at once than
    // there are workers.
    auto work = [&] {
        for (size_t i = nextRange++; i < ranges.size() && !stop.load(); i = nextRange++) {
            RangeDecoder decoder(params, m_path, *index, *store.writer, ranges[i]);
            decoder.Run(stop, cancel, done);
            finished[i] = {decoder.TakeHeldPeaks(), decoder.MinKbps(), decoder.MaxKbps()};
        }
    };
    std::vector<std::future<void>> running;
    bool refused = false;
    bool cancelled = false;
    try {
        for (size_t w = 0; w < workers; ++w) {
            running.push_back(std::async(std::launch::async, work));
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
    const int channels = store.writer->Channels();
    PeakPyramid* peaks = store.writer->Peaks().get();
    for (FinishedRange& range : finished) {
        const std::vector<int16_t>& held = range.heldPeaks.samples;
        if (peaks) {
            peaks->Fold(range.heldPeaks.firstFrame, held.data(), held.size() / channels);
        }
        if (range.minKbps > 0) {
            store.minKbps = store.minKbps == 0 ? range.minKbps : std::min(store.minKbps, range.minKbps);
        }
        store.maxKbps = std::max(store.maxKbps, range.maxKbps);
    }
    // The index is done with: freed before the upper peaks take their room, and the heap it and
    // the decoders used handed back, which the allocator would otherwise keep for later.
    index.reset();
    malloc_trim(0);
    if (peaks) {
        BuildUpperPeaks(*peaks, ranges);
    }
    return store;
}

} // namespace echoloop::engine
