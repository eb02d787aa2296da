#pragma once

#include <cstdint>
#include <memory>

#include <QString>

#include "engine/EngineError.h"

namespace echoloop::engine {

class ISelection;
class IFileInfo;
class IMixerLine;
class IEffects;
class IRegions;
class IEncoder;
class IEditorEvents;
class IDisplaySink;
class IOpenObserver;
class PeakPyramid;
class PcmBuffer;

// Interleaved signed 16-bit samples handed out by GetSamples. Releasing it (destroying the object)
// lets the engine drop the pages it pinned; nothing else frees it.
class SampleArray {
public:
    virtual ~SampleArray() = default;
    virtual const int16_t* data() const = 0;
    /// Number of int16 values (frames * channels).
    virtual uint64_t size() const = 0;
};

// One engine instance: content, transport, display hooks and the sub-interfaces.
// All methods: GUI thread. Failures throw EngineError.
class IEditor {
public:
    virtual ~IEditor() = default;

    // --- content ---
    /// Decodes path into this instance. Synchronous; while decoding, the IOpenObserver set with
    /// SetOpenObserver is polled on the calling thread. On failure or cancel the instance is left
    /// exactly as it was and EngineError (EngineCancelled for a cancel) is thrown.
    virtual void Open(const QString& path, int flags = 0) = 0;
    /// Empties the instance (length 0, regions gone); format stays.
    virtual void Close() = 0;
    /// Format of an empty instance: what Record captures and Paste converts to.
    virtual void SetFormat(int rate, int channels) = 0;
    /// Writes the whole content; the kind is chosen by the extension (wav, mp3, ogg, wma, vox).
    virtual void SaveAs(const QString& path, int flags = 0, int kind = 0) = 0;

    // --- transport ---
    /// Selection mode on: plays [selStart, selEnd) and stops there; off: cursor to end.
    virtual void Play(int flags = 1) = 0;
    /// Records from the input device into this instance at its format (replacing the selection).
    virtual void Record(int flags = 1) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    /// Resumes at the cursor.
    virtual void Resume() = 0;
    /// An EditorState value.
    virtual int GetState() const = 0;
    /// Keeps the input device open between takes (true), so a take starts the moment Record is
    /// called instead of after the device has opened; false closes it once no take runs.
    virtual void KeepInputOpen(bool open) = 0;
    /// Whether the input device is open now: a take runs or it is kept open.
    virtual bool InputOpen() const = 0;

    // --- clipboard (one per process, shared by all instances) ---
    virtual void Copy() = 0;
    /// Replaces the selection (inserts at the cursor without one), converting rate and channels.
    virtual void Paste() = 0;
    virtual void Delete() = 0;
    /// n frames from the selection start (from 0 after SetPosition(0) with no selection),
    /// interleaved. n is clamped to what exists.
    virtual std::unique_ptr<SampleArray> GetSamples(uint32_t n) = 0;

    // --- display (forwarded to the attached display control; no-ops without one) ---
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    /// 0 waveform, 1 spectrum.
    virtual int SetVisualization(int kind) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void SetStartupOption(int option) = 0;
    virtual void SetDisplayOptionA(int option) = 0;
    virtual void SetDisplayOptionB(int option) = 0;

    // --- sub-interfaces (owned by the instance) ---
    virtual ISelection& GetSelection() = 0;
    virtual IFileInfo& GetFileInfo() = 0;
    virtual IMixerLine& GetInputLine() = 0;
    virtual IMixerLine& GetOutputLine() = 0;
    virtual IEffects& GetEffects() = 0;
    virtual IRegions& GetRegions() = 0;
    virtual IEncoder& GetEncoder() = 0;

    // --- hosting ---
    /// Registers the listener for events 1, 2, 6, 11, 12 (null to remove). Events arrive on the
    /// GUI thread from the event loop (or from the display control's own handlers).
    virtual void Advise(IEditorEvents* listener) = 0;
    /// Raises an event to the listener; the display control uses it for 1 and 2.
    virtual void RaiseEvent(int id, int arg = 0) = 0;
    virtual void AttachDisplay(IDisplaySink* display) = 0;
    virtual void SetOpenObserver(IOpenObserver* observer) = 0;
    /// Min/max peaks of the content for drawing; null while empty.
    virtual const PeakPyramid* GetPeaks() const = 0;
    /// The whole content for drawing, null when empty. The buffer never changes (an edit, a
    /// close or a new file swaps in another one) and stays valid while the caller holds it, so
    /// any thread may read it, long after the instance has moved on.
    virtual std::shared_ptr<const PcmBuffer> SharedSamples() const = 0;
};

// Thrown by Open when the observer cancelled.
class EngineCancelled : public EngineError {
public:
    EngineCancelled() : EngineError("Opening was cancelled.") {}
};

// What GetState reports.
namespace EditorState {
constexpr int Idle = 0;
constexpr int Playing = 1;
constexpr int Recording = 2;
constexpr int Paused = 3;
} // namespace EditorState

// Event ids raised to IEditorEvents.
namespace EditorEvent {
constexpr int InsertMark = 1;
constexpr int SelectSentence = 2;
constexpr int Progress = 6;
constexpr int Stopped = 11;
constexpr int Info = 12;
/// The sound server went away: playing and recording go on silently until it answers again.
constexpr int SoundLost = 100;
} // namespace EditorEvent

class IEditorEvents {
public:
    virtual ~IEditorEvents() = default;
    virtual void OnEditorEvent(int id, int arg) = 0;
};

// Polled on the thread that called Open while the decode runs elsewhere.
class IOpenObserver {
public:
    virtual ~IOpenObserver() = default;
    /// percent 0-100; return false to cancel.
    virtual bool OnOpenProgress(int percent) = 0;
    /// Open finished (successfully or not).
    virtual void OnOpenDone() = 0;
};

// What the display control learns from its editor.
class IDisplaySink {
public:
    virtual ~IDisplaySink() = default;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    virtual void SetVisualization(int kind) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void SetDisplayOptionA(int option) = 0;
    virtual void SetDisplayOptionB(int option) = 0;
    /// Content, regions, selection or cursor changed: repaint (coalesced between Begin/EndUpdate).
    virtual void ContentChanged() = 0;
    virtual void SelectionChanged() = 0;
};

} // namespace echoloop::engine
