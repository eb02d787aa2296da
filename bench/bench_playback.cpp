// How quickly Play reaches the device, and how quickly a sentence is copied into another instance.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DECHOLOOP_BENCH=ON
//   cmake --build build-bench --target echoloop_bench
//   build-bench/bench/echoloop_bench --benchmark_filter='Play|CopyPaste'
//
// PlayToFirstFrame runs on the silent real-time device (the one used without a sound card): it
// measures from the call to Play to the first frame the stream asks the instance for.
#include <atomic>
#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "engine/EngineContext.h"
#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "engine/devices/NullAudioDevice.h"
#include "engine/encode/MediaEncoder.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestSignals.h"

using echoloop::engine::ISelection;

using namespace echoloop::engine;
using Clock = std::chrono::steady_clock;

namespace {
// Wraps a device and notes when each stream first renders.
class TimingDevice : public IAudioDevice {
public:
    explicit TimingDevice(std::shared_ptr<IAudioDevice> inner) : m_inner(std::move(inner)) {}
    // Puts m_source between the stream and the caller's source, so Render calls pass through the
    // timing code. The target is set before the inner device opens, because a stream may ask for
    // frames as soon as it exists. There is one m_source, so the wrapper times one output at a
    // time.
    std::unique_ptr<IAudioStream> OpenOutput(int rate, int channels, IOutputSource& source) override {
        m_source.inner = &source;
        return m_inner->OpenOutput(rate, channels, m_source);
    }
    std::unique_ptr<IAudioStream> OpenInput(int rate, int channels, IInputSink& sink) override {
        return m_inner->OpenInput(rate, channels, sink);
    }
    // Zero means nothing has rendered yet, so this must come before the Play being timed.
    void Arm() { m_source.first.store(0); }
    int64_t FirstRenderNs() const { return m_source.first.load(); }

private:
    struct Source : IOutputSource {
        uint32_t Render(int16_t* out, uint32_t frames) override {
            // The exchange succeeds only while first is still zero, so later renders leave the
            // earliest time in place. A failed exchange overwrites expected, which is why it is a
            // fresh local on each call.
            int64_t expected = 0;
            first.compare_exchange_strong(expected, Clock::now().time_since_epoch().count());
            return inner->Render(out, frames);
        }
        // Not owned; the source passed to OpenOutput must outlive the stream's rendering.
        IOutputSource* inner = nullptr;
        std::atomic<int64_t> first{0};
    };
    std::shared_ptr<IAudioDevice> m_inner;
    Source m_source;
};

// Writes a two-channel tone into dir and returns its path. The samples are interleaved, so the
// frame count is half their number: 5 s gives 220500 frames. The file lasts as long as dir does.
QString MakeSentence(const QTemporaryDir& dir, int seconds) {
    const int rate = 44100;
    const std::vector<int16_t> samples = echoloop::test::Sine({350.0, 350.0}, rate, seconds, 0.18);
    const QString path = dir.filePath("sentence.wav");
    EncodeMediaFile(path, samples.data(), samples.size() / 2, rate, 2, {});
    return path;
}

} // namespace

static void PlayToFirstFrame(benchmark::State& state) {
    echoloop::test::EnsureQtApp();
    QTemporaryDir dir;
    auto device = std::make_shared<TimingDevice>(std::make_shared<NullAudioDevice>());
    EngineContext context(device, dir.filePath("cache"));
    auto editor = context.CreateEditor();
    editor->Open(MakeSentence(dir, 5));
    for (auto _ : state) {
        device->Arm();
        const auto start = Clock::now();
        editor->Play(1);
        // Render may run on another thread, so this waits on the atomic, yielding the core between
        // looks.
        while (device->FirstRenderNs() == 0) {
            std::this_thread::yield();
        }
        // Both times come from the same steady clock. The stored tick count is read as
        // nanoseconds, so the clock's period must be one nanosecond.
        const auto elapsed = std::chrono::nanoseconds(device->FirstRenderNs()) - start.time_since_epoch();
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        // Stopping before the next Arm keeps a render of this round from being taken for the first
        // of the next. With manual timing, neither this nor the event handling counts.
        editor->Stop();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(PlayToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

static void CopyPasteSentence(benchmark::State& state) {
    echoloop::test::EnsureQtApp();
    QTemporaryDir dir;
    EngineContext context(std::make_shared<NullAudioDevice>(), dir.filePath("cache"));
    auto source = context.CreateEditor();
    source->Open(MakeSentence(dir, 10));
    auto target = context.CreateEditor();
    for (auto _ : state) {
        // Both selections are set again each round from the current lengths, so each paste covers
        // the target's whole content as it stands then. This setup is part of the measured time.
        source->GetSelection().SetSelectionMode(true);
        source->GetSelection().SetSelStart(0);
        source->GetSelection().SetSelEnd(source->GetSelection().GetLength());
        source->Copy();
        ISelection& selection = target->GetSelection();
        selection.SetSelectionMode(true);
        selection.SetSelStart(0);
        selection.SetSelEnd(selection.GetLength());
        target->Paste();
        benchmark::DoNotOptimize(selection.GetLength());
    }
}
BENCHMARK(CopyPasteSentence)->Unit(benchmark::kMillisecond);
