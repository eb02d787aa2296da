#pragma once

#include <cstddef>

namespace echoloop::analysis {

// Every analysis works on one grid of frames, whatever the rate: frame k stands for the 10 ms
// from k * 10 ms, and its spectrum and pitch are measured on a window centred on that stretch.
// Two recordings at different rates thus share frame times, which the alignment relies on.
inline constexpr double kFrameSeconds = 0.010;
inline constexpr double kFrameMs = 10.0;
// Below this rate (Hz) the speech band the features use does not fit.
inline constexpr int kLowestRate = 8000;

/// Samples per frame at rate (Hz): the hop, rounded to the nearest sample.
int HopSamples(int rate);

/// The spectral window at rate: the power of two nearest to 25 ms, so the FFT stays fast.
int SpectrumWindowSamples(int rate);

/// The pitch window at rate: the power of two nearest to 50 ms, long enough for two periods of a
/// low male voice (about 70 Hz).
int PitchWindowSamples(int rate);

/// How many frames cover count samples at rate (the last one may be partial).
size_t FrameCount(size_t count, int rate);

/// The centre of frame k in ms: frames are drawn and mapped at their centres.
inline double FrameCentreMs(double k) {
    return (k + 0.5) * kFrameMs;
}

/// The frame position (fractional) whose centre is at ms.
inline double FrameAtMs(double ms) {
    return ms / kFrameMs - 0.5;
}

/// Copies the window of length samples centred on frame k into out, zero where it runs past
/// either end of the signal.
void CopyCentredWindow(const float* samples, size_t count, int rate, size_t k, float* out, int length);

} // namespace echoloop::analysis
