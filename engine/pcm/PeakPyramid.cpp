#include "engine/pcm/PeakPyramid.h"

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace echoloop::engine {

namespace {

using Peak = PeakPyramid::Peak;

Peak Merge(Peak a, Peak b) {
    return {std::min(a.min, b.min), std::max(a.max, b.max)};
}

// A peak that any real sample replaces, so a block's min/max needs no "first sample" case.
constexpr Peak kEmpty{INT16_MAX, INT16_MIN};

#if defined(__SSE2__)
// Min/max of `blocks` whole blocks of mono or stereo frames straight into `out`. Eight lanes of
// 16 bits hold 8 mono frames or 4 stereo frames, so lane parity is the channel for stereo and one
// pass of pminsw/pmaxsw serves both layouts.
void ScanBlocksSse2(const int16_t* samples, uint64_t blocks, int channels, Peak* out) {
    const int valuesPerBlock = PeakPyramid::kBaseBlock * channels;
    for (uint64_t b = 0; b < blocks; ++b) {
        const int16_t* p = samples + b * valuesPerBlock;
        __m128i lo = _mm_set1_epi16(INT16_MAX);
        __m128i hi = _mm_set1_epi16(INT16_MIN);
        for (int i = 0; i < valuesPerBlock; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            lo = _mm_min_epi16(lo, v);
            hi = _mm_max_epi16(hi, v);
        }
        alignas(16) int16_t mins[8];
        alignas(16) int16_t maxs[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(mins), lo);
        _mm_store_si128(reinterpret_cast<__m128i*>(maxs), hi);
        for (int c = 0; c < channels; ++c) {
            Peak peak = kEmpty;
            for (int lane = c; lane < 8; lane += channels) {
                peak = Merge(peak, {mins[lane], maxs[lane]});
            }
            out[b * channels + c] = peak;
        }
    }
}
#endif

// Folds `frames` frames into the running peaks, one per channel.
void ScanFrames(const int16_t* samples, uint64_t frames, int channels, Peak* running) {
    for (uint64_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            const int16_t v = samples[f * channels + c];
            running[c].min = std::min(running[c].min, v);
            running[c].max = std::max(running[c].max, v);
        }
    }
}

// Makes room for peaks peaks. The levels of a long recording run to tens of megabytes: asked for
// in huge pages before anything touches them, they cost a few page faults instead of thousands,
// which is most of what filling them costs (page faults are dear on virtual machines).
void ReserveLevel(std::vector<Peak>& level, size_t peaks) {
    level.reserve(peaks);
    constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
    const auto begin = reinterpret_cast<uintptr_t>(level.data());
    const uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t last = (begin + level.capacity() * sizeof(Peak)) & ~(kHugePage - 1);
    if (level.empty() && last > first) {
        // Only advice: without huge pages the level is just as good.
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
}

// Peaks per channel of each level over blocks base blocks, the finest first, up to a single one.
std::vector<uint64_t> LevelCounts(uint64_t blocks) {
    std::vector<uint64_t> counts{blocks};
    while (counts.back() > 1) {
        counts.push_back((counts.back() + 1) / 2);
    }
    return counts;
}

} // namespace

PeakPyramid::PeakPyramid(int channels) : m_channels(std::max(1, channels)), m_levels(1) {}

void PeakPyramid::Reserve(uint64_t frames) {
    ReserveLevel(m_levels[0], (frames / kBaseBlock + 1) * static_cast<uint64_t>(m_channels));
}

void PeakPyramid::Append(const int16_t* samples, uint64_t frames) {
    Fold(m_frames, samples, frames);
    m_frames += frames;
    m_joined = false;
}

void PeakPyramid::Prepare(uint64_t frames) {
    m_frames = frames;
    m_joined = false;
    m_levels.resize(1);
    const size_t peaks = (frames + kBaseBlock - 1) / kBaseBlock * m_channels;
    ReserveLevel(m_levels[0], peaks);
    m_levels[0].assign(peaks, kEmpty);
}

void PeakPyramid::SizeUpper() {
    const std::vector<uint64_t> counts = LevelCounts(m_levels[0].size() / m_channels);
    m_levels.resize(counts.size());
    for (size_t level = 1; level < counts.size(); ++level) {
        const size_t peaks = counts[level] * static_cast<size_t>(m_channels);
        ReserveLevel(m_levels[level], peaks);
        m_levels[level].assign(peaks, kEmpty);
    }
}

void PeakPyramid::Fold(uint64_t firstFrame, const int16_t* samples, uint64_t frames) {
    const uint64_t block = kBaseBlock;
    std::vector<Peak>& base = m_levels[0];
    const size_t needed = (firstFrame + frames + block - 1) / block * m_channels;
    if (base.size() < needed) {
        base.resize(needed, kEmpty);
    }
    // Blocks this call covers only in part are merged with what is there; whole ones are written.
    auto foldPart = [&](uint64_t count) {
        ScanFrames(samples, count, m_channels, base.data() + firstFrame / block * m_channels);
        samples += count * m_channels;
        firstFrame += count;
        frames -= count;
    };
    if (firstFrame % block != 0) {
        foldPart(std::min(frames, block - firstFrame % block));
    }
    const uint64_t whole = frames / block;
    if (whole > 0) {
        Peak* out = base.data() + firstFrame / block * m_channels;
#if defined(__SSE2__)
        if (m_channels == 1 || m_channels == 2) {
            ScanBlocksSse2(samples, whole, m_channels, out);
        } else
#endif
        {
            for (uint64_t b = 0; b < whole; ++b) {
                std::fill(out + b * m_channels, out + (b + 1) * m_channels, kEmpty);
                ScanFrames(samples + b * block * m_channels, block, m_channels, out + b * m_channels);
            }
        }
        samples += whole * block * m_channels;
        firstFrame += whole * block;
        frames -= whole * block;
    }
    if (frames > 0) {
        foldPart(frames);
    }
}

void PeakPyramid::PlaceStart(const PeakPyramid& start) {
    const std::vector<Peak>& from = start.m_levels[0];
    std::vector<Peak>& base = m_levels[0];
    std::copy_n(from.begin(), std::min(from.size(), base.size()), base.begin());
}

void PeakPyramid::MergeUp(int level, uint64_t first, uint64_t end) {
    const size_t ch = m_channels;
    const std::vector<Peak>& below = m_levels[level - 1];
    std::vector<Peak>& above = m_levels[level];
    const uint64_t belowCount = below.size() / ch;
    for (uint64_t i = first; i < end; ++i) {
        for (size_t c = 0; c < ch; ++c) {
            // The last peak of a level with an odd count has one block below it.
            above[i * ch + c] = 2 * i + 1 < belowCount
                                    ? Merge(below[2 * i * ch + c], below[(2 * i + 1) * ch + c])
                                    : below[2 * i * ch + c];
        }
    }
}

void PeakPyramid::BuildUpper(uint64_t firstFrame, uint64_t frames) {
    // The base blocks this stretch alone fills: a block it shares with a neighbour is complete only
    // once both have folded into it, and JoinUpper sees to the peaks above such blocks.
    const uint64_t block = kBaseBlock;
    const uint64_t last = firstFrame + frames;
    uint64_t lo = (firstFrame + block - 1) / block;
    uint64_t hi = last >= m_frames ? (m_frames + block - 1) / block : last / block;
    for (size_t level = 1; level < m_levels.size(); ++level) {
        const uint64_t belowCount = m_levels[level - 1].size() / m_channels;
        lo = (lo + 1) / 2;
        hi = hi == belowCount ? (hi + 1) / 2 : hi / 2;
        if (lo < hi) {
            MergeUp(static_cast<int>(level), lo, hi);
        }
    }
}

void PeakPyramid::JoinUpper(const std::vector<uint64_t>& seams) {
    // A peak that no stretch could build on its own lies above the base block a seam falls in.
    for (size_t level = 1; level < m_levels.size(); ++level) {
        const uint64_t count = m_levels[level].size() / m_channels;
        for (const uint64_t seam : seams) {
            const uint64_t peak = (seam / kBaseBlock) >> level;
            if (peak < count) {
                MergeUp(static_cast<int>(level), peak, peak + 1);
            }
        }
    }
    m_joined = true;
}

void PeakPyramid::Finish() {
    if (m_joined) {
        return;
    }
    // Rebuilt from level 0 so that a second Finish (or one after more Appends) stays consistent.
    const std::vector<uint64_t> counts = LevelCounts(m_levels[0].size() / m_channels);
    m_levels.resize(1);
    for (size_t level = 1; level < counts.size(); ++level) {
        m_levels.emplace_back();
        ReserveLevel(m_levels[level], counts[level] * m_channels);
        m_levels[level].resize(counts[level] * m_channels);
        MergeUp(static_cast<int>(level), 0, counts[level]);
    }
}

PeakPyramid::Peak PeakPyramid::Range(int channel, uint64_t first, uint64_t last) const {
    if (channel < 0 || channel >= m_channels) {
        return {};
    }
    // Widen to whole base blocks, then climb like a segment tree: at each level take the odd
    // ends that the next level would not cover exactly, so O(log n) peaks answer any range.
    uint64_t lo = first / kBaseBlock;
    uint64_t hi = (std::min(last, m_frames) + kBaseBlock - 1) / kBaseBlock;
    hi = std::min<uint64_t>(hi, m_levels[0].size() / m_channels);
    if (lo >= hi) {
        return {};
    }
    Peak result = kEmpty;
    for (size_t level = 0; lo < hi; ++level) {
        const std::vector<Peak>& peaks = m_levels[level];
        if (level + 1 == m_levels.size()) {
            for (uint64_t i = lo; i < hi; ++i) {
                result = Merge(result, peaks[i * m_channels + channel]);
            }
            break;
        }
        if (lo % 2 == 1) {
            result = Merge(result, peaks[lo * m_channels + channel]);
            ++lo;
        }
        if (hi % 2 == 1 && lo < hi) {
            --hi;
            result = Merge(result, peaks[hi * m_channels + channel]);
        }
        lo /= 2;
        hi /= 2;
    }
    return result;
}

} // namespace echoloop::engine
