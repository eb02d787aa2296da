/*
 * Reads rate and channels from the editor on each call, so they follow its current content, and
 * formats the PCM description.
 */
#include "engine/editor/FileInfo.h"

#include "engine/editor/AudioEditor.h"

namespace echoloop::engine {

int FileInfo::GetSampleRate() const {
    return m_editor.Rate();
}

int FileInfo::GetChannels() const {
    return m_editor.Channels();
}

QString FileInfo::PcmFormatText(int rate, int channels) {
    // At 16 bits per sample, 44100 Hz stereo gives 1411 kbps, rounded down.
    return QStringLiteral("PCM; %1 Hz; %2; %3 kbps")
        .arg(rate)
        .arg(channels == 1 ? QStringLiteral("mono") : QStringLiteral("stereo"))
        .arg(rate * channels * 16 / 1000);
}

} // namespace echoloop::engine
