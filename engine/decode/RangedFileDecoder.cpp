#include "engine/decode/RangedFileDecoder.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include <malloc.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "engine/EngineError.h"
#include "engine/IEditor.h"
#include "engine/decode/DecodeMonitor.h"
#include "engine/decode/FfmpegHandles.h"
#include "engine/decode/FileChunkReader.h"
#include "engine/decode/HeadDecoder.h"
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
// The head's share of the file: one part in this many times the decoders.
constexpr int kHeadShareDivisor = 4;

// What a range leaves behind once its decoder is gone.
struct FinishedRange {
    RangeSink::HeldPeaks heldPeaks;
    int minKbps = 0;
    int maxKbps = 0;
};

// The packets the head decodes before it is told how to end: it works while the index is read
// (a twentieth of the decoding or so) and on through a share of the rest that keeps it busy
// until the other decoders are well under way. None (no cutting at all) when the container does
// not tell the duration or the file is too short to be worth cutting.
size_t HeadLimit(const AVFormatContext* format, const PacketIndex::PacketEstimate& estimate, int decoders,
                 int minRangeMs) {
    const double seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    if (estimate.packets == 0 || seconds * 1000 < 2.0 * std::max(minRangeMs, 0)) {
        return 0;
    }
    return std::max<size_t>(1, estimate.packets / static_cast<size_t>(kHeadShareDivisor * decoders));
}

// Whether the head decoded exactly the first headEnd packets the index holds, and the frames
// the index gives them.
bool HeadAsIndexed(const HeadDecoder& head, const PacketIndex& index, size_t headEnd, uint64_t headFrames) {
    const std::vector<PacketIndex::Packet>& packets = index.Packets();
    if (head.Packets() != headEnd || head.Frames() != headFrames) {
        return false;
    }
    for (size_t i = 0; i < headEnd; ++i) {
        if (head.Sizes()[i] != packets[i].size) {
            return false;
        }
    }
    return true;
}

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

bool RangedFileDecoder::Applies(const AVFormatContext* format, int stream) const {
    const AVCodecParameters* params = format->streams[stream]->codecpar;
    // MPEG audio frames carry all a decoder needs but a bit reservoir and an overlap that a short
    // pre-roll rebuilds; a Vorbis packet and a WMA frame need only the block before them. All tell
    // their frames before decoding (WMA only without the bit reservoir; PacketIndex refuses the
    // rest). A FLAC frame needs nothing before it at all. AAC and Opus stay with one decoder: their
    // decoders carry state from frame to frame (AAC's noise substitution, Opus's predictors) that
    // a pre-roll brings close to, but not exactly to, what one decoder has.
    const AVCodecID id = params->codec_id;
    const bool mpegAudio = id == AV_CODEC_ID_MP1 || id == AV_CODEC_ID_MP2 || id == AV_CODEC_ID_MP3;
    const bool wma = id == AV_CODEC_ID_WMAV1 || id == AV_CODEC_ID_WMAV2;
    const bool cuttable = mpegAudio || wma || id == AV_CODEC_ID_VORBIS || id == AV_CODEC_ID_FLAC;
    return m_decoders > 1 && cuttable && params->sample_rate > 0 && params->ch_layout.nb_channels > 0 &&
           HeadLimit(format, PacketIndex::Estimate(format, stream), m_decoders, m_minRangeMs) > 0;
}

std::optional<DecodedStore> RangedFileDecoder::Decode(AVFormatContext* format, int stream,
                                                      DecodeMonitor& monitor) const {
    const AVCodecParameters* params = format->streams[stream]->codecpar;
    const int rate = params->sample_rate;
    const PacketIndex::PacketEstimate estimate = PacketIndex::Estimate(format, stream);
    const size_t headLimit = HeadLimit(format, estimate, m_decoders, m_minRangeMs);
    DecodedStore store;
    store.writer =
        std::make_unique<MappedPcmWriter>(m_store, rate, params->ch_layout.nb_channels == 1 ? 1 : 2);
    std::optional<HeadDecoder> head;
    try {
        head.emplace(m_path, m_soundTrack, *store.writer, headLimit, headLimit * estimate.frames);
    } catch (const EngineError&) {
        return std::nullopt;
    }

    std::atomic<bool> stop{false};
    std::atomic<uint64_t> done{0};
    std::atomic<size_t> nextRange{0};
    std::optional<PacketIndex> index;
    std::vector<DecodeRange> ranges;
    std::vector<FinishedRange> finished;
    const std::atomic<bool>* cancel = monitor.CancelFlag();
    // A decoder lives only while its range decodes, so no more of them hold memory at once than
    // there are workers. The head joins them once its own stretch is done.
    auto work = [&] {
        for (size_t i = nextRange++; i < ranges.size() && !stop.load(); i = nextRange++) {
            RangeDecoder decoder(params, m_path, *index, *store.writer, ranges[i]);
            decoder.Run(stop, cancel, done);
            finished[i] = {decoder.TakeHeldPeaks(), decoder.MinKbps(), decoder.MaxKbps()};
        }
    };
    std::vector<std::future<void>> running;
    // Room made first: a future dropped on the way would wait for a head that waits to be told.
    running.reserve(static_cast<size_t>(m_decoders));
    // From here on the head runs: whatever way out, it is told to stop before the futures are
    // waited for.
    struct StopAll {
        std::optional<HeadDecoder>& head;
        std::atomic<bool>& stop;
        ~StopAll() {
            stop.store(true);
            if (head) {
                head->Settle(HeadDecoder::End::Abandon);
            }
        }
    };
    try {
        running.push_back(std::async(std::launch::async, [&] {
            head->Run(cancel, done);
            work();
        }));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    const StopAll stopAll{head, stop};

    {
        FileChunkReader file(m_path);
        index = PacketIndex::Read(format, stream, file, monitor);
    }
    if (!index) {
        return std::nullopt;
    }
    const size_t headEnd = std::min(headLimit, index->Packets().size());
    const uint64_t minFrames = static_cast<uint64_t>(std::max(m_minRangeMs, 0)) * rate / 1000;
    ranges = PlanDecodeRanges(*index, headEnd, m_decoders * kRangesPerDecoder, minFrames);
    finished.resize(ranges.size());
    store.writer->SetLength(index->Frames());
    const size_t workers = std::min<size_t>(static_cast<size_t>(m_decoders), ranges.size() + 1);
    store.decoders = static_cast<int>(workers);
    head->Settle(ranges.empty() ? HeadDecoder::End::AtFileEnd : HeadDecoder::End::AtLimit);

    bool refused = false;
    bool cancelled = false;
    try {
        for (size_t w = 1; w < workers; ++w) {
            running.push_back(std::async(std::launch::async, work));
        }
    } catch (const std::system_error&) {
        // No thread to be had: the ones started stop, and one decoder does it all.
        refused = true;
        stop.store(true);
    }
    const uint64_t total = index->Packets().size();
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
        if (refused || cancelled) {
            stop.store(true);
            head->Settle(HeadDecoder::End::Abandon);
        }
    }
    if (cancelled) {
        throw EngineCancelled();
    }
    // Without ranges the head went on to the file's end.
    const bool headAlone = ranges.empty();
    if (refused || !HeadAsIndexed(*head, *index, headAlone ? index->Packets().size() : headEnd,
                                  headAlone ? index->Frames() : ranges.front().firstFrame)) {
        return std::nullopt;
    }

    PeakPyramid* peaks = store.writer->Peaks().get();
    if (peaks) {
        peaks->PlaceStart(*head->Peaks());
    }
    const int channels = store.writer->Channels();
    store.minKbps = head->MinKbps();
    store.maxKbps = head->MaxKbps();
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
    // The head's stretch, then the ranges: the stretches the upper peaks are built over.
    std::vector<DecodeRange> stretches{{0, 0, headEnd, 0, head->Frames()}};
    stretches.insert(stretches.end(), ranges.begin(), ranges.end());
    // The head and the index are done with: freed before the upper peaks take their room, and the
    // heap they and the decoders used handed back, which the allocator would otherwise keep.
    head.reset();
    index.reset();
    malloc_trim(0);
    if (peaks) {
        BuildUpperPeaks(*peaks, stretches);
    }
    return store;
}

} // namespace echoloop::engine
