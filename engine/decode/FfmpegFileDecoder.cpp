/*
 * Decodes one sound track of a file into a sample store and describes the result. Decode first
 * lets several decoders share the work where that applies; if that yields no store, it reopens the
 * file and sends the track's packets through a single decoder. Both ways end in a DecodedStore,
 * from which the format text, peaks and samples are drawn. Failures and cancellation leave as
 * exceptions, with the handles releasing what they own.
 */
#include "engine/decode/FfmpegFileDecoder.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include <QFile>

#include "engine/EngineError.h"
#include "engine/decode/DecodeMonitor.h"
#include "engine/decode/FfmpegAudioDecoder.h"
#include "engine/decode/FfmpegCodecName.h"
#include "engine/decode/FfmpegContainer.h"
#include "engine/decode/FfmpegHandles.h"
#include "engine/decode/FormatText.h"
#include "engine/decode/PcmStoreSink.h"
#include "engine/decode/PlausibleFormat.h"
#include "engine/decode/RangedFileDecoder.h"

namespace echoloop::engine {

namespace {

QString Title(const AVFormatContext* format, const AVStream* stream) {
    // ID3, ASF, MP4 and Matroska titles sit on the container, Vorbis comments (Ogg Vorbis, Opus) on
    // the stream. A film's sound track has a title of its own, but that names the track ("English
    // 5.1"), not the recording.
    const bool oggComments = std::strcmp(format->iformat->name, "ogg") == 0;
    // The container's title wins over the stream's. A missing dictionary or a blank title just
    // moves on to the next.
    for (AVDictionary* tags : {format->metadata, oggComments ? stream->metadata : nullptr}) {
        const AVDictionaryEntry* entry = av_dict_get(tags, "title", nullptr, 0);
        if (entry && entry->value) {
            const QString title = QString::fromUtf8(entry->value).trimmed();
            if (!title.isEmpty()) {
                return title;
            }
        }
    }
    return {};
}

// Tries the stream's rate, then the container's, then works out an average from the file size:
// 1,000,000 bytes for 441,000 frames at 44100 Hz (10 s) give 800 kbit/s. The result is rounded to
// the nearest, so 127,600 bit/s becomes 128, and stays 0 when nothing is known.
int BitRateKbps(const AVFormatContext* format, const AVStream* stream, uint64_t frames, int rate) {
    int64_t bitRate = stream->codecpar->bit_rate;
    if (bitRate <= 0) {
        bitRate = format->bit_rate;
    }
    if (bitRate <= 0 && frames > 0) {
        const int64_t bytes = avio_size(format->pb);
        if (bytes > 0) {
            bitRate =
                static_cast<int64_t>(static_cast<double>(bytes) * 8.0 * rate / static_cast<double>(frames));
        }
    }
    return static_cast<int>((bitRate + 500) / 1000);
}

} // namespace

DecodedMedia FfmpegFileDecoder::Decode(DecodeMonitor& monitor) const {
    FormatHandle format = OpenContainer(m_path);
    int index = SelectAudioStream(format.get(), m_path, m_soundTrack);
    const AVCodecParameters* params = format->streams[index]->codecpar;
    CheckPlausibleFormat(m_path, params->sample_rate, params->ch_layout.nb_channels);
    const RangedFileDecoder ranged(m_path, m_store, m_decoders, m_minRangeMs, m_soundTrack);
    std::optional<DecodedStore> store;
    if (ranged.Applies(format.get(), index)) {
        store = ranged.Decode(format.get(), index, monitor);
        if (!store) {
            // The attempt may have read the container to its end.
            format = OpenContainer(m_path);
            // The assignment above freed the first container and params with it, so params must
            // not be used from here on.
            index = SelectAudioStream(format.get(), m_path, m_soundTrack);
        }
    }
    if (!store) {
        store = DecodeInOnePiece(format.get(), index, monitor);
    }
    // Catches a cancel that came after the last packet, before the result is put together.
    monitor.CheckCancel();
    MappedPcmWriter* writer = store->writer.get();
    if (!writer || writer->Frames() == 0) {
        throw EngineError(
            EngineError::tr("The file %1 contains no audio that can be decoded.").arg(Quoted(m_path)));
    }

    // Fetched only now, because the container may have been replaced since the stream was first
    // chosen.
    const AVStream* stream = format->streams[index];
    DecodedMedia media;
    int minKbps = store->minKbps;
    int maxKbps = store->maxKbps;
    // 0 means the codec stated no rate per frame, so one overall figure serves as both lowest and
    // highest.
    if (maxKbps == 0) {
        minKbps = maxKbps = BitRateKbps(format.get(), stream, writer->Frames(), writer->Rate());
    }
    media.formatText =
        FormatText(FfmpegCodecName(stream->codecpar), writer->Rate(), writer->Channels(), minKbps, maxKbps);
    media.title = Title(format.get(), stream);
    media.decoders = store->decoders;
    const std::vector<int> tracks = StreamsOfType(format.get(), AVMEDIA_TYPE_AUDIO);
    // Position in the list plus 1, so a caller that asked for track 0 learns which one was the
    // default.
    media.soundTrack = static_cast<int>(std::find(tracks.begin(), tracks.end(), index) - tracks.begin()) + 1;
    media.peaks = writer->Peaks();
    media.pcm = writer->Finish();
    // Comes after Finish, so an exception on the way here skips the 100.
    monitor.Complete();
    return media;
}

DecodedStore FfmpegFileDecoder::DecodeInOnePiece(AVFormatContext* format, int stream,
                                                 DecodeMonitor& monitor) const {
    // An unknown duration becomes 0.0; a known one is in microseconds, so 90,000,000 gives 90 s.
    const double seconds = format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0.0;
    PcmStoreSink sink(m_store, seconds);
    FfmpegAudioDecoder decoder(format->streams[stream]->codecpar, m_path, sink);
    const int64_t size = avio_size(format->pb);
    PacketHandle packet(av_packet_alloc());
    if (!packet) {
        throw EngineError(EngineError::tr("Out of memory while opening %1.").arg(Quoted(m_path)));
    }
    // A read error ends the stream: a truncated file still gives what it holds.
    while (av_read_frame(format, packet.get()) >= 0) {
        monitor.CheckCancel();
        if (packet->stream_index == stream) {
            decoder.Decode(packet.get());
        }
        // Releases the packet's data before the next read fills the same packet, also for packets
        // of other streams.
        av_packet_unref(packet.get());
        if (size > 0) {
            monitor.Report(static_cast<uint64_t>(avio_tell(format->pb)), static_cast<uint64_t>(size));
        }
    }
    // Must precede TakeWriter: the codec and resampler may still hold the last samples.
    decoder.Flush();
    return {sink.TakeWriter(), decoder.MinKbps(), decoder.MaxKbps()};
}

} // namespace echoloop::engine
