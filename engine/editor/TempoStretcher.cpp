#include "engine/editor/TempoStretcher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <soundtouch/SoundTouch.h>

#include "engine/EngineError.h"

namespace echoloop::engine {

namespace {

// SoundTouch's documented settings for speech: short sequences follow syllables closely, and the
// quick seek keeps a 10-second sentence well within the time a learner waits for it.
constexpr int kSequenceMs = 40;
constexpr int kSeekWindowMs = 15;
constexpr int kOverlapMs = 8;
constexpr uint64_t kChunkFrames = 4096;
constexpr float kScale = 32768.0f;

void appendAsInt16(std::vector<int16_t>& out, const soundtouch::SAMPLETYPE* in, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const float v = std::nearbyint(static_cast<float>(in[i]) * kScale);
        out.push_back(static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f)));
    }
}

void receiveAll(soundtouch::SoundTouch& stretcher, std::vector<soundtouch::SAMPLETYPE>& buffer, int channels,
                std::vector<int16_t>& out) {
    const auto capacity = static_cast<unsigned>(buffer.size() / channels);
    while (const unsigned got = stretcher.receiveSamples(buffer.data(), capacity)) {
        appendAsInt16(out, buffer.data(), static_cast<size_t>(got) * channels);
    }
}

} // namespace

std::vector<int16_t> StretchTempo(const int16_t* samples, uint64_t frames, int rate, int channels,
                                  float percent) {
    const uint64_t count = frames * static_cast<uint64_t>(std::max(channels, 0));
    if (percent == 100.0f || frames == 0) {
        return std::vector<int16_t>(samples, samples + count);
    }
    if (!(percent > 0.0f) || !std::isfinite(percent) || rate <= 0 || channels < 1 || channels > 2) {
        throw EngineError(EngineError::tr("Cannot change the speed to %1 %.").arg(percent));
    }

    soundtouch::SoundTouch stretcher;
    stretcher.setSampleRate(static_cast<unsigned>(rate));
    stretcher.setChannels(static_cast<unsigned>(channels));
    stretcher.setTempo(percent / 100.0);
    stretcher.setPitch(1.0);
    stretcher.setSetting(SETTING_USE_QUICKSEEK, 1);
    stretcher.setSetting(SETTING_SEQUENCE_MS, kSequenceMs);
    stretcher.setSetting(SETTING_SEEKWINDOW_MS, kSeekWindowMs);
    stretcher.setSetting(SETTING_OVERLAP_MS, kOverlapMs);

    const auto expected = static_cast<uint64_t>(std::llround(static_cast<double>(frames) * 100.0 / percent));
    std::vector<int16_t> out;
    out.reserve(static_cast<size_t>((expected + kChunkFrames) * channels));
    std::vector<soundtouch::SAMPLETYPE> buffer(kChunkFrames * channels);
    for (uint64_t done = 0; done < frames; done += kChunkFrames) {
        const uint64_t n = std::min(kChunkFrames, frames - done);
        const int16_t* in = samples + done * channels;
        for (uint64_t i = 0; i < n * channels; ++i) {
            buffer[i] = static_cast<soundtouch::SAMPLETYPE>(in[i] / kScale);
        }
        stretcher.putSamples(buffer.data(), static_cast<unsigned>(n));
        receiveAll(stretcher, buffer, channels, out);
    }
    stretcher.flush();
    receiveAll(stretcher, buffer, channels, out);
    // The flush pads with silence to push the last sequence out; callers need the exact length
    // (marks are scaled by it), so the tail is cut or padded to frames * 100 / percent.
    out.resize(static_cast<size_t>(expected * channels), 0);
    return out;
}

} // namespace echoloop::engine
