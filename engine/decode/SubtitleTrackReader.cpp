/*
 * Reads one text subtitle track out of a media container and times its events from the first
 * decoded sound. ReadSubtitleTrack checks the track number against ListMediaTracks, demuxes that
 * stream, decodes it packet by packet and subtracts one offset from every time. SoundStartMs finds
 * that offset by opening the file a second time and decoding the start of its default sound track.
 * DefaultSubtitleTrack chooses a number from the same list. No state is kept between calls.
 */
#include "engine/decode/SubtitleTrackReader.h"

#include <cstdint>

#include <QStringList>

extern "C" {
#include <libavformat/avformat.h>
}

#include "engine/EngineError.h"
#include "engine/decode/FfmpegContainer.h"
#include "engine/decode/FfmpegHandles.h"
#include "engine/decode/MediaTracks.h"
#include "engine/decode/ReadableMediaFile.h"

namespace echoloop::engine {

namespace {

// A subtitle event's text from an ASS line as FFmpeg's decoders write it:
// "ReadOrder,Layer,Style,Name,MarginL,MarginR,MarginV,Effect,Text"; the text may hold commas.
constexpr int kFieldsBeforeText = 8;

// Steps over eight commas and returns the rest, so "0,0,Default,,0,0,0,,Hi, you" gives "Hi, you".
// A line with fewer commas is returned whole rather than lost.
QString TextOfAssLine(const char* line) {
    const QString whole = QString::fromUtf8(line);
    qsizetype at = 0;
    for (int field = 0; field < kFieldsBeforeText; ++field) {
        at = whole.indexOf(u',', at);
        if (at < 0) {
            return whole;
        }
        ++at;
    }
    // When the eighth comma ends the line, at equals the length and the text is empty.
    return whole.sliced(at);
}

// Joins the text of the event's rectangles with the ASS line break "\N". Picture rectangles are
// passed over, so an event without any text gives an empty string.
QString TextOf(const AVSubtitle& subtitle) {
    QStringList parts;
    for (unsigned i = 0; i < subtitle.num_rects; ++i) {
        const AVSubtitleRect* rect = subtitle.rects[i];
        if (rect->type == SUBTITLE_ASS && rect->ass) {
            parts.append(TextOfAssLine(rect->ass));
        } else if (rect->type == SUBTITLE_TEXT && rect->text) {
            parts.append(QString::fromUtf8(rect->text));
        }
    }
    return parts.join(QStringLiteral("\\N"));
}

// Converts stream ticks to milliseconds, rounding to the nearest: 45000 ticks of 1/90000 s give
// 500.
int64_t Ms(int64_t ticks, AVRational timeBase) {
    return av_rescale_q(ticks, timeBase, AVRational{1, 1000});
}

// A codec without a decoder leaves context null, so the first test covers that case together with
// a failed allocation and refused parameters.
CodecHandle OpenSubtitleDecoder(const AVStream* stream, const QString& path) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    CodecHandle context(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) {
        throw EngineError(
            EngineError::tr("The subtitles of %1 are of a kind that cannot be read.").arg(Quoted(path)));
    }
    // Packet times are in the stream's units; the decoder has to be told them to convert times
    // itself.
    context->pkt_timebase = stream->time_base;
    if (avcodec_open2(context.get(), codec, nullptr) < 0) {
        throw EngineError(
            EngineError::tr("The subtitles of %1 are of a kind that cannot be read.").arg(Quoted(path)));
    }
    return context;
}

// Where the decoded sound begins on the file's timeline: the first frame a decoder gives for the
// default sound track, after any priming it drops. A container may shift its tracks to make room
// for that priming; the subtitles are timed on the same timeline, the samples from this point.
// 0 when the file has no sound or it cannot be told.
int64_t SoundStartMs(const QString& path) {
    // Counts packets of the sound track only, not those of other streams. It bounds the work when
    // the decoder gives no frame; the result is then 0.
    constexpr int kMostPackets = 64;
    try {
        const FormatHandle format = OpenContainer(path);
        const int index = SelectAudioStream(format.get(), path, 0);
        const AVStream* stream = format->streams[index];
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        CodecHandle decoder(codec ? avcodec_alloc_context3(codec) : nullptr);
        PacketHandle packet(av_packet_alloc());
        FrameHandle frame(av_frame_alloc());
        if (!decoder || !packet || !frame ||
            avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) {
            return 0;
        }
        decoder->pkt_timebase = stream->time_base;
        if (avcodec_open2(decoder.get(), codec, nullptr) < 0) {
            return 0;
        }
        for (int read = 0; read < kMostPackets && av_read_frame(format.get(), packet.get()) >= 0;) {
            if (packet->stream_index == index) {
                ++read;
                // The result is not checked: a packet the decoder refuses yields no frame, and the
                // loop goes on to the next one.
                avcodec_send_packet(decoder.get(), packet.get());
                if (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
                    const int64_t at = frame->best_effort_timestamp;
                    return at == AV_NOPTS_VALUE ? 0 : Ms(at, stream->time_base);
                }
            }
            // Every packet read, from whichever stream, holds a reference that must be dropped
            // before the next read reuses the packet.
            av_packet_unref(packet.get());
        }
    } catch (const EngineError&) {
        // Subtitles without sound keep their own times.
    }
    return 0;
}

} // namespace

std::vector<SubtitleEvent> ReadSubtitleTrack(const QString& path, int track) {
    const std::vector<MediaTrack> tracks = ListMediaTracks(path).subtitles;
    // Track numbers start at 1, and track - 1 indexes two lists below, so the range has to be
    // checked first.
    if (track < 1 || track > static_cast<int>(tracks.size())) {
        throw EngineError(EngineError::tr("The file %1 has no subtitle track %2; it has %3.")
                              .arg(Quoted(path))
                              .arg(track)
                              .arg(tracks.size()));
    }
    if (!tracks[static_cast<size_t>(track - 1)].isText) {
        throw EngineError(EngineError::tr("Subtitle track %1 of %2 holds pictures, not text.")
                              .arg(track)
                              .arg(Quoted(path)));
    }
    const FormatHandle format = OpenContainer(path, AVMEDIA_TYPE_SUBTITLE);
    // This relies on StreamsOfType giving the subtitle streams in the order ListMediaTracks
    // numbers them: track 2 is element 1 in both.
    const int index = StreamsOfType(format.get(), AVMEDIA_TYPE_SUBTITLE)[static_cast<size_t>(track - 1)];
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        // Lets the demuxer drop packets of the other streams early; the loop still compares
        // stream_index for those that come through.
        format->streams[i]->discard = static_cast<int>(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    const AVStream* stream = format->streams[index];
    const CodecHandle decoder = OpenSubtitleDecoder(stream, path);
    PacketHandle packet(av_packet_alloc());
    if (!packet) {
        throw EngineError(EngineError::tr("Out of memory while opening %1.").arg(Quoted(path)));
    }
    // Read once, as the same offset applies to the whole track. It uses its own container, so the
    // read position of format does not move.
    const int64_t soundStart = SoundStartMs(path);
    std::vector<SubtitleEvent> events;
    // A read error ends the track: a cut-short file still gives the subtitles it holds.
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        // A packet without a timestamp cannot be placed on the timeline and is passed over.
        if (packet->stream_index == index && packet->pts != AV_NOPTS_VALUE) {
            AVSubtitle subtitle{};
            int got = 0;
            // A damaged event is skipped; the rest of the track still counts.
            if (avcodec_decode_subtitle2(decoder.get(), &subtitle, &got, packet.get()) >= 0 && got) {
                // With the sound starting at 20 ms, a packet at 5000 ms lands at 4980. An event
                // before the first sound gets a negative time.
                const int64_t at = Ms(packet->pts, stream->time_base) - soundStart;
                SubtitleEvent event;
                event.startMs = at + subtitle.start_display_time;
                // The packet's duration comes first: at 4980 with 2000 ms, the end is 6980.
                // Without one the decoder's end time is used, unless it is 0 or UINT32_MAX, which
                // give no usable end; the event then ends where it starts. Both kinds of end count
                // from at, not from startMs.
                event.endMs = packet->duration > 0 ? at + Ms(packet->duration, stream->time_base)
                              : subtitle.end_display_time > 0 && subtitle.end_display_time != UINT32_MAX
                                  ? at + subtitle.end_display_time
                                  : event.startMs;
                event.assText = TextOf(subtitle);
                events.push_back(std::move(event));
                // TextOf has copied the text into a QString by now, so the rectangles can go.
                avsubtitle_free(&subtitle);
            }
        }
        av_packet_unref(packet.get());
    }
    return events;
}

// Returns at the first default text track and remembers the first text track on the way. With
// pictures in 1, text in 2 and default text in 3 the answer is 3; without the default mark it is
// 2. Since numbers start at 1, 0 can stand for none found.
int DefaultSubtitleTrack(const QString& path) {
    int first = 0;
    for (const MediaTrack& track : ListMediaTracks(path).subtitles) {
        if (track.isText && track.isDefault) {
            return track.number;
        }
        if (track.isText && first == 0) {
            first = track.number;
        }
    }
    return first;
}

} // namespace echoloop::engine
