/*
 * Computes a forward FFT of one fixed size from tables the constructor fills. Transform only reads
 * them: it reorders the data by reversed index bits, then merges blocks of doubling length until
 * one spans the whole array.
 */
#include "engine/display/Fft.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace echoloop::display {

Fft::Fft(int size) : m_size(size), m_reversed(size), m_twiddles(size / 2) {
    if (size < 2 || (size & (size - 1)) != 0) {
        throw std::invalid_argument("FFT size must be a power of two");
    }
    int bits = 0;
    while ((1 << bits) < size) {
        ++bits;
    }
    for (int i = 0; i < size; ++i) {
        int r = 0;
        for (int b = 0; b < bits; ++b) {
            // With size 8, index 3 (binary 011) maps to 6 (110).
            r |= ((i >> b) & 1) << (bits - 1 - b);
        }
        m_reversed[i] = r;
    }
    for (int k = 0; k < size / 2; ++k) {
        const double angle = -2.0 * std::numbers::pi * k / size;
        m_twiddles[k] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    }
}

void Fft::Transform(std::complex<float>* data) const {
    for (int i = 0; i < m_size; ++i) {
        // Each pair is swapped from its lower index only; a second swap would undo the first.
        if (i < m_reversed[i]) {
            std::swap(data[i], data[m_reversed[i]]);
        }
    }
    for (int half = 1; half < m_size; half *= 2) {
        // Shorter stages step through the full-size table: size 8 with half 2 uses twiddles 0 and
        // 2.
        const int stride = m_size / (2 * half);
        for (int start = 0; start < m_size; start += 2 * half) {
            for (int k = 0; k < half; ++k) {
                const std::complex<float> t = m_twiddles[k * stride] * data[start + k + half];
                data[start + k + half] = data[start + k] - t;
                data[start + k] += t;
            }
        }
    }
}

} // namespace echoloop::display
