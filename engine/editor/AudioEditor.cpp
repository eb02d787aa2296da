/*
 * Joins the sample buffer, the selection, the audio transport, the clipboard and an optional
 * display into one editor. Recording, paste and delete do not write into the current buffer; they
 * swap in another through ReplaceContent, which drops the peaks and tells the display. The
 * transport does not report by itself that playback ran out: Sync asks it, from the timer tick and
 * from the calls that need the current state, then places the cursor and queues the event.
 * Selection changes follow content changes, so that the new range lies inside the new buffer.
 */
#include "engine/editor/AudioEditor.h"

#include <chrono>
#include <future>

#include "engine/decode/MediaDecoder.h"
#include "engine/devices/Transport.h"
#include "engine/editor/Clipboard.h"
#include "engine/editor/Effects.h"
#include "engine/editor/Encoder.h"
#include "engine/editor/FileInfo.h"
#include "engine/editor/MixerLine.h"
#include "engine/editor/RegionList.h"
#include "engine/editor/Selection.h"
#include "engine/encode/MediaEncoder.h"
#include "engine/pcm/PeakPyramid.h"
#include "engine/pcm/SampleArrayView.h"

namespace echoloop::engine {

namespace {

constexpr int kDefaultRate = 44100;
constexpr int kDefaultChannels = 2;
constexpr auto kOpenPoll = std::chrono::milliseconds(25);

} // namespace

// The content starts as an empty buffer, not null, so the code below can use m_content without a
// check. The transport is created before the mixer lines, whose callbacks reach into it.
AudioEditor::AudioEditor(IAudioDevice& device, Clipboard& clipboard, QString cacheDir)
    : m_device(device), m_clipboard(clipboard), m_cacheDir(std::move(cacheDir)),
      m_content(std::make_shared<HeapPcm>(kDefaultRate, kDefaultChannels)) {
    m_transport = std::make_unique<Transport>(m_device);
    m_selection = std::make_unique<Selection>(*this);
    m_regions = std::make_unique<RegionList>([this] { NotifyContentChanged(); });
    m_fileInfo = std::make_unique<FileInfo>(*this);
    m_fileInfo->SetFormatText(FileInfo::PcmFormatText(kDefaultRate, kDefaultChannels));
    m_inputLine = std::make_unique<MixerLine>([this](float gain) { m_transport->SetInputGain(gain); });
    m_outputLine = std::make_unique<MixerLine>([this](float gain) { m_transport->SetOutputGain(gain); });
    m_effects = std::make_unique<Effects>(*this);
    m_encoder = std::make_unique<Encoder>();
    m_timer.setInterval(kTickMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { OnTick(); });
}

// The timer stops first, so no tick can reach the transport while it is being released.
AudioEditor::~AudioEditor() {
    m_timer.stop();
    m_transport->Release();
}

// --- content ---

void AudioEditor::Open(const QString& path, int) {
    // Decodes on a worker thread while this thread waits, waking every 25 ms to report progress;
    // an observer that returns false sets the cancel flag. The current content is untouched until
    // decoding has succeeded, so a failed or cancelled open that throws leaves it in place.
    std::atomic<bool> cancel{false};
    std::atomic<int> percent{0};
    DecodeOptions options;
    options.cacheDir = m_cacheDir;
    options.cancel = &cancel;
    options.progress = [&percent](int p) { percent.store(p); };

    // The lambda captures these locals by reference, so the worker must have finished before this
    // function is left by any path.
    auto decoding = std::async(std::launch::async, [&] { return DecodeMediaFile(path, options); });
    DecodedMedia media;
    try {
        while (decoding.wait_for(kOpenPoll) != std::future_status::ready) {
            if (m_openObserver && !m_openObserver->OnOpenProgress(percent.load())) {
                cancel.store(true);
            }
        }
        media = decoding.get();
    } catch (...) {
        // Reached when decoding threw or when the observer did. After get() the future is no
        // longer valid and there is nothing to wait for; if the observer threw, the worker is
        // still running and must be cancelled and awaited.
        cancel.store(true);
        if (decoding.valid()) {
            decoding.wait();
        }
        if (m_openObserver) {
            m_openObserver->OnOpenDone();
        }
        throw;
    }
    if (m_openObserver) {
        m_openObserver->OnOpenDone();
    }
    if (!media.pcm) {
        throw EngineError(EngineError::tr("The file could not be decoded: %1").arg(path));
    }

    // The state is read before Stop() changes it, so that the event is queued only if playback was
    // under way or paused.
    const TransportState was = m_transport->State();
    m_transport->Stop();
    if (was == TransportState::Playing || was == TransportState::Paused) {
        QueueEvent(EditorEvent::Stopped);
    }
    // Content and peaks are replaced together, since peaks from the old samples would draw the
    // wrong waveform. Clearing the regions can notify the display, which by then finds the new
    // content.
    m_content = std::move(media.pcm);
    m_peaks = std::move(media.peaks);
    m_formatFixed = false;
    m_fileInfo->SetFormatText(media.formatText);
    m_fileInfo->SetTitle(media.title);
    m_regions->Clear();
    m_selection->Set(0, 0, 0);
    // The output stream opens now, so the first play after loading starts at once.
    m_transport->Prepare(Rate(), Channels());
    NotifyContentChanged();
}

// Stop() comes first, so that a running take is committed and playback ends with its event before
// the content goes. The empty buffer that follows keeps the rate and channel count.
void AudioEditor::Close() {
    Stop();
    m_transport->Release();
    m_content = std::make_shared<HeapPcm>(Rate(), Channels());
    m_peaks.reset();
    m_fileInfo->SetTitle({});
    m_regions->Clear();
    m_selection->Set(0, 0, 0);
    NotifyContentChanged();
}

void AudioEditor::SetFormat(int rate, int channels) {
    if (Length() > 0) {
        throw EngineError(EngineError::tr("The format of audio that is already there cannot be changed."));
    }
    if (rate < 1000 || rate > 384000 || channels < 1 || channels > 2) {
        throw EngineError(EngineError::tr("Unsupported format: %1 Hz, %2 channels.").arg(rate).arg(channels));
    }
    Stop();
    m_content = std::make_shared<HeapPcm>(rate, channels);
    m_peaks.reset();
    // From now on Paste() converts clips to this format instead of taking over theirs.
    m_formatFixed = true;
    m_fileInfo->SetFormatText(FileInfo::PcmFormatText(rate, channels));
    NotifyContentChanged();
}

void AudioEditor::SaveAs(const QString& path, int, int) {
    EncodeOptions options;
    options.mp3 = m_encoder->Params();
    options.title = m_fileInfo->GetTitle();
    // A reference of its own keeps the buffer alive for the whole encoding, whatever happens to
    // m_content.
    const PcmPtr content = m_content;
    EncodeMediaFile(path, content->data(), content->frames(), content->rate(), content->channels(), options);
}

// --- transport ---

void AudioEditor::Play(int) {
    // The take is committed before the selection is read, because CommitTake() sets the selection
    // to the new take; in selection mode Play then plays what was just recorded.
    if (m_transport->State() == TransportState::Recording) {
        CommitTake();
    }
    const Selection::Range selected = m_selection->Effective();
    if (m_selection->GetSelectionMode() && !selected.empty()) {
        PlayRange(selected.start, selected.end, true);
    } else {
        PlayRange(m_selection->Cursor(), Length(), false);
    }
}

// Starts playback for Play, Resume and a moved cursor. m_playsSelection records whether later
// changes of the selection end apply to this playback, and the timer is started each time because
// OnTick() stops it when nothing runs.
void AudioEditor::PlayRange(uint64_t start, uint64_t end, bool selection) {
    m_transport->Play(m_content, start, end);
    m_playsSelection = selection;
    m_timer.start();
}

void AudioEditor::Record(int) {
    Sync();
    if (m_transport->State() == TransportState::Recording) {
        return;
    }
    // Stop() may place the cursor, so the target range is read after it. The range is then kept
    // for CommitTake(), whatever happens to the selection during recording.
    Stop();
    const Selection::Range target = m_selection->Effective();
    m_recordFrom = target.start;
    m_recordTo = target.end;
    m_transport->Record(Rate(), Channels());
    m_timer.start();
}

void AudioEditor::KeepInputOpen(bool open) {
    m_transport->KeepInputOpen(open, Rate(), Channels());
}

bool AudioEditor::InputOpen() const {
    return m_transport->InputOpen();
}

// Puts the take in place of the range noted by Record() and selects it. The take is interleaved:
// 88,200 samples in stereo are 44,100 frames. The selection is set after the content, as it may
// reach beyond the old end.
void AudioEditor::CommitTake() {
    const std::vector<int16_t> take = m_transport->FinishRecording();
    const uint64_t frames = take.size() / uint64_t(Channels());
    ReplaceContent(Splice(*m_content, m_recordFrom, m_recordTo, take.data(), frames));
    m_selection->Set(m_recordFrom, m_recordFrom, m_recordFrom + frames);
}

void AudioEditor::Stop() {
    Sync();
    switch (m_transport->State()) {
    case TransportState::Recording:
        CommitTake();
        break;
    case TransportState::Playing: {
        // The position is read while the transport is still playing, since it is the place the
        // cursor must go to.
        const uint64_t heard = m_transport->Position();
        m_transport->Stop();
        m_selection->PlaceCursor(heard);
        QueueEvent(EditorEvent::Stopped);
        break;
    }
    // Pause() has already placed the cursor, so it is left where it is.
    case TransportState::Paused:
        m_transport->Stop();
        QueueEvent(EditorEvent::Stopped);
        break;
    case TransportState::Idle:
        break;
    }
}

void AudioEditor::Pause() {
    Sync();
    if (m_transport->State() != TransportState::Playing) {
        return;
    }
    m_transport->Pause();
    m_selection->PlaceCursor(m_transport->Position());
}

// Starts again from the cursor, not from where the transport paused, so a cursor moved during the
// pause counts. It also starts playback from idle. In selection mode with 1000 to 5000 selected,
// cursor 3000 plays 3000 to 5000, while 5000 is already outside and plays from 1000.
void AudioEditor::Resume() {
    Sync();
    const TransportState state = m_transport->State();
    if (state == TransportState::Playing || state == TransportState::Recording) {
        return;
    }
    const uint64_t cursor = m_selection->Cursor();
    const Selection::Range selected = m_selection->Effective();
    if (m_selection->GetSelectionMode() && !selected.empty()) {
        const bool inside = cursor >= selected.start && cursor < selected.end;
        PlayRange(inside ? cursor : selected.start, selected.end, true);
    } else {
        PlayRange(cursor, Length(), false);
    }
}

// The transport's states are the ones GetState promises.
static_assert(int(TransportState::Idle) == EditorState::Idle &&
              int(TransportState::Playing) == EditorState::Playing &&
              int(TransportState::Recording) == EditorState::Recording &&
              int(TransportState::Paused) == EditorState::Paused);

// Sync() first, so that playback which has run out is not still reported as playing.
int AudioEditor::GetState() const {
    Sync();
    return int(m_transport->State());
}

// A true Poll() is taken as playback having reached its end, so the cursor goes there. Getters
// call this too, which is why it is const and why its events are queued, not raised in the middle
// of the caller's work.
void AudioEditor::Sync() const {
    if (m_transport->Poll()) {
        m_selection->PlaceCursor(m_transport->PlayEnd());
        QueueEvent(EditorEvent::Stopped);
    }
    if (m_transport->TakeLossNotice()) {
        QueueEvent(EditorEvent::SoundLost);
    }
}

// Delivers the event from the event loop. The timer serves as context object: Qt drops the pending
// call when the timer is destroyed with the editor, so the captured this is not used afterwards.
void AudioEditor::QueueEvent(int id) const {
    QMetaObject::invokeMethod(
        &m_timer, [this, id] { const_cast<AudioEditor*>(this)->RaiseEvent(id, 0); }, Qt::QueuedConnection);
}

void AudioEditor::OnTick() {
    Sync();
    if (m_transport->State() == TransportState::Playing) {
        const uint64_t start = m_transport->PlayStart();
        const uint64_t length = m_transport->PlayEnd() - start;
        const uint64_t heard = m_transport->Position() - start;
        // Percent of the range being played: from 44,100 to 132,300 with the position at 66,150
        // gives 22,050 * 100 / 88,200 = 25. An empty range counts as 100 and avoids a division by
        // zero.
        RaiseEvent(EditorEvent::Progress, length ? int(heard * 100 / length) : 100);
        NotifySelectionChanged();
    } else if (m_transport->State() != TransportState::Recording) {
        m_timer.stop();
    }
}

// The transport counts a recording from its own start, so the insertion point is added to get a
// frame of the content. Without a value the transport has no moving position to offer.
std::optional<uint64_t> AudioEditor::LivePosition() const {
    Sync();
    switch (m_transport->State()) {
    case TransportState::Playing:
        return m_transport->Position();
    case TransportState::Recording:
        return m_recordFrom + m_transport->Position();
    default:
        return std::nullopt;
    }
}

// Makes a cursor move during playback a seek: playback restarts there and keeps its end and its
// selection flag. Playing 1000 to 5000, a move to 4000 plays 4000 to 5000, and a move to 5000 or
// beyond stops. When paused nothing happens here, as Resume() reads the cursor itself.
void AudioEditor::CursorMoved() {
    if (m_transport->State() != TransportState::Playing) {
        return;
    }
    const uint64_t end = m_transport->PlayEnd();
    const uint64_t cursor = m_selection->Cursor();
    if (cursor < end) {
        PlayRange(cursor, end, m_playsSelection);
    } else {
        m_transport->Stop();
        QueueEvent(EditorEvent::Stopped);
    }
}

// Only playback that was started for a selection follows its end, and it does so without a
// restart. An empty selection leaves the end as it was.
void AudioEditor::SelectionEndMoved() {
    if (!m_playsSelection || m_transport->State() != TransportState::Playing) {
        return;
    }
    const Selection::Range selected = m_selection->Effective();
    if (m_selection->GetSelectionMode() && !selected.empty()) {
        m_transport->MoveEnd(selected.end);
    }
}

// --- clipboard ---

void AudioEditor::Copy() {
    const Selection::Range range = m_selection->Effective();
    const int channels = Channels();
    // Frames become interleaved samples by multiplying by the channel count: frames 100 to 300 in
    // stereo are 400 samples starting at sample 200. The clip gets a buffer of its own.
    const int16_t* from = m_content->data() + range.start * uint64_t(channels);
    std::vector<int16_t> samples(from, from + (range.end - range.start) * uint64_t(channels));
    m_clipboard.Set(std::make_shared<HeapPcm>(Rate(), channels, std::move(samples)));
}

void AudioEditor::Paste() {
    RequireNotRecording();
    const PcmPtr clip = m_clipboard.Get();
    if (!clip) {
        return;
    }
    const Selection::Range range = m_selection->Effective();
    uint64_t frames = 0;
    // When the paste covers the whole content, which includes empty content, and the format was
    // not set explicitly, the clip's buffer becomes the content with its own rate and channels.
    // Otherwise the clip is converted to the current format and spliced in.
    if (!m_formatFixed && range.start == 0 && range.end == Length()) {
        frames = clip->frames();
        ReplaceContent(clip);
    } else {
        const std::vector<int16_t> samples = m_clipboard.ConvertedTo(Rate(), Channels());
        frames = samples.size() / uint64_t(Channels());
        ReplaceContent(Splice(*m_content, range.start, range.end, samples.data(), frames));
    }
    // Pasting 500 frames over 1000 to 1200 ends at 1500. Selection mode selects the pasted part;
    // otherwise the cursor goes behind it, so repeated pastes follow each other.
    const uint64_t end = range.start + frames;
    if (m_selection->GetSelectionMode()) {
        m_selection->Set(range.start, range.start, end);
    } else {
        m_selection->Set(end, end, end);
    }
}

void AudioEditor::Delete() {
    RequireNotRecording();
    const Selection::Range range = m_selection->Effective();
    if (range.empty()) {
        return;
    }
    ReplaceContent(Splice(*m_content, range.start, range.end, nullptr, 0));
    m_selection->Set(range.start, range.start, range.start);
}

std::unique_ptr<SampleArray> AudioEditor::GetSamples(uint32_t n) {
    const uint64_t start = m_selection->GetSelStart();
    // Fewer frames than asked for come back near the end: with 1000 frames, start 900 and n 500,
    // the view covers 100.
    const uint64_t frames = std::min<uint64_t>(n, Length() - start);
    return std::make_unique<SampleArrayView>(m_content, start, frames);
}

// Builds a new buffer with the frames from `from` up to but not including `to` replaced by the
// insert, which must have the same channel count. Replacing 200 to 300 of 1000 frames with 50
// gives 950. Equal bounds insert without removing, and insert may be null when insertFrames is 0.
PcmPtr AudioEditor::Splice(const PcmBuffer& pcm, uint64_t from, uint64_t to, const int16_t* insert,
                           uint64_t insertFrames) {
    const uint64_t channels = uint64_t(pcm.channels());
    // The end is clamped first and the start against it, so to - from cannot wrap below zero.
    to = std::min(to, pcm.frames());
    from = std::min(from, to);
    const int16_t* data = pcm.data();
    std::vector<int16_t> out;
    out.reserve((pcm.frames() - (to - from) + insertFrames) * channels);
    out.insert(out.end(), data, data + from * channels);
    if (insertFrames) {
        out.insert(out.end(), insert, insert + insertFrames * channels);
    }
    out.insert(out.end(), data + to * channels, data + pcm.frames() * channels);
    return std::make_shared<HeapPcm>(pcm.rate(), pcm.channels(), std::move(out));
}

// The peaks are dropped before the notification, because the display may ask for them when it
// redraws and must not get those of the old samples.
void AudioEditor::ReplaceContent(PcmPtr pcm) {
    m_content = std::move(pcm);
    m_peaks.reset();
    NotifyContentChanged();
}

// A running recording holds frame numbers into the current content for its commit; an edit in
// between would make them point elsewhere.
void AudioEditor::RequireNotRecording() const {
    if (m_transport->State() == TransportState::Recording) {
        throw EngineError(EngineError::tr("The audio cannot be edited while recording."));
    }
}

// --- display ---

void AudioEditor::ZoomIn() {
    if (m_display) {
        m_display->ZoomIn();
    }
}

void AudioEditor::ZoomOut() {
    if (m_display) {
        m_display->ZoomOut();
    }
}

int AudioEditor::SetVisualization(int kind) {
    if (kind != 0 && kind != 1) {
        throw EngineError(EngineError::tr("Unknown display kind %1.").arg(kind));
    }
    m_visualization = kind;
    if (m_display) {
        m_display->SetVisualization(kind);
    }
    return m_visualization;
}

void AudioEditor::BeginUpdate() {
    if (m_display) {
        m_display->BeginUpdate();
    }
}

void AudioEditor::EndUpdate() {
    if (m_display) {
        m_display->EndUpdate();
    }
}

void AudioEditor::SetStartupOption(int) {}

void AudioEditor::SetDisplayOptionA(int option) {
    if (m_display) {
        m_display->SetDisplayOptionA(option);
    }
}

void AudioEditor::SetDisplayOptionB(int option) {
    if (m_display) {
        m_display->SetDisplayOptionB(option);
    }
}

void AudioEditor::NotifyContentChanged() const {
    if (m_display) {
        m_display->ContentChanged();
    }
}

void AudioEditor::NotifySelectionChanged() const {
    if (m_display) {
        m_display->SelectionChanged();
    }
}

// --- sub-interfaces and hosting ---

ISelection& AudioEditor::GetSelection() {
    return *m_selection;
}

IFileInfo& AudioEditor::GetFileInfo() {
    return *m_fileInfo;
}

IMixerLine& AudioEditor::GetInputLine() {
    return *m_inputLine;
}

IMixerLine& AudioEditor::GetOutputLine() {
    return *m_outputLine;
}

IEffects& AudioEditor::GetEffects() {
    return *m_effects;
}

IRegions& AudioEditor::GetRegions() {
    return *m_regions;
}

IEncoder& AudioEditor::GetEncoder() {
    return *m_encoder;
}

void AudioEditor::Advise(IEditorEvents* listener) {
    m_listener = listener;
}

// Calls the listener directly, so its handler has finished when this returns; code that must not
// be re-entered uses QueueEvent() instead.
void AudioEditor::RaiseEvent(int id, int arg) {
    if (m_listener) {
        m_listener->OnEditorEvent(id, arg);
    }
}

void AudioEditor::AttachDisplay(IDisplaySink* display) {
    m_display = display;
}

void AudioEditor::SetOpenObserver(IOpenObserver* observer) {
    m_openObserver = observer;
}

// Builds the peaks on the first request after a change that brought none, which reads the whole
// content once, and then keeps them. The pointer is good only until the content is next replaced;
// empty content gives null.
const PeakPyramid* AudioEditor::GetPeaks() const {
    if (Length() == 0) {
        return nullptr;
    }
    if (!m_peaks) {
        auto peaks = std::make_shared<PeakPyramid>(Channels());
        peaks->Append(m_content->data(), Length());
        peaks->Finish();
        m_peaks = std::move(peaks);
    }
    return m_peaks.get();
}

// Hands out shared ownership, so a reader can finish with the old samples after the content has
// been swapped. Empty content gives null.
std::shared_ptr<const PcmBuffer> AudioEditor::SharedSamples() const {
    return Length() ? m_content : nullptr;
}

} // namespace echoloop::engine
