#include "analysis/core/PitchTrack.h"

#include <stdexcept>

#include "analysis/core/AnalysisFrames.h"
#include "analysis/core/AubioHandles.h"

namespace echoloop::analysis {

PitchTrack TrackPitch(const MonoSignal& signal) {
    if (signal.rate < kLowestRate) {
        throw std::runtime_error("the audio analysis needs a rate of at least 8000 Hz");
    }
    const int window = PitchWindowSamples(signal.rate);
    // The hop given to aubio is the whole window: each call hands it a window of its own, centred
    // on the frame, so the pitch frames sit exactly where the spectral frames do.
    AubioPtr<aubio_pitch_t> pitch = RequireAubio(
        new_aubio_pitch("yinfast", window, window, static_cast<uint_t>(signal.rate)), "pitch tracker");
    aubio_pitch_set_unit(pitch.get(), "Hz");
    // Quiet frames are judged by the caller against the recording's own levels, not a fixed floor.
    aubio_pitch_set_silence(pitch.get(), -90.0f);
    AubioPtr<fvec_t> frame = RequireAubio(new_fvec(window), "frame");
    AubioPtr<fvec_t> found = RequireAubio(new_fvec(1), "pitch");

    const size_t frames = FrameCount(signal.samples.size(), signal.rate);
    PitchTrack track;
    track.hz.resize(frames);
    track.confidence.resize(frames);
    for (size_t k = 0; k < frames; ++k) {
        CopyCentredWindow(signal.samples.data(), signal.samples.size(), signal.rate, k, frame->data, window);
        aubio_pitch_do(pitch.get(), frame.get(), found.get());
        track.hz[k] = found->data[0];
        track.confidence[k] = aubio_pitch_get_confidence(pitch.get());
    }
    return track;
}

} // namespace echoloop::analysis
