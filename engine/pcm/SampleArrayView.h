#pragma once

#include "engine/IEditor.h"
#include "engine/pcm/PcmBuffer.h"

namespace echoloop::engine {

// Frames of an instance's content handed out by GetSamples. Holding the buffer keeps the frames
// valid after the instance has moved on to new content; destruction lets the pages go.
class SampleArrayView final : public SampleArray {
public:
    SampleArrayView(PcmPtr pcm, uint64_t firstFrame, uint64_t frames)
        : m_pcm(std::move(pcm)), m_first(firstFrame), m_frames(frames) {}
    ~SampleArrayView() override { m_pcm->releasePages(m_first, m_frames); }

    const int16_t* data() const override { return m_pcm->data() + m_first * uint64_t(m_pcm->channels()); }
    uint64_t size() const override { return m_frames * uint64_t(m_pcm->channels()); }

private:
    PcmPtr m_pcm;
    uint64_t m_first;
    uint64_t m_frames;
};

} // namespace echoloop::engine
