#pragma once

#include "engine/IEffects.h"

namespace echoloop::engine {

class AudioEditor;

// Tempo and silence edits of one instance; each builds new content and swaps it in.
class Effects final : public IEffects {
public:
    explicit Effects(AudioEditor& editor) : m_editor(editor) {}

    /// percent must be above 0; the selection and cursor are scaled with the content, so a
    /// selection of the whole content still covers all of it.
    void SetTempo(float percent) override;
    /// The cursor ends after the silence; a selection behind the cursor moves with the content.
    void InsertSilence(int ms) override;

private:
    AudioEditor& m_editor;
};

} // namespace echoloop::engine
