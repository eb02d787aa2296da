/*
 * Describes a media file's audio and subtitle streams from its container's headers and tags.
 * ListMediaTracks returns early for kinds FFmpeg is not used for, then opens the container once
 * and builds one list per stream type. Each stream becomes a MediaTrack holding its own copies of
 * the strings, so the container can close on return.
 */
#include "engine/decode/MediaTracks.h"

#include <QFileInfo>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include "engine/decode/FfmpegCodecName.h"
#include "engine/decode/FfmpegContainer.h"
#include "engine/decode/MediaDecoder.h"
#include "engine/decode/ReadableMediaFile.h"

namespace echoloop::engine {

namespace {

// A missing tag and one of blanks both give an empty string.
QString Tag(const AVStream* stream, const char* key) {
    const AVDictionaryEntry* entry = av_dict_get(stream->metadata, key, nullptr, 0);
    return entry && entry->value ? QString::fromUtf8(entry->value).trimmed() : QString();
}

MediaTrack TrackOf(const AVStream* stream, int number) {
    const AVCodecParameters* params = stream->codecpar;
    MediaTrack track;
    track.number = number;
    track.codec = FfmpegCodecName(params);
    track.language = Tag(stream, "language");
    // "und", undetermined: what a muxer writes when nobody said.
    if (track.language == QLatin1String("und")) {
        track.language.clear();
    }
    track.title = Tag(stream, "title");
    track.isDefault = (stream->disposition & AV_DISPOSITION_DEFAULT) != 0;
    // Only audio and subtitle streams are asked for, so the other branch means subtitles.
    if (params->codec_type == AVMEDIA_TYPE_AUDIO) {
        track.rate = params->sample_rate;
        track.channels = params->ch_layout.nb_channels;
    } else {
        // The descriptor is null for a codec id FFmpeg does not know; the track then counts as not
        // text.
        const AVCodecDescriptor* descriptor = avcodec_descriptor_get(params->codec_id);
        track.isText = descriptor && (descriptor->props & AV_CODEC_PROP_TEXT_SUB) != 0;
    }
    return track;
}

std::vector<MediaTrack> TracksOf(const AVFormatContext* format, AVMediaType type) {
    std::vector<MediaTrack> tracks;
    int number = 0;
    // The number counts within one type and is not the stream index: audio streams at 1 and 3
    // become tracks 1 and 2.
    for (int index : StreamsOfType(format, type)) {
        tracks.push_back(TrackOf(format->streams[index], ++number));
    }
    return tracks;
}

} // namespace

MediaTracks ListMediaTracks(const QString& path) {
    av_log_set_level(AV_LOG_QUIET);
    CheckReadableMediaFile(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!IsDecodableKind(suffix) || suffix == QLatin1String("vox") || suffix == QLatin1String("cda")) {
        return {};
    }
    const FormatHandle format = OpenContainer(path);
    return {TracksOf(format.get(), AVMEDIA_TYPE_AUDIO), TracksOf(format.get(), AVMEDIA_TYPE_SUBTITLE)};
}

} // namespace echoloop::engine
