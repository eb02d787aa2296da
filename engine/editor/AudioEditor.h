#pragma once

#include <memory>
#include <optional>

#include <QTimer>

#include "engine/IEditor.h"
#include "engine/pcm/PcmBuffer.h"

namespace echoloop::engine {

class IAudioDevice;
class Clipboard;
class Transport;
class Selection;
class RegionList;
class FileInfo;
class MixerLine;
class Effects;
class Encoder;

// One engine instance. Its content is an immutable buffer: every edit builds a new one and swaps
// it in, so a play in progress keeps reading the buffer it started with.
//
// Choices of this engine: SetStartupOption is accepted and ignored (an instance always starts empty
// at 44100 Hz stereo and has no start-up switches). A new instance's output and input lines are at
// volume 65535, not muted. Events 6 (progress of the played range, 0-100) and 11 (playback stopped
// or ended) come from the instance's own timer on the GUI thread, never from the audio thread.
// An instance whose format was never set with SetFormat takes the clip's format when a paste
// replaces its whole content, so the speed player plays a copied sentence unconverted.
class AudioEditor final : public IEditor {
public:
    AudioEditor(IAudioDevice& device, Clipboard& clipboard, QString cacheDir);
    ~AudioEditor() override;

    void Open(const QString& path, int flags = 0) override;
    void Close() override;
    void SetFormat(int rate, int channels) override;
    void SaveAs(const QString& path, int flags = 0, int kind = 0) override;

    void Play(int flags = 1) override;
    /// Replaces the selection in selection mode, else inserts at the cursor; the take becomes
    /// content when recording stops.
    void Record(int flags = 1) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    int GetState() const override;
    void KeepInputOpen(bool open) override;
    bool InputOpen() const override;

    void Copy() override;
    void Paste() override;
    void Delete() override;
    std::unique_ptr<SampleArray> GetSamples(uint32_t n) override;

    void ZoomIn() override;
    void ZoomOut() override;
    int SetVisualization(int kind) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    void SetStartupOption(int option) override;
    void SetDisplayOptionA(int option) override;
    void SetDisplayOptionB(int option) override;

    ISelection& GetSelection() override;
    IFileInfo& GetFileInfo() override;
    IMixerLine& GetInputLine() override;
    IMixerLine& GetOutputLine() override;
    IEffects& GetEffects() override;
    IRegions& GetRegions() override;
    IEncoder& GetEncoder() override;

    void Advise(IEditorEvents* listener) override;
    void RaiseEvent(int id, int arg = 0) override;
    void AttachDisplay(IDisplaySink* display) override;
    void SetOpenObserver(IOpenObserver* observer) override;
    const PeakPyramid* GetPeaks() const override;
    std::shared_ptr<const PcmBuffer> SharedSamples() const override;

    // --- for the instance's own sub-objects (GUI thread) ---
    const PcmPtr& Content() const { return m_content; }
    uint64_t Length() const { return m_content->frames(); }
    int Rate() const { return m_content->rate(); }
    int Channels() const { return m_content->channels(); }
    /// The transport's idea of the cursor while it plays or records; nothing otherwise.
    std::optional<uint64_t> LivePosition() const;
    /// The cursor was moved by hand: a running play continues from there.
    void CursorMoved();
    /// The selection's end was set: a running play of the selection now ends there.
    void SelectionEndMoved();
    /// Swaps in new content (format taken from pcm) and repaints.
    void ReplaceContent(PcmPtr pcm);
    /// Throws while recording: the take would land in content that changed under it.
    void RequireNotRecording() const;
    Selection& SelectionState() { return *m_selection; }
    void NotifyContentChanged() const;
    void NotifySelectionChanged() const;

    /// pcm with frames [from, to) replaced by frames of insert (interleaved, same format).
    static PcmPtr Splice(const PcmBuffer& pcm, uint64_t from, uint64_t to, const int16_t* insert,
                         uint64_t insertFrames);

private:
    void Sync() const;
    void PlayRange(uint64_t start, uint64_t end, bool selection);
    void CommitTake();
    void QueueEvent(int id) const;
    void OnTick();

    static constexpr int kTickMs = 30;

    IAudioDevice& m_device;
    Clipboard& m_clipboard;
    QString m_cacheDir;
    PcmPtr m_content;
    mutable std::shared_ptr<const PeakPyramid> m_peaks;
    bool m_formatFixed = false;
    int m_visualization = 0;
    uint64_t m_recordFrom = 0;
    uint64_t m_recordTo = 0;
    bool m_playsSelection = false; // the running play is of the selection, so it follows its end

    std::unique_ptr<Transport> m_transport;
    std::unique_ptr<Selection> m_selection;
    std::unique_ptr<RegionList> m_regions;
    std::unique_ptr<FileInfo> m_fileInfo;
    std::unique_ptr<MixerLine> m_inputLine;
    std::unique_ptr<MixerLine> m_outputLine;
    std::unique_ptr<Effects> m_effects;
    std::unique_ptr<Encoder> m_encoder;

    IEditorEvents* m_listener = nullptr;
    IDisplaySink* m_display = nullptr;
    IOpenObserver* m_openObserver = nullptr;
    mutable QTimer m_timer;
};

} // namespace echoloop::engine
