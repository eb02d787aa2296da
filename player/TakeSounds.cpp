// The player's side of comparing a take: the current sentence's and the last take's samples, and
// the sentence played with the take after it.
#include <algorithm>

#include "engine/IFileInfo.h"
#include "engine/ISelection.h"
#include "player/CRizeDUZuzerIvazidView.h"

namespace EditorState = echoloop::engine::EditorState;
namespace PlayState = echoloop::player::PlayState;
using echoloop::engine::ISelection;

namespace {

// Frames [begin, end) of an instance, interleaved, its selection left as it was.
IPlayback::Sound SoundOf(echoloop::engine::IEditor& editor, uint32_t begin, uint32_t end) {
    IPlayback::Sound sound;
    echoloop::engine::IFileInfo& info = editor.GetFileInfo();
    sound.rate = info.GetSampleRate();
    sound.channels = info.GetChannels();
    ISelection& selection = editor.GetSelection();
    // An end past the recording is cut to its length: [1000, 5000) of 3000 frames becomes [1000,
    // 3000). If nothing remains, the result carries the rate and channels but no values.
    end = std::min(end, selection.GetLength());
    if (begin >= end || sound.rate <= 0 || sound.channels <= 0) {
        return sound;
    }
    // All four are saved because the read below has to move the instance's own selection.
    const bool mode = selection.GetSelectionMode();
    const uint32_t start = selection.GetSelStart();
    const uint32_t stop = selection.GetSelEnd();
    const uint32_t position = selection.GetPosition();
    selection.SetSelectionMode(true);
    selection.SetSelStart(begin);
    selection.SetSelEnd(end);
    {
        // GetSamples is given only a frame count, so begin reaches it through the selection set
        // above. The values are copied out before the old selection is put back.
        const auto samples = editor.GetSamples(end - begin);
        sound.values.assign(samples->data(), samples->data() + samples->size());
    }
    selection.SetSelStart(start);
    selection.SetSelEnd(stop);
    selection.SetSelectionMode(mode);
    selection.SetPosition(position);
    return sound;
}

} // namespace

// Sentence k runs from mark k - 1 up to mark k. With marks 0, 44100 and 90000, sentence 2 is
// [44100, 90000); a k of 3 has no closing mark and falls back to the whole recording, as do fewer
// than two marks.
IPlayback::Sound CRizeDUZuzerIvazidView::SentenceSound() {
    if (!m_fileLoaded || !m_editor) {
        return {};
    }
    const int k = m_sentence;
    if (m_markCount >= 2 && k >= 1 && k < m_markCount) {
        return SoundOf(*m_editor, m_marks[k - 1], m_marks[k]);
    }
    return SoundOf(*m_editor, 0, m_selection->GetLength());
}

// Empty while a take is still being recorded. The first kTakeLeadIn frames are left out, so a take
// no longer than that yields no values.
IPlayback::Sound CRizeDUZuzerIvazidView::LastTake() {
    if (!m_recorder || m_recorder->GetState() == EditorState::Recording) {
        return {};
    }
    return SoundOf(*m_recorder, kTakeLeadIn, m_recorder->GetSelection().GetLength());
}

void CRizeDUZuzerIvazidView::PlaySentenceThenTake() {
    if (!m_fileLoaded || m_recorder->GetSelection().GetLength() <= kTakeLeadIn) {
        return;
    }
    if (m_playState == PlayState::Playing) {
        PausePlayback();
    }
    // The recorder is stopped before its selection is set to the take without its lead-in.
    m_recorder->Stop();
    m_recording = 0;
    m_recorder->GetSelection().SetSelectionMode(true);
    m_recorder->GetSelection().SetSelStart(kTakeLeadIn);
    m_recorder->GetSelection().SetSelEnd(m_recorder->GetSelection().GetLength());
    m_editor->Stop();
    m_selection->SetSelectionMode(true);
    // The same choice as in SentenceSound, so the sentence heard is the one whose samples are
    // compared.
    if (m_markCount >= 2 && m_sentence >= 1 && m_sentence < m_markCount) {
        m_selection->SetSelStart(m_marks[m_sentence - 1]);
        m_selection->SetSelEnd(m_marks[m_sentence]);
    } else {
        m_selection->SetSelStart(0);
        m_selection->SetSelEnd(m_selection->GetLength());
    }
    // The take is not started here: its selection is ready, and this flag, set before the sentence
    // starts, marks that it is to follow.
    m_takeAfterSentence = true;
    m_editor->Play(1);
}
