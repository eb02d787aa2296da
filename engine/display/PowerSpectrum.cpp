#include "engine/display/PowerSpectrum.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace echoloop::display {

namespace {

// One block of a radix-2 stage: a += w b, b = a - w b. Not inlined, so the arrays stay known
// not to overlap and the loop is vectorised.
[[gnu::noinline]] void Butterflies(float* __restrict ar, float* __restrict ai, float* __restrict br,
                                   float* __restrict bi, const float* __restrict wr,
                                   const float* __restrict wi, int h) {
    for (int k = 0; k < h; ++k) {
        const float tr = wr[k] * br[k] - wi[k] * bi[k];
        const float ti = wr[k] * bi[k] + wi[k] * br[k];
        br[k] = ar[k] - tr;
        bi[k] = ai[k] - ti;
        ar[k] += tr;
        ai[k] += ti;
    }
}

// Z = FFT(even + i odd): E[k] = (Z[k] + conj Z[-k]) / 2 is the even samples' transform,
// O[k] = (Z[k] - conj Z[-k]) / 2i the odd ones', and X[k] = E[k] + e^{-2 pi i k / n} O[k].
[[gnu::noinline]] void Split(const float* __restrict re, const float* __restrict im,
                             const float* __restrict mre, const float* __restrict mim,
                             const float* __restrict wr, const float* __restrict wi, float* __restrict power,
                             int half) {
    for (int k = 0; k < half; ++k) {
        const float er = 0.5f * (re[k] + mre[k]);
        const float ei = 0.5f * (im[k] - mim[k]);
        const float or_ = 0.5f * (im[k] + mim[k]);
        const float oi = -0.5f * (re[k] - mre[k]);
        const float xr = er + wr[k] * or_ - wi[k] * oi;
        const float xi = ei + wr[k] * oi + wi[k] * or_;
        power[k] = xr * xr + xi * xi;
    }
}

} // namespace

PowerSpectrum::PowerSpectrum(int size)
    : m_size(size), m_half(size / 2), m_reversed(size / 2), m_stageCos(size / 2), m_stageSin(size / 2),
      m_splitCos(size / 2), m_splitSin(size / 2), m_re(size / 2), m_im(size / 2), m_mirroredRe(size / 2),
      m_mirroredIm(size / 2) {
    if (size < 4 || (size & (size - 1)) != 0) {
        throw std::invalid_argument("spectrum size must be a power of two of at least 4");
    }
    int bits = 0;
    while ((1 << bits) < m_half) {
        ++bits;
    }
    for (int i = 0; i < m_half; ++i) {
        int r = 0;
        for (int b = 0; b < bits; ++b) {
            r |= ((i >> b) & 1) << (bits - 1 - b);
        }
        m_reversed[i] = r;
    }
    for (int h = 1; h < m_half; h *= 2) {
        for (int k = 0; k < h; ++k) {
            const double angle = -std::numbers::pi * k / h;
            m_stageCos[h + k] = static_cast<float>(std::cos(angle));
            m_stageSin[h + k] = static_cast<float>(std::sin(angle));
        }
    }
    for (int k = 0; k < m_half; ++k) {
        const double angle = -2.0 * std::numbers::pi * k / size;
        m_splitCos[k] = static_cast<float>(std::cos(angle));
        m_splitSin[k] = static_cast<float>(std::sin(angle));
    }
}

void PowerSpectrum::Compute(const float* input, float* power) const {
    float* re = m_re.data();
    float* im = m_im.data();
    for (int m = 0; m < m_half; ++m) {
        const int r = m_reversed[m];
        re[r] = input[2 * m];
        im[r] = input[2 * m + 1];
    }
    // The first two stages together: their twiddles are 1 and -i, so they need no multiplication.
    int h = 1;
    if (m_half >= 4) {
        for (int start = 0; start < m_half; start += 4) {
            float* r = re + start;
            float* i = im + start;
            const float ar = r[0] + r[1], ai = i[0] + i[1], br = r[0] - r[1], bi = i[0] - i[1];
            const float cr = r[2] + r[3], ci = i[2] + i[3], dr = r[2] - r[3], di = i[2] - i[3];
            r[0] = ar + cr, i[0] = ai + ci;
            r[2] = ar - cr, i[2] = ai - ci;
            r[1] = br + di, i[1] = bi - dr; // b + (-i) d
            r[3] = br - di, i[3] = bi + dr;
        }
        h = 4;
    }
    for (; h < m_half; h *= 2) {
        for (int start = 0; start < m_half; start += 2 * h) {
            Butterflies(re + start, im + start, re + start + h, im + start + h, m_stageCos.data() + h,
                        m_stageSin.data() + h, h);
        }
    }
    // Z[-k] in a forward array, so the split below reads every array in order and vectorises.
    float* mirroredRe = m_mirroredRe.data();
    float* mirroredIm = m_mirroredIm.data();
    mirroredRe[0] = re[0];
    mirroredIm[0] = im[0];
    for (int k = 1; k < m_half; ++k) {
        mirroredRe[k] = re[m_half - k];
        mirroredIm[k] = im[m_half - k];
    }
    Split(re, im, mirroredRe, mirroredIm, m_splitCos.data(), m_splitSin.data(), power, m_half);
}

} // namespace echoloop::display
