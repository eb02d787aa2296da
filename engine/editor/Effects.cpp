/*
 * Both edits keep one order: check the argument, refuse during a recording, build the new buffer,
 * swap it in, then move the cursor and selection. The marks come last because Selection clamps
 * them to the length of the current content, so marks set before a lengthening edit would be cut
 * to the old end.
 */
#include "engine/editor/Effects.h"

#include <cmath>

#include "engine/editor/AudioEditor.h"
#include "engine/editor/Selection.h"
#include "engine/editor/TempoStretcher.h"

namespace echoloop::engine {

void Effects::SetTempo(float percent) {
    if (!std::isfinite(percent) || percent <= 0.0f) {
        throw EngineError(EngineError::tr("The tempo must be a positive percentage."));
    }
    // Returns before the recording check, so asking for 100 percent is harmless even while a take
    // runs.
    if (percent == 100.0f) {
        return;
    }
    m_editor.RequireNotRecording();
    const PcmPtr content = m_editor.Content();
    const uint64_t before = content->frames();
    if (before == 0) {
        return;
    }
    auto stretched = std::make_shared<HeapPcm>(
        content->rate(), content->channels(),
        StretchTempo(content->data(), before, content->rate(), content->channels(), percent));
    const uint64_t after = stretched->frames();
    m_editor.ReplaceContent(std::move(stretched));
    // At 80 percent 1000 frames become 1250, and a mark at 400 moves to 500.
    m_editor.SelectionState().Scale(before, after);
}

void Effects::InsertSilence(int ms) {
    if (ms < 0) {
        throw EngineError(EngineError::tr("A silence cannot be shorter than nothing."));
    }
    m_editor.RequireNotRecording();
    Selection& selection = m_editor.SelectionState();
    const uint64_t frames = uint64_t(selection.MsToSamples(ms));
    if (frames == 0) {
        return;
    }
    const uint64_t at = selection.Cursor();
    const std::vector<int16_t> silence(frames * uint64_t(m_editor.Channels()), 0);
    const uint64_t selStart = selection.GetSelStart();
    const uint64_t selEnd = selection.GetSelEnd();
    m_editor.ReplaceContent(AudioEditor::Splice(*m_editor.Content(), at, at, silence.data(), frames));
    // A mark exactly at the cursor moves too: with the cursor at 100 and 50 frames of silence, 100
    // becomes 150 while 99 stays.
    auto shifted = [&](uint64_t frame) { return frame >= at ? frame + frames : frame; };
    selection.Set(at + frames, shifted(selStart), shifted(selEnd));
}

} // namespace echoloop::engine
