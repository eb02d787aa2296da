#pragma once

#include <QString>

namespace echoloop::engine {

// Facts of the content of an instance. GUI thread.
class IFileInfo {
public:
    virtual ~IFileInfo() = default;
    virtual int GetSampleRate() const = 0;
    virtual int GetChannels() const = 0;
    /// "<codec>; <rate> Hz; <mono|stereo>; <kbps> kbps", e.g. "MPEG-1 Layer 3; 44100 Hz; stereo; 128 kbps";
    /// variable bit rate: "...; VBR 96-256 kbps".
    virtual QString GetFormatText() const = 0;
    /// Title from the file's tags (ID3v2/ID3v1, Vorbis comment, ASF), or what SetTitle set.
    virtual QString GetTitle() const = 0;
    /// Title written as a tag by the next SaveAs.
    virtual void SetTitle(const QString& title) = 0;
};

} // namespace echoloop::engine
