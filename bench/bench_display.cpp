// The display's costs: appending to the peak pyramid while decoding, and repainting the waveform
// control of a one-hour stereo 44100 Hz file at the widest and the narrowest zoom.
//
// Run: build with -DECHOLOOP_BENCH=ON -DCMAKE_BUILD_TYPE=Release, then
//   QT_QPA_PLATFORM=offscreen build/bench/echoloop_bench --benchmark_filter='Pyramid|Repaint'
// Reading the figures: decoding the hour runs at about 1200x realtime (52.9 M frames/s), so the
// pyramid stays within 5 % of the open when it reports at least about 1.06 G frames/s. Read that
// off PyramidAppendHour: PyramidAppend's single minute stays in cache and never grows level 0 to
// an hour's size, so it flatters the open.
// A repaint must stay under 8 ms at every zoom, for the spectrum too. The spectrum's paint never
// computes a column (a worker does), so read its cost off SpectrumAfterMove: paint_cpu_ms is the
// paint itself, paint_ms its wall time, and the iteration time is the wall time until every
// column is on screen. On the shared 2-core machine (load about 2.7, Release) the full redraw of
// the hour cost 12.3 ms CPU (22.5 ms wall) and a page scroll 10.9 ms CPU (17.4 ms wall) while
// the columns were computed in the paint; with the worker, the paint after a zoom costs 3.7 ms
// CPU (8.5 ms wall), after a page 2.7 ms CPU (6.1 ms wall), and every column is on screen
// 16 ms (zoom) and 14 ms (page) after the move. 1600 columns cost the worker about 4 ms CPU
// (SpectrumColumns).

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "engine/display/SpectrumColumnMaker.h"
#include "engine/display/Viewport.h"
#include "engine/display/WaveformView.h"
#include "engine/pcm/PeakPyramid.h"
#include "tests/display/FakeEditor.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestSignals.h"

using echoloop::engine::IRegions;
using echoloop::engine::PeakPyramid;

namespace {

constexpr int kRate = 44100;
constexpr uint64_t kHour = uint64_t(kRate) * 3600;

// Speech-like stereo: 2.5 s of a voiced tone, then 1.5 s of pause, over and over.
std::vector<int16_t> SyntheticSpeech(uint64_t frames) {
    return echoloop::test::Bursts(kRate, double(frames) / kRate, 2, {2500, 1500, 180.0, 20000});
}

echoloop::display::testing::FakeEditor& HourEditor() {
    static auto editor = [] {
        auto e = std::make_unique<echoloop::display::testing::FakeEditor>(kRate, 2);
        e->Load(SyntheticSpeech(kHour));
        IRegions& regions = *e;
        for (uint64_t start = 0; start + kRate * 4 <= kHour; start += kRate * 4) {
            regions.AddRegion(static_cast<uint32_t>(start), kRate * 4);
        }
        e->SetPosition(static_cast<uint32_t>(kHour / 2));
        return e;
    }();
    return *editor;
}

void PyramidAppend(benchmark::State& state) {
    const uint64_t frames = uint64_t(kRate) * 60;
    const std::vector<int16_t> samples = SyntheticSpeech(frames);
    for (auto _ : state) {
        PeakPyramid pyramid(2);
        // Decoder-sized chunks, as an MP3 open feeds it.
        for (uint64_t at = 0; at < frames; at += 1152) {
            pyramid.Append(samples.data() + at * 2, std::min<uint64_t>(1152, frames - at));
        }
        pyramid.Finish();
        benchmark::DoNotOptimize(pyramid.Levels());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * frames));
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * frames), benchmark::Counter::kIsRate);
}
BENCHMARK(PyramidAppend)->Unit(benchmark::kMillisecond);

// The whole hour as an MP3 open feeds it: the decoder's first chunk is 47 frames (1152 less the
// encoder delay), so later 1152-frame chunks straddle the 64-frame blocks, and level 0 grows to
// its full size (about 20 MB for stereo) while decoding. The samples come from a short buffer
// that stays in cache, as a freshly decoded chunk does.
// Compare its time per hour with the open's wall time (bench/open-vs-ffmpeg): at most 5 %.
void PyramidAppendHour(benchmark::State& state) {
    constexpr uint64_t kChunk = 1152;
    constexpr uint64_t kFirstChunk = 47;
    constexpr uint64_t kLoop = kChunk * 64;
    const std::vector<int16_t> samples = SyntheticSpeech(kLoop + kChunk);
    for (auto _ : state) {
        PeakPyramid pyramid(2);
        pyramid.Reserve(kHour); // as the decoder does from the container's duration
        for (uint64_t at = 0; at < kHour;) {
            const uint64_t chunk = std::min<uint64_t>(at == 0 ? kFirstChunk : kChunk, kHour - at);
            pyramid.Append(samples.data() + (at % kLoop) * 2, chunk);
            at += chunk;
        }
        pyramid.Finish();
        benchmark::DoNotOptimize(pyramid.Levels());
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kHour), benchmark::Counter::kIsRate);
}
BENCHMARK(PyramidAppendHour)->Unit(benchmark::kMillisecond);

// kind: 0 waveform, 1 spectrum. zoomed: deepest zoom around the middle, else the whole hour.
// cached: only the cursor moved, so the audio layer is reused.
void Repaint(benchmark::State& state) {
    echoloop::test::EnsureQtApp();
    const int kind = static_cast<int>(state.range(0));
    const bool zoomed = state.range(1) != 0;
    const bool cached = state.range(2) != 0;
    auto& editor = HourEditor();
    echoloop::display::WaveformView view(editor);
    view.resize(1600, 300);
    view.SetVisualization(kind);
    if (zoomed) {
        for (int i = 0; i < 40; ++i) {
            view.ZoomIn();
        }
    }
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    for (auto _ : state) {
        if (cached) {
            editor.SetPosition(editor.GetPosition() + 1);
            view.Poll();
        } else {
            view.ContentChanged();
        }
        view.render(&image);
    }
    state.SetLabel(QStringLiteral("%1 frames across 1600 px").arg(view.View().Visible()).toStdString());
}
BENCHMARK(Repaint)
    ->ArgNames({"spectrum", "zoomed", "cached"})
    ->Args({0, 0, 0})
    ->Args({0, 1, 0})
    ->Args({0, 0, 1})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Unit(benchmark::kMillisecond);

// The spectrum after a scroll, ten zoom steps into the hour (about 3.5 s across 1600 px), always
// moving forward so every page is new. shift: 0 a page (the scroll bar's page step), 1 a wheel
// notch (an eighth of the screen), 2 four columns, 3 four columns and one frame (columns that
// never line up with the ones drawn before).
void SpectrumScroll(benchmark::State& state) {
    echoloop::test::EnsureQtApp();
    auto& editor = HourEditor();
    editor.SetPosition(0);
    echoloop::display::WaveformView view(editor);
    view.resize(1600, 300);
    view.SetVisualization(1);
    for (int i = 0; i < 10; ++i) {
        view.ZoomIn();
    }
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    auto* bar = view.findChild<QScrollBar*>();
    const uint64_t visible = view.View().Visible();
    const uint64_t columns = static_cast<uint64_t>(view.View().Width());
    const int step = static_cast<int>(std::array<uint64_t, 4>{visible, visible / 8, 4 * visible / columns,
                                                              4 * visible / columns + 1}[state.range(0)]);
    for (auto _ : state) {
        bar->setValue(bar->value() + step >= bar->maximum() ? 0 : bar->value() + step);
        view.render(&image);
    }
    state.SetLabel(QStringLiteral("%1 frames across %2 px, shift %3 frames")
                       .arg(visible)
                       .arg(columns)
                       .arg(step)
                       .toStdString());
}
BENCHMARK(SpectrumScroll)->ArgName("shift")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The spectrum's columns alone, every one computed on this thread, on a minute that stays in
// memory: the worker's own cost for a screen, without page faults on the samples.
void SpectrumColumns(benchmark::State& state) {
    const uint64_t frames = uint64_t(kRate) * 60;
    const std::vector<int16_t> samples = SyntheticSpeech(frames);
    echoloop::display::Viewport view;
    view.SetLength(frames);
    view.SetWidth(1600);
    echoloop::display::SpectrumColumnMaker maker;
    std::vector<uint8_t> rows(300);
    for (auto _ : state) {
        for (int x = 0; x < 1600; ++x) {
            const uint64_t centre = (view.ColumnStart(x) + view.ColumnStart(x + 1)) / 2;
            maker.Compute(samples.data(), 2, frames, centre, 300, rows.data());
            benchmark::DoNotOptimize(rows.data());
        }
    }
}
BENCHMARK(SpectrumColumns)->Unit(benchmark::kMillisecond);

// CPU time of the calling thread: what the paint costs itself, whatever else the machine runs.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Sleeps in the event loop until the control has painted every spectrum column, so this thread
// takes no core from the worker while waiting. A timer wakes the loop now and then, so a lost
// repaint ends in a failure, not a hang.
bool WaitUntilDrawn(const echoloop::display::WaveformView& view) {
    QTimer wake;
    wake.start(100);
    QElapsedTimer clock;
    clock.start();
    while (view.SpectrumColumnsMissing() != 0) {
        if (clock.elapsed() > 60000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The spectrum of the hour on a shown control after a move that leaves no column kept: the paint
// that follows the move (paint_ms, the figure that must stay under 8 ms) and the wall time from
// the move until the control has drawn every column the worker computed (the iteration time).
// move: 0 a zoom in from the whole hour around a cursor never used before, 1 a page forward ten
// zoom steps in (about 3.5 s across 1600 px).
void SpectrumAfterMove(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    echoloop::test::EnsureQtApp();
    auto& editor = HourEditor();
    editor.SetPosition(0);
    const bool zoom = state.range(0) == 0;
    echoloop::display::WaveformView view(editor);
    view.resize(1600, 300);
    view.SetVisualization(1);
    view.show();
    if (!zoom) {
        for (int i = 0; i < 10; ++i) {
            view.ZoomIn();
        }
    }
    auto* bar = view.findChild<QScrollBar*>();
    QImage image(view.size(), QImage::Format_RGB32);
    const auto settle = [&] {
        view.render(&image);
        return WaitUntilDrawn(view);
    };
    settle();
    // Odd steps through the hour, so no zoom lines its columns up with an earlier one.
    uint64_t cursor = kRate * 17 + 3;
    double paintSeconds = 0;
    double paintCpuSeconds = 0;
    for (auto _ : state) {
        if (zoom) {
            view.ZoomOut(); // back to the whole hour, kept from before
            settle();
            cursor = (cursor + kRate * 331 + 7) % kHour;
            editor.SetPosition(static_cast<uint32_t>(cursor));
            view.Poll();
        }
        const double cpuBefore = ThreadCpuSeconds();
        const auto moved = Clock::now();
        if (zoom) {
            view.ZoomIn();
        } else {
            const int page = bar->pageStep();
            bar->setValue(bar->value() + page >= bar->maximum() ? 0 : bar->value() + page);
        }
        view.render(&image);
        const auto painted = Clock::now();
        paintCpuSeconds += ThreadCpuSeconds() - cpuBefore;
        if (!WaitUntilDrawn(view)) {
            state.SkipWithError("the columns never arrived");
            break;
        }
        const auto ready = Clock::now();
        paintSeconds += std::chrono::duration<double>(painted - moved).count();
        state.SetIterationTime(std::chrono::duration<double>(ready - moved).count());
    }
    const double iterations = std::max<double>(1.0, double(state.iterations()));
    state.counters["paint_ms"] = benchmark::Counter(paintSeconds * 1000.0 / iterations);
    state.counters["paint_cpu_ms"] = benchmark::Counter(paintCpuSeconds * 1000.0 / iterations);
    state.SetLabel(QStringLiteral("%1 frames across 1600 px").arg(view.View().Visible()).toStdString());
}
BENCHMARK(SpectrumAfterMove)
    ->ArgName("move")
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
