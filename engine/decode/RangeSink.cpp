/*
 * Decoded frames arrive through Append, or through Room and Commit, and go to the range's place in
 * the store while their peaks are folded. Finish accepts the range only when its frame count is
 * exact.
 */
#include "engine/decode/RangeSink.h"

#include <algorithm>

#include "engine/decode/RangeRefused.h"
#include "engine/pcm/MappedPcmWriter.h"
#include "engine/pcm/PeakPyramid.h"

namespace echoloop::engine {

// Frames up to the next peak block boundary are shared. Were kBaseBlock 256, firstFrame 1000 would
// give 24; the outer modulo makes an aligned start give 0.
RangeSink::RangeSink(MappedPcmWriter& store, const DecodeRange& range)
    : m_store(store), m_peaks(store.Peaks().get()), m_range(range), m_pcm(store.RangeAt(range.firstFrame)),
      m_sharedFrames(std::min<uint64_t>(
          range.frames, (PeakPyramid::kBaseBlock - range.firstFrame % PeakPyramid::kBaseBlock) %
                            PeakPyramid::kBaseBlock)) {}

void RangeSink::Start(int rate, int channels) {
    if (rate != m_store.Rate() || channels != m_store.Channels()) {
        throw RangeRefused();
    }
}

void RangeSink::Append(const int16_t* samples, uint64_t frames) {
    if (m_preroll) {
        return;
    }
    CheckRoomFor(frames);
    FoldPeaks(samples, frames, m_pcm.Frames());
    m_pcm.Append(samples, frames);
}

void RangeSink::Commit(uint64_t frames) {
    // The pre-roll's frames stay in the room, to be written over.
    if (m_preroll) {
        return;
    }
    CheckRoomFor(frames);
    // Read before Commit, because the peaks need the position where these frames begin.
    const uint64_t done = m_pcm.Frames();
    FoldPeaks(m_pcm.Commit(frames), frames, done);
}

void RangeSink::CheckRoomFor(uint64_t frames) const {
    // Earlier calls passed this same check, so the subtraction cannot wrap.
    if (frames > m_range.frames - m_pcm.Frames()) {
        throw RangeRefused();
    }
}

void RangeSink::FoldPeaks(const int16_t* samples, uint64_t frames, uint64_t done) {
    if (!m_peaks) {
        return;
    }
    const int channels = m_store.Channels();
    // With 24 shared frames, 20 done and 100 arriving, 4 are held back and 96 folded.
    const uint64_t shared = done < m_sharedFrames ? std::min(frames, m_sharedFrames - done) : 0;
    m_shared.insert(m_shared.end(), samples, samples + shared * channels);
    m_peaks->Fold(m_range.firstFrame + done + shared, samples + shared * channels, frames - shared);
}

void RangeSink::Finish() {
    m_pcm.Flush();
    if (m_pcm.Frames() != m_range.frames) {
        throw RangeRefused();
    }
}

} // namespace echoloop::engine
