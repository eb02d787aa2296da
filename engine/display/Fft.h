#pragma once

#include <complex>
#include <vector>

namespace echoloop::display {

// In-place iterative radix-2 FFT of one fixed power-of-two size; twiddles and the bit-reversal
// table are computed once so a spectrum of many columns pays only for the butterflies.
class Fft {
public:
    /// size: a power of two >= 2.
    explicit Fft(int size);

    /// Forward transform of `data` (size values), in place.
    void Transform(std::complex<float>* data) const;

private:
    int m_size;
    std::vector<int> m_reversed;
    std::vector<std::complex<float>> m_twiddles;
};

} // namespace echoloop::display
