#include "engine/decode/PcmStoreSink.h"

#include "engine/pcm/PeakPyramid.h"

namespace echoloop::engine {

void PcmStoreSink::Start(int rate, int channels) {
    m_writer = std::make_unique<MappedPcmWriter>(m_store, rate, channels);
    // A duration beyond ten hours is more likely a broken header than a recording.
    constexpr double kLongestExpected = 10 * 3600.0;
    if (m_writer->Peaks() && m_expectedSeconds > 0 && m_expectedSeconds < kLongestExpected) {
        m_writer->Peaks()->Reserve(static_cast<uint64_t>(m_expectedSeconds * 1.02 * rate));
    }
}

void PcmStoreSink::Append(const int16_t* samples, uint64_t frames) {
    m_writer->Append(samples, frames);
}

} // namespace echoloop::engine
