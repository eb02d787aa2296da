#pragma once

#include <vector>

namespace echoloop::display {

// Squared magnitudes of the DFT of a real block, the spectrum's per-column work. A real block of n
// values is packed into n/2 complex values (even samples real, odd imaginary), transformed at half
// the size and split back, so each column pays for half an FFT. Real and imaginary parts live in
// separate arrays so the butterflies are plain float arithmetic the compiler can vectorise.
class PowerSpectrum {
public:
    /// size: a power of two >= 4.
    explicit PowerSpectrum(int size);

    int Size() const { return m_size; }
    /// power[k] = |X[k]|^2 of the DFT X of input (Size() values), for k in [0, Size() / 2).
    /// Scratch is kept in the object: one thread at a time.
    void Compute(const float* input, float* power) const;

private:
    int m_size;
    int m_half;
    std::vector<int> m_reversed;   // bit reversal of the half-size transform
    std::vector<float> m_stageCos; // twiddles of the stage of span 2h at [h, 2h)
    std::vector<float> m_stageSin;
    std::vector<float> m_splitCos; // e^{-2 pi i k / size}, k in [0, size / 2)
    std::vector<float> m_splitSin;
    mutable std::vector<float> m_re;
    mutable std::vector<float> m_im;
    mutable std::vector<float> m_mirroredRe;
    mutable std::vector<float> m_mirroredIm;
};

} // namespace echoloop::display
