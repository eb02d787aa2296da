#include "engine/decode/FfmpegContainer.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include "engine/EngineError.h"
#include "engine/file/FileSystemName.h"

namespace echoloop::engine {

namespace {

// Only plain local files, and only containers that carry their media themselves: playlist-like
// formats (hls, concat, ...) would make a crafted file read other files or the network. MP4's data
// references to other files stay off (the demuxer's default).
constexpr const char* kProtocols = "file";
constexpr const char* kContainers = "mp3,wav,w64,ogg,asf,aac,flac,mov,matroska,avi";

// Small, not zero: a demuxer halves a full index before every entry it adds.
constexpr unsigned kSeekIndexBytes = 4096;

} // namespace

std::vector<int> StreamsOfType(const AVFormatContext* format, AVMediaType type) {
    std::vector<int> streams;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        // A cover picture is no film track.
        if (stream->codecpar->codec_type == type &&
            (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0) {
            streams.push_back(static_cast<int>(i));
        }
    }
    return streams;
}

QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(path);
}

FormatHandle OpenContainer(const QString& path, AVMediaType wanted) {
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) {
        throw EngineError(EngineError::tr("Out of memory while opening %1.").arg(Quoted(path)));
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", kProtocols, 0);
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    // "file:" keeps a name such as "http:x.mp3" or "pipe:1" an ordinary file name.
    const QByteArray url = "file:" + FileSystemName(path);
    const int opened = avformat_open_input(&raw, url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        throw EngineError(
            EngineError::tr("The file %1 is not an audio file that can be played, or it is damaged.")
                .arg(Quoted(path)));
    }
    FormatHandle format(raw);
    // The file is read once from its start to its end and never sought in, so the demuxer's seek
    // index (up to 1 MiB for a long MP3, an entry per frame) would only take room.
    format->max_index_size = kSeekIndexBytes;
    // Set before the probing, which reads packets ahead: those of a skipped stream are dropped
    // unread, so a film's pictures are never decoded, but a stream wanted later would lose them.
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (format->streams[i]->codecpar->codec_type != wanted) {
            format->streams[i]->discard = AVDISCARD_ALL;
        }
    }
    avformat_find_stream_info(format.get(), nullptr);
    return format;
}

int SelectAudioStream(AVFormatContext* format, const QString& path, int soundTrack) {
    const std::vector<int> tracks = StreamsOfType(format, AVMEDIA_TYPE_AUDIO);
    if (tracks.empty()) {
        throw EngineError(EngineError::tr("The file %1 contains no audio.").arg(Quoted(path)));
    }
    if (soundTrack < 0 || soundTrack > static_cast<int>(tracks.size())) {
        throw EngineError(EngineError::tr("The file %1 has no sound track %2; it has %3.")
                              .arg(Quoted(path))
                              .arg(soundTrack)
                              .arg(tracks.size()));
    }
    // The container's default track (a film's original language), else the one FFmpeg rates best.
    const int index = soundTrack > 0 ? tracks[static_cast<size_t>(soundTrack - 1)]
                                     : av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) {
        throw EngineError(EngineError::tr("The file %1 contains no audio.").arg(Quoted(path)));
    }
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (static_cast<int>(i) != index) {
            format->streams[i]->discard = AVDISCARD_ALL;
        }
    }
    return index;
}

} // namespace echoloop::engine
