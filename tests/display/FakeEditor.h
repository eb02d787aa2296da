/*
 * Gives display tests one object that answers as editor, selection, regions and file info at once:
 * the getters for those parts return the object itself, so they all see the same state. A test
 * fills it with Load, which builds the peaks and then tells the attached display. Zoom,
 * visualization, display option and update calls are passed on to that display and do nothing
 * while none is attached. RaiseEvent goes the other way and records what it was given for the test
 * to read.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/IEditor.h"
#include "engine/IEffects.h"
#include "engine/IEncoder.h"
#include "engine/IFileInfo.h"
#include "engine/IMixerLine.h"
#include "engine/IRegions.h"
#include "engine/ISelection.h"
#include "engine/pcm/PcmBuffer.h"
#include "engine/pcm/PeakPyramid.h"
#include "tests/support/FakeRegions.h"

namespace echoloop::display::testing {

// An editor that only holds samples, a cursor, a selection and regions: what the display reads.
// Transport, clipboard and files are not part of what the display needs and throw.
class FakeEditor : public echoloop::engine::IEditor,
                   public echoloop::engine::ISelection,
                   public echoloop::test::FakeRegions,
                   public echoloop::engine::IFileInfo {
public:
    // The rate must not be zero, since SamplesToMs divides by it. Until Load is called the length
    // is 0 and GetPeaks returns null.
    FakeEditor(int rate, int channels) : m_rate(rate), m_channels(channels) {}

    /// Replaces the content and builds its pyramid, as an open would.
    void Load(std::vector<int16_t> samples) {
        // Must be set before the peaks are built, because Length() below reads it. A buffer handed
        // out earlier by SharedSamples stays alive with whoever holds it.
        m_samples = std::make_shared<echoloop::engine::HeapPcm>(m_rate, m_channels, std::move(samples));
        m_peaks = std::make_unique<echoloop::engine::PeakPyramid>(m_channels);
        // The length is in frames, not in single values: 200 stereo frames are 400 values but are
        // passed as 200.
        m_peaks->Append(m_samples->data(), Length());
        m_peaks->Finish();
        m_cursor = m_selStart = m_selEnd = 0;
        // Told last, so a display that reads back at once finds the new samples, finished peaks
        // and a cleared cursor and selection.
        if (m_display != nullptr) {
            m_display->ContentChanged();
        }
    }

    // Pairs of id and argument in the order they were raised; Load does not clear them.
    std::vector<std::pair<int, int>> events;
    echoloop::engine::IDisplaySink* display() const { return m_display; }

    // IEditor
    void Open(const QString&, int) override { Unsupported(); }
    void Close() override { Unsupported(); }
    void SetFormat(int, int) override { Unsupported(); }
    void SaveAs(const QString&, int, int) override { Unsupported(); }
    void Play(int) override { Unsupported(); }
    void Record(int) override { Unsupported(); }
    // Stop, Pause and Resume do nothing, where Play and Record throw, and GetState answers 0
    // whatever was called before.
    void Stop() override {}
    void Pause() override {}
    void Resume() override {}
    int GetState() const override { return 0; }
    void KeepInputOpen(bool) override { Unsupported(); }
    bool InputOpen() const override { return false; }
    void Copy() override { Unsupported(); }
    void Paste() override { Unsupported(); }
    void Delete() override { Unsupported(); }
    std::unique_ptr<echoloop::engine::SampleArray> GetSamples(uint32_t) override { Unsupported(); }
    void ZoomIn() override { Forward(&echoloop::engine::IDisplaySink::ZoomIn); }
    void ZoomOut() override { Forward(&echoloop::engine::IDisplaySink::ZoomOut); }
    // The result is 0 for every kind, with or without a display, so it says nothing about what is
    // now shown.
    int SetVisualization(int kind) override {
        if (m_display != nullptr) {
            m_display->SetVisualization(kind);
        }
        return 0;
    }
    void BeginUpdate() override { Forward(&echoloop::engine::IDisplaySink::BeginUpdate); }
    void EndUpdate() override { Forward(&echoloop::engine::IDisplaySink::EndUpdate); }
    void SetStartupOption(int) override {}
    void SetDisplayOptionA(int option) override {
        if (m_display != nullptr) {
            m_display->SetDisplayOptionA(option);
        }
    }
    void SetDisplayOptionB(int option) override {
        if (m_display != nullptr) {
            m_display->SetDisplayOptionB(option);
        }
    }
    echoloop::engine::ISelection& GetSelection() override { return *this; }
    echoloop::engine::IFileInfo& GetFileInfo() override { return *this; }
    echoloop::engine::IMixerLine& GetInputLine() override { Unsupported(); }
    echoloop::engine::IMixerLine& GetOutputLine() override { Unsupported(); }
    echoloop::engine::IEffects& GetEffects() override { Unsupported(); }
    echoloop::engine::IRegions& GetRegions() override { return *this; }
    echoloop::engine::IEncoder& GetEncoder() override { Unsupported(); }
    void Advise(echoloop::engine::IEditorEvents*) override {}
    void RaiseEvent(int id, int arg) override { events.emplace_back(id, arg); }
    // The pointer is borrowed, not owned: the display must outlive its attachment or be detached
    // by passing null, after which Load and the forwarding calls skip it.
    void AttachDisplay(echoloop::engine::IDisplaySink* display) override { m_display = display; }
    void SetOpenObserver(echoloop::engine::IOpenObserver*) override {}
    // The editor keeps ownership, and the next Load frees this pyramid, so the pointer must not be
    // kept across a Load.
    const echoloop::engine::PeakPyramid* GetPeaks() const override { return m_peaks.get(); }
    std::shared_ptr<const echoloop::engine::PcmBuffer> SharedSamples() const override {
        // No content is reported as null rather than as an empty buffer, even after a Load without
        // samples, so callers have to check the pointer.
        return Length() != 0 ? m_samples : nullptr;
    }

    // ISelection
    uint32_t GetLength() const override { return static_cast<uint32_t>(Length()); }
    uint32_t GetPosition() const override { return m_cursor; }
    // The cursor may stand at the length itself, one past the last frame. With 1000 frames
    // SetPosition(5000) gives 1000, while SetSelStart(5000) stores 5000 unchanged.
    void SetPosition(uint32_t frame) override { m_cursor = std::min(frame, GetLength()); }
    uint32_t GetSelStart() const override { return m_selStart; }
    void SetSelStart(uint32_t frame) override { m_selStart = frame; }
    uint32_t GetSelEnd() const override { return m_selEnd; }
    void SetSelEnd(uint32_t frame) override { m_selEnd = frame; }
    bool GetSelectionMode() const override { return m_selectionMode; }
    void SetSelectionMode(bool on) override { m_selectionMode = on; }
    // The end is exclusive: a region at 100 with length 50 selects 100 to 150. The cursor and the
    // selection mode stay as they were.
    void SelectRegion(int n) override {
        const Region r = GetRegion(n);
        m_selStart = r.start;
        m_selEnd = r.start + r.length;
    }
    // Multiplying before dividing keeps the precision, and the result is cut to whole units. The
    // way back is therefore not exact: at 44100 Hz 1 ms is 44 frames, and 44 frames are 0 ms.
    int64_t SamplesToMs(int64_t frames) const override { return frames * 1000 / m_rate; }
    int64_t MsToSamples(int64_t ms) const override { return ms * m_rate / 1000; }

    // IFileInfo
    int GetSampleRate() const override { return m_rate; }
    int GetChannels() const override { return m_channels; }
    QString GetFormatText() const override { return {}; }
    QString GetTitle() const override { return {}; }
    void SetTitle(const QString&) override {}

private:
    // Being noreturn, it can be the whole body of an override that has to return a value or a
    // reference.
    [[noreturn]] static void Unsupported() {
        throw echoloop::engine::EngineError("Not available in the display's test editor.");
    }
    // Takes only sink methods without arguments or result; the call through the member pointer
    // still reaches the sink's override.
    void Forward(void (echoloop::engine::IDisplaySink::*method)()) {
        if (m_display != nullptr) {
            (m_display->*method)();
        }
    }
    uint64_t Length() const { return m_samples != nullptr ? m_samples->frames() : 0; }

    int m_rate;
    int m_channels;
    // Shared, because SharedSamples hands the same buffer to readers that may keep it longer than
    // this editor does.
    std::shared_ptr<const echoloop::engine::HeapPcm> m_samples;
    std::unique_ptr<echoloop::engine::PeakPyramid> m_peaks;
    echoloop::engine::IDisplaySink* m_display = nullptr;
    uint32_t m_cursor = 0;
    uint32_t m_selStart = 0;
    uint32_t m_selEnd = 0;
    bool m_selectionMode = false;
};

} // namespace echoloop::display::testing
