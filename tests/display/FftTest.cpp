/*
 * Checks the fast transform against the defining sum, worked out term by term in double precision
 * on random complex input seeded by the size. It then checks which sizes the constructor refuses.
 */
#include "engine/display/Fft.h"

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace echoloop::display {
namespace {

TEST(Fft, MatchesTheDirectTransform) {
    for (int n : {2, 8, 64, 512}) {
        std::mt19937 rng(static_cast<unsigned>(n));
        std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
        std::vector<std::complex<float>> data(n);
        for (auto& v : data) {
            v = {dist(rng), dist(rng)};
        }
        // Transform overwrites its data, so the direct sum needs this copy.
        const std::vector<std::complex<float>> input = data;
        Fft(n).Transform(data.data());
        for (int k = 0; k < n; ++k) {
            std::complex<double> want = 0;
            for (int t = 0; t < n; ++t) {
                want += std::complex<double>(input[t]) * std::polar(1.0, -2.0 * std::numbers::pi * k * t / n);
            }
            // The tolerance grows with the number of terms, from 0.002 at size 2 to 0.512 at size
            // 512.
            EXPECT_NEAR(data[k].real(), want.real(), 1e-3 * n) << n << " bin " << k;
            EXPECT_NEAR(data[k].imag(), want.imag(), 1e-3 * n) << n << " bin " << k;
        }
    }
}

TEST(Fft, RefusesSizesThatAreNotPowersOfTwo) {
    EXPECT_THROW(Fft(0), std::invalid_argument);
    // One is a power of two but is refused as well.
    EXPECT_THROW(Fft(1), std::invalid_argument);
    EXPECT_THROW(Fft(384), std::invalid_argument);
}

} // namespace
} // namespace echoloop::display
