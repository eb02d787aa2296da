/*
 * Computes cepstra in two stages so that a floor can be chosen in between. The first stage turns
 * each frame into mel band energies and records the loudest one; the background estimate can then
 * be read from these. The second stage applies the floor the caller passes, takes logarithms and
 * runs the DCT, without touching the signal again.
 */
#include "analysis/core/Mfcc.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "analysis/core/AnalysisFrames.h"
#include "analysis/core/AubioHandles.h"

namespace echoloop::analysis {
namespace {

constexpr int kBands = 32; // a power of two: aubio's fast DCT
constexpr float kLowestHz = 100.0f;
constexpr float kHighestHz = 3800.0f;
constexpr float kQuietFraction = 0.10f; // of the frames: the background
constexpr float kLoudBandFraction = 0.75f;

// Takes values by copy because nth_element reorders them. They must not be empty. The index rounds
// down: for 32 values and 0.75 it is 23.
float PercentileOf(std::vector<float> values, float fraction) {
    const auto at = static_cast<size_t>(fraction * float(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[at];
}

} // namespace

float MelEnergies::BackgroundDb() const {
    const size_t frames = bands.Rows();
    // Without frames or energy there is nothing to take a percentile of or divide by.
    if (frames == 0 || loudest <= 0.0f) {
        return kDeepestFloorDb;
    }
    std::vector<float> quietPerBand(kBands);
    std::vector<float> column(frames);
    for (int band = 0; band < kBands; ++band) {
        for (size_t k = 0; k < frames; ++k) {
            column[k] = bands.Row(k)[band];
        }
        quietPerBand[band] = PercentileOf(column, kQuietFraction);
    }
    // A high percentile over the bands lets noise confined to part of the spectrum count, without
    // one extreme band deciding.
    const float background = PercentileOf(quietPerBand, kLoudBandFraction);
    if (background <= 0.0f) {
        return kDeepestFloorDb;
    }
    // Energies are powers, hence the factor 10: a background at a thousandth of the loudest gives
    // -30 dB.
    return std::max(kDeepestFloorDb, 10.0f * std::log10(background / loudest));
}

MelEnergies ComputeMelEnergies(const MonoSignal& signal) {
    // Also catches a default MonoSignal, whose rate is 0.
    if (signal.rate < kLowestRate) {
        throw std::runtime_error("the audio analysis needs a rate of at least 8000 Hz");
    }
    const int window = SpectrumWindowSamples(signal.rate);
    AubioPtr<fvec_t> frame = RequireAubio(new_fvec(window), "frame");
    // aubio declares the window name as a non-const pointer, hence the cast.
    AubioPtr<fvec_t> shape = RequireAubio(new_aubio_window(const_cast<char*>("hanningz"), window), "window");
    AubioPtr<cvec_t> spectrum = RequireAubio(new_cvec(window), "spectrum");
    AubioPtr<aubio_fft_t> fft = RequireAubio(new_aubio_fft(window), "FFT");
    AubioPtr<aubio_filterbank_t> bank = RequireAubio(new_aubio_filterbank(kBands, window), "filter bank");
    aubio_filterbank_set_mel_coeffs(bank.get(), static_cast<smpl_t>(signal.rate), kLowestHz, kHighestHz);
    aubio_filterbank_set_power(bank.get(), 2.0f);
    AubioPtr<fvec_t> bands = RequireAubio(new_fvec(kBands), "bands");

    const size_t frames = FrameCount(signal.samples.size(), signal.rate);
    MelEnergies energies{FeatureMatrix(frames, kBands), 0.0f};
    for (size_t k = 0; k < frames; ++k) {
        CopyCentredWindow(signal.samples.data(), signal.samples.size(), signal.rate, k, frame->data, window);
        // Weighting overwrites frame in place, so the samples have to be copied afresh for each k.
        fvec_weight(frame.get(), shape.get());
        aubio_fft_do(fft.get(), frame.get(), spectrum.get());
        aubio_filterbank_do(bank.get(), spectrum.get(), bands.get());
        std::copy(bands->data, bands->data + kBands, energies.bands.Row(k));
        // The peak runs over all frames and bands, so later floors are relative to the whole
        // recording, not to each frame.
        energies.loudest = std::max(energies.loudest, *std::max_element(bands->data, bands->data + kBands));
    }
    return energies;
}

FeatureMatrix CepstraOf(const MelEnergies& energies, float floorDb) {
    AubioPtr<aubio_dct_t> dct = RequireAubio(new_aubio_dct(kBands), "DCT");
    AubioPtr<fvec_t> bands = RequireAubio(new_fvec(kBands), "bands");
    AubioPtr<fvec_t> cepstrum = RequireAubio(new_fvec(kBands), "cepstrum");
    // With loudest 2 and floorDb -30 the floor is 0.002. The lower limit of 1e-30 keeps log10
    // finite when the recording is entirely silent.
    const float floor = std::max(energies.loudest * std::pow(10.0f, floorDb / 10.0f), 1e-30f);
    const size_t frames = energies.bands.Rows();
    FeatureMatrix features(frames, kMfccCoefficients);
    for (size_t k = 0; k < frames; ++k) {
        for (int band = 0; band < kBands; ++band) {
            bands->data[band] = std::log10(std::max(energies.bands.Row(k)[band], floor));
        }
        aubio_dct_do(dct.get(), bands.get(), cepstrum.get());
        // Starting at 1 skips the energy coefficient.
        std::copy(cepstrum->data + 1, cepstrum->data + 1 + kMfccCoefficients, features.Row(k));
    }
    return features;
}

} // namespace echoloop::analysis
