/*
 * Converts 16-bit audio to a requested rate and channel count. Input that already matches is
 * copied; otherwise the channels are remixed into a float buffer, then each output frame is
 * interpolated between two neighbouring source frames. Keeping floats in between means samples are
 * rounded once, at the end.
 */
#include "engine/editor/Clipboard.h"

#include <algorithm>
#include <cmath>

namespace echoloop::engine {

std::vector<int16_t> Clipboard::ConvertedTo(int rate, int channels) const {
    return m_clip ? Convert(*m_clip, rate, channels) : std::vector<int16_t>{};
}

std::vector<int16_t> Clipboard::Convert(const PcmBuffer& pcm, int rate, int channels) {
    const uint64_t frames = pcm.frames();
    const int inChannels = pcm.channels();
    const int16_t* in = pcm.data();
    if (pcm.rate() == rate && inChannels == channels) {
        return std::vector<int16_t>(in, in + frames * uint64_t(channels));
    }

    // Channels first, at the source rate, so the interpolation below runs on the target layout.
    std::vector<float> mixed(frames * uint64_t(channels));
    for (uint64_t f = 0; f < frames; ++f) {
        const int16_t* frame = in + f * uint64_t(inChannels);
        if (channels == inChannels) {
            for (int c = 0; c < channels; ++c) {
                mixed[f * channels + c] = frame[c];
            }
        } else if (channels == 1) {
            float sum = 0;
            for (int c = 0; c < inChannels; ++c) {
                sum += frame[c];
            }
            mixed[f] = sum / float(inChannels);
        } else {
            for (int c = 0; c < channels; ++c) {
                // A mono source puts its one sample in each target channel; the modulo keeps the
                // index inside the source frame.
                mixed[f * channels + c] = frame[inChannels == 1 ? 0 : c % inChannels];
            }
        }
    }

    // Rounded down: 3 frames at 44100 Hz become 1 at 22050 Hz. An empty buffer gives 0, so the
    // loop below is skipped and frames - 1 cannot wrap around.
    const uint64_t outFrames = frames * uint64_t(rate) / uint64_t(pcm.rate());
    std::vector<int16_t> out(outFrames * uint64_t(channels));
    const double step = double(pcm.rate()) / double(rate);
    for (uint64_t o = 0; o < outFrames; ++o) {
        const double at = double(o) * step;
        const auto i = uint64_t(at);
        const double t = at - double(i);
        // The last frame has no successor and is blended with itself, as when 2 frames are doubled
        // to 4 and output 3 falls at 1.5.
        const uint64_t j = std::min(i + 1, frames - 1);
        for (int c = 0; c < channels; ++c) {
            const double v = mixed[i * channels + c] * (1.0 - t) + mixed[j * channels + c] * t;
            out[o * channels + c] = int16_t(std::lround(std::clamp(v, -32768.0, 32767.0)));
        }
    }
    return out;
}

} // namespace echoloop::engine
