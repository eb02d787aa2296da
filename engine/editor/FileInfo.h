#pragma once

#include "engine/IFileInfo.h"

namespace echoloop::engine {

class AudioEditor;

// Format facts and title of one instance.
class FileInfo final : public IFileInfo {
public:
    explicit FileInfo(const AudioEditor& editor) : m_editor(editor) {}

    int GetSampleRate() const override;
    int GetChannels() const override;
    QString GetFormatText() const override { return m_formatText; }
    QString GetTitle() const override { return m_title; }
    void SetTitle(const QString& title) override { m_title = title; }

    /// After an open: the decoder's description. GUI thread.
    void SetFormatText(const QString& text) { m_formatText = text; }
    /// The description of uncompressed 16-bit PCM at rate and channels.
    static QString PcmFormatText(int rate, int channels);

private:
    const AudioEditor& m_editor;
    QString m_formatText;
    QString m_title;
};

} // namespace echoloop::engine
