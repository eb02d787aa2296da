#include "engine/display/SpectrumRenderer.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include <QTemporaryFile>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/display/Fft.h"
#include "engine/display/FlamePalette.h"
#include "engine/display/PowerSpectrum.h"
#include "engine/display/SpectrumColumnMaker.h"
#include "engine/display/SpectrumLevels.h"
#include "engine/display/Viewport.h"
#include "engine/pcm/MappedPcm.h"
#include "engine/pcm/PcmBuffer.h"

namespace echoloop::display {
namespace {

constexpr int kRate = 16000;
constexpr float kFullScale = 32768.0f * SpectrumRenderer::kFftSize / 4.0f;

// Stereo with something at every loudness: a rising tone on the left, quiet noise that swells on
// the right, and stretches of silence, so the picture uses most of the palette.
std::vector<int16_t> RichStereo(uint64_t frames) {
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<int16_t> out(frames * 2);
    for (uint64_t i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        const bool silent = (i / 4000) % 5 == 4;
        const double tone = 12000.0 * std::sin(2 * std::numbers::pi * (100.0 + 300.0 * t) * t);
        const double hiss = std::pow(10.0, -4.0 + 3.5 * double(i % 20000) / 20000) * 32767.0 * noise(rng);
        out[2 * i] = silent ? 0 : static_cast<int16_t>(std::lround(tone));
        out[2 * i + 1] = silent ? 0 : static_cast<int16_t>(std::clamp(std::lround(hiss), -32768L, 32767L));
    }
    return out;
}

// The picture as the spectrum was first drawn: a full complex FFT of every column and a logarithm
// per bin. The renderer must agree with it up to float rounding.
std::vector<int> ReferenceLevels(const std::vector<int16_t>& s, int channels, const Viewport& view,
                                 QSize size) {
    const int n = SpectrumRenderer::kFftSize;
    const int bins = n / 2;
    const uint64_t length = s.size() / channels;
    const int width = size.width();
    const int height = size.height();
    Fft fft(n);
    std::vector<std::complex<float>> buffer(n);
    std::vector<float> levels(bins);
    std::vector<int> picture(size_t(width) * height, 0);
    for (int x = 0; x < width; ++x) {
        const uint64_t f0 = view.ColumnStart(x);
        if (f0 >= length) {
            break;
        }
        const uint64_t f1 = std::max(f0 + 1, view.ColumnStart(x + 1));
        const int64_t start = static_cast<int64_t>((f0 + f1) / 2) - n / 2;
        for (int i = 0; i < n; ++i) {
            const int64_t frame = start + i;
            float v = 0.0f;
            if (frame >= 0 && static_cast<uint64_t>(frame) < length) {
                for (int c = 0; c < channels; ++c) {
                    v += s[frame * channels + c];
                }
                v *= 1.0f / static_cast<float>(channels);
            }
            const float window = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / n));
            buffer[i] = {v * window, 0.0f};
        }
        fft.Transform(buffer.data());
        for (int b = 0; b < bins; ++b) {
            const float power = std::norm(buffer[b]) / (kFullScale * kFullScale);
            const float db = 10.0f * std::log10(power + 1e-12f);
            levels[b] = std::clamp((db - SpectrumRenderer::kFloorDb) /
                                       (SpectrumRenderer::kCeilingDb - SpectrumRenderer::kFloorDb),
                                   0.0f, 1.0f);
        }
        for (int y = 0; y < height; ++y) {
            const int fromBottom = height - 1 - y;
            const int first = fromBottom * bins / height;
            const int last = std::max(first + 1, (fromBottom + 1) * bins / height);
            const float level = *std::max_element(levels.begin() + first, levels.begin() + last);
            picture[size_t(y) * width + x] = static_cast<int>(level * 255.0f);
        }
    }
    return picture;
}

using echoloop::engine::HeapPcm;
using echoloop::engine::PcmBuffer;
using echoloop::engine::PcmPtr;

PcmPtr Shared(std::vector<int16_t> samples, int channels = 2) {
    return std::make_shared<HeapPcm>(kRate, channels, std::move(samples));
}

// The samples in the decoded-file store: a read-only mapping that goes away with the buffer.
PcmPtr Mapped(const std::vector<int16_t>& samples, int channels) {
    QTemporaryFile file;
    if (!file.open()) {
        return nullptr;
    }
    const auto bytes = static_cast<qint64>(samples.size() * sizeof(int16_t));
    if (file.write(reinterpret_cast<const char*>(samples.data()), bytes) != bytes || !file.flush()) {
        return nullptr;
    }
    return std::make_shared<echoloop::engine::MappedPcm>(::dup(file.handle()), kRate, channels,
                                                         samples.size() / channels);
}

// The picture with every column computed here, on this thread, by the column maker itself.
QImage DirectPicture(const PcmBuffer& pcm, const Viewport& view, QSize size) {
    const FlamePalette palette;
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette.At(0));
    SpectrumColumnMaker maker;
    std::vector<uint8_t> rows(size.height());
    for (int x = 0; x < size.width(); ++x) {
        const uint64_t f0 = view.ColumnStart(x);
        if (f0 >= pcm.frames()) {
            break;
        }
        const uint64_t f1 = std::max(f0 + 1, view.ColumnStart(x + 1));
        maker.Compute(pcm.data(), pcm.channels(), pcm.frames(), (f0 + f1) / 2, size.height(), rows.data());
        for (int y = 0; y < size.height(); ++y) {
            image.setPixel(x, y, palette.At(rows[y]));
        }
    }
    return image;
}

// Draws, lets the worker finish what that asked for, and draws again: the finished picture.
QImage Settled(SpectrumRenderer& renderer, const PcmPtr& samples, const Viewport& view, QSize size) {
    renderer.Render(samples, view, size);
    renderer.WaitForColumns();
    QImage image = renderer.Render(samples, view, size);
    EXPECT_EQ(renderer.MissingColumns(), 0);
    return image;
}

Viewport View(uint64_t length, int width, uint64_t first, uint64_t visible) {
    Viewport view;
    view.SetLength(length);
    view.SetWidth(width);
    while (view.Visible() / 2 >= visible) {
        view.ZoomAround(0, true);
    }
    view.ScrollTo(first);
    return view;
}

TEST(PowerSpectrum, MatchesTheDirectTransform) {
    for (int n : {4, 8, 16, 512}) {
        std::mt19937 rng(static_cast<unsigned>(n));
        std::uniform_real_distribution<float> dist(-1000.0f, 1000.0f);
        std::vector<float> input(n);
        for (float& v : input) {
            v = dist(rng);
        }
        std::vector<float> power(n / 2);
        PowerSpectrum(n).Compute(input.data(), power.data());
        for (int k = 0; k < n / 2; ++k) {
            std::complex<double> want = 0;
            for (int t = 0; t < n; ++t) {
                want += double(input[t]) * std::polar(1.0, -2.0 * std::numbers::pi * k * t / n);
            }
            EXPECT_NEAR(power[k], std::norm(want), 1e-4 * std::norm(want) + 1.0) << n << " bin " << k;
        }
    }
    EXPECT_THROW(PowerSpectrum(2), std::invalid_argument);
    EXPECT_THROW(PowerSpectrum(48), std::invalid_argument);
}

TEST(SpectrumLevels, LookupGivesTheFormulasLevel) {
    const SpectrumLevels levels(kFullScale * kFullScale, SpectrumRenderer::kFloorDb,
                                SpectrumRenderer::kCeilingDb);
    std::vector<float> powers = {
        0.0f, 1e-30f, 1.0f, 1e20f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()};
    // Around every level step, where a lookup could be off by one.
    float previous = 0.0f;
    for (float p = 1.0f; p < 1e15f; p = std::nextafter(p * 1.001f, 2e15f)) {
        if (levels.Level(p) != levels.Level(previous)) {
            for (int ulps = -3; ulps <= 3; ++ulps) {
                float q = p;
                for (int i = 0; i < std::abs(ulps); ++i) {
                    q = std::nextafter(q, ulps < 0 ? 0.0f : 2e15f);
                }
                powers.push_back(q);
            }
        }
        previous = p;
    }
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> exponent(0.0f, 45.0f);
    for (int i = 0; i < 20000; ++i) {
        powers.push_back(std::pow(10.0f, exponent(rng)));
    }
    ASSERT_GT(powers.size(), 255u * 7);
    int seenTop = 0;
    for (float p : powers) {
        ASSERT_EQ(levels.Lookup(p), levels.Level(p)) << "power " << p;
        seenTop = std::max(seenTop, levels.Level(p));
    }
    EXPECT_EQ(seenTop, 255);
}

// Float rounding may move a pixel across a palette step, never further, and only rarely.
TEST(SpectrumRenderer, DrawsTheSamePictureAsAFullTransformPerColumn) {
    const std::vector<int16_t> samples = RichStereo(kRate * 6);
    const PcmPtr pcm = Shared(samples);
    const uint64_t length = samples.size() / 2;
    const FlamePalette palette;
    struct Case {
        uint64_t first;
        uint64_t visible;
        QSize size;
    };
    for (const Case& c :
         {Case{0, length, {500, 300}}, Case{20000, 30000, {400, 128}}, Case{length - 900, 600, {333, 77}}}) {
        const Viewport view = View(length, c.size.width(), c.first, c.visible);
        SpectrumRenderer renderer;
        const QImage image = Settled(renderer, pcm, view, c.size);
        const std::vector<int> want = ReferenceLevels(samples, 2, view, c.size);
        int off = 0;
        std::vector<int> used(256, 0);
        for (int y = 0; y < c.size.height(); ++y) {
            for (int x = 0; x < c.size.width(); ++x) {
                const int level = want[size_t(y) * c.size.width() + x];
                used[level] = 1;
                const QRgb got = image.pixel(x, y);
                if (got == palette.At(level)) {
                    continue;
                }
                ++off;
                ASSERT_TRUE(got == palette.At(level - 1) || got == palette.At(level + 1))
                    << "pixel " << x << "," << y << " level " << level;
            }
        }
        EXPECT_LT(off, c.size.width() * c.size.height() / 200) << "visible " << view.Visible();
        EXPECT_GT(std::count(used.begin(), used.end(), 1), 100) << "the signal exercises the palette";
    }
}

// Whatever the views before, once the worker has delivered the picture is exactly the one
// computed directly, and a move asks only for the columns not kept.
TEST(SpectrumRenderer, WorkerColumnsGiveTheDirectPictureAfterAnyMove) {
    const PcmPtr pcm = Shared(RichStereo(kRate * 4));
    const uint64_t length = pcm->frames();
    const QSize size(400, 100);
    Viewport view = View(length, size.width(), 10000, 8000); // 20 frames per column
    SpectrumRenderer kept;
    kept.Render(pcm, view, size);
    EXPECT_EQ(kept.MissingColumns(), size.width());
    EXPECT_EQ(Settled(kept, pcm, view, size), DirectPicture(*pcm, view, size));

    struct Step {
        int64_t shift; // frames
        int zoom;      // +1 in, -1 out
        int missingAtMost;
    };
    const Step steps[] = {
        {0, 0, 0},       // the same view again: nothing to compute
        {4 * 20, 0, 4},  // four whole columns: only the newly exposed ones
        {-4 * 20, 0, 0}, // and back
        {8000, 0, 400},  // a page
        {-8000, 0, 0},   // and back
        {7, 0, 400},     // off the column grid
        {0, 1, 400},     // zoom in
        {0, -1, 400},    // and out again
    };
    for (const Step& step : steps) {
        if (step.zoom != 0) {
            view.ZoomAround(view.First() + view.Visible() / 2, step.zoom > 0);
        }
        view.ScrollTo(static_cast<uint64_t>(static_cast<int64_t>(view.First()) + step.shift));
        kept.Render(pcm, view, size);
        EXPECT_LE(kept.MissingColumns(), step.missingAtMost)
            << "shift " << step.shift << " zoom " << step.zoom;
        EXPECT_EQ(Settled(kept, pcm, view, size), DirectPicture(*pcm, view, size))
            << "shift " << step.shift << " zoom " << step.zoom;
    }
}

// Until its columns arrive, a zoom shows the picture before it stretched and a scroll shows it
// shifted; what the old picture never showed is black.
TEST(SpectrumRenderer, DrawsMissingColumnsFromThePreviousPicture) {
    const PcmPtr pcm = Shared(RichStereo(kRate * 4));
    const uint64_t length = pcm->frames();
    const QSize size(400, 100);
    const FlamePalette palette;
    const Viewport before = View(length, size.width(), 16000, 16000);
    SpectrumRenderer renderer;
    const QImage old = Settled(renderer, pcm, before, size);
    Viewport zoomed = before;
    zoomed.ZoomAround(before.First() + before.Visible() / 2, true);
    Viewport scrolled = before;
    scrolled.ScrollTo(before.First() + before.Visible() / 2 + 3);
    for (const Viewport& view : {zoomed, scrolled}) {
        SpectrumRenderer again;
        Settled(again, pcm, before, size);
        const QImage image = again.Render(pcm, view, size);
        EXPECT_GT(again.MissingColumns(), size.width() / 3);
        int fromOld = 0;
        for (int x = 0; x < size.width(); ++x) {
            const uint64_t centre =
                (view.ColumnStart(x) + std::max(view.ColumnStart(x) + 1, view.ColumnStart(x + 1))) / 2;
            const int64_t oldX = before.XOf(centre);
            for (int y = 0; y < size.height(); y += 7) {
                const QRgb want = oldX >= 0 && oldX < size.width() ? old.pixel(int(oldX), y) : palette.At(0);
                ASSERT_EQ(image.pixel(x, y), want) << "column " << x << " row " << y;
            }
            fromOld += oldX >= 0 && oldX < size.width() ? 1 : 0;
        }
        EXPECT_GT(fromOld, size.width() / 3);
    }
}

// New samples never show a column or a placeholder of the old ones, and forgetting drops what
// was kept for the same samples (an edit in place).
TEST(SpectrumRenderer, NewSamplesStartFromBlack) {
    const QSize size(300, 90);
    const PcmPtr first = Shared(RichStereo(kRate * 2));
    std::vector<int16_t> quieter = RichStereo(kRate * 2);
    std::fill(quieter.begin(), quieter.begin() + quieter.size() / 2, int16_t{0});
    const PcmPtr second = Shared(quieter);
    const Viewport view = View(first->frames(), size.width(), 0, first->frames());
    const QImage black = [&] {
        QImage image(size, QImage::Format_RGB32);
        image.fill(FlamePalette().At(0));
        return image;
    }();
    SpectrumRenderer renderer;
    const QImage before = Settled(renderer, first, view, size);
    EXPECT_EQ(renderer.Render(second, view, size), black);
    EXPECT_EQ(renderer.MissingColumns(), size.width());
    const QImage after = Settled(renderer, second, view, size);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, DirectPicture(*second, view, size));
    renderer.ForgetColumns();
    EXPECT_EQ(renderer.Render(second, view, size), black);
    EXPECT_EQ(renderer.Render(nullptr, view, size), black);
}

TEST(SpectrumRenderer, DrawsEachHeightFromItsOwnColumns) {
    const PcmPtr pcm = Shared(RichStereo(kRate));
    SpectrumRenderer renderer;
    for (int height : {120, 300, 64, 120}) {
        const QSize size(200, height);
        const Viewport view = View(pcm->frames(), size.width(), 0, pcm->frames());
        EXPECT_EQ(Settled(renderer, pcm, view, size), DirectPicture(*pcm, view, size)) << "height " << height;
    }
}

// The learner closes the file or opens another while the worker reads the old samples: the
// worker keeps them alive until it lets go, then they are freed (a decoded file's mapping
// unmapped), and nothing of them reaches the new picture.
TEST(SpectrumRenderer, ClosingOrReplacingTheSamplesMidComputationIsSafe) {
    const QSize size(1600, 200);
    const std::vector<int16_t> longer = RichStereo(kRate * 60);
    const PcmPtr next = Shared(RichStereo(kRate * 3));
    const Viewport view = View(longer.size() / 2, size.width(), 0, longer.size() / 2);
    const Viewport nextView = View(next->frames(), size.width(), 0, next->frames());
    for (const bool mapped : {true, false}) {
        for (const bool replaced : {true, false}) {
            PcmPtr closing = mapped ? Mapped(longer, 2) : Shared(longer);
            ASSERT_NE(closing, nullptr);
            const std::weak_ptr<const PcmBuffer> watch = closing;
            SpectrumRenderer renderer;
            renderer.Render(closing, view, size);
            renderer.StartWork(); // the worker starts on 1600 columns
            closing.reset();
            if (replaced) {
                renderer.Render(next, nextView, size);
            } else {
                renderer.ForgetColumns();
            }
            renderer.WaitForColumns();
            EXPECT_TRUE(watch.expired()) << "the worker let the old samples go";
            if (replaced) {
                EXPECT_EQ(Settled(renderer, next, nextView, size), DirectPicture(*next, nextView, size));
            }
        }
    }
}

} // namespace
} // namespace echoloop::display
