/*
 * Decodes raw OKI ADPCM by cutting the file into packets for FFmpeg's decoder, with no demuxer in
 * between. As nothing in the file describes its format, Decode fills in the codec parameters by
 * hand. The decoded sound goes through FfmpegAudioDecoder into a PcmStoreSink, whose writer
 * supplies the samples, the peaks and the format text once the decoder has been flushed.
 */
#include "engine/decode/VoxDecoder.h"

#include <memory>

#include <QFile>

#include <fcntl.h>

#include "engine/EngineError.h"
#include "engine/decode/DecodeMonitor.h"
#include "engine/decode/FfmpegAudioDecoder.h"
#include "engine/decode/FfmpegCodecName.h"
#include "engine/decode/FormatText.h"
#include "engine/decode/PcmStoreSink.h"
#include "engine/file/FileSystemName.h"

namespace echoloop::engine {

namespace {

// At two samples a byte this is 32768 samples, about 4.1 seconds of sound. Cancelling is checked
// and progress reported once per chunk.
constexpr qint64 kChunkBytes = 16 * 1024;

// avcodec_parameters_free wants the address of a pointer and sets it to null; here that is the
// local copy p.
struct ParametersDeleter {
    void operator()(AVCodecParameters* p) const { avcodec_parameters_free(&p); }
};

} // namespace

DecodedMedia VoxDecoder::Decode(DecodeMonitor& monitor) const {
    const QString quoted = QStringLiteral("\"%1\"").arg(m_path);
    // By the file system's bytes: QFile would lose a name that is not UTF-8.
    const int fd = open(FileSystemName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        throw EngineError(EngineError::tr("Cannot read the file %1: %2").arg(quoted, file.errorString()));
    }
    std::unique_ptr<AVCodecParameters, ParametersDeleter> params(avcodec_parameters_alloc());
    PacketHandle packet(av_packet_alloc());
    if (!params || !packet) {
        throw EngineError(EngineError::tr("Out of memory while opening %1.").arg(quoted));
    }
    // These must be complete before FfmpegAudioDecoder is built from them.
    params->codec_type = AVMEDIA_TYPE_AUDIO;
    params->codec_id = AV_CODEC_ID_ADPCM_IMA_OKI;
    params->sample_rate = kRate;
    params->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    PcmStoreSink sink(m_store, 0);
    FfmpegAudioDecoder decoder(params.get(), m_path, sink);

    const qint64 size = file.size();
    for (;;) {
        monitor.CheckCancel();
        if (av_new_packet(packet.get(), static_cast<int>(kChunkBytes)) < 0) {
            throw EngineError(EngineError::tr("Out of memory while opening %1.").arg(quoted));
        }
        const qint64 got = file.read(reinterpret_cast<char*>(packet->data), kChunkBytes);
        if (got <= 0) {
            // The packet gets its buffer before the read, so it has to be released on this way out
            // too.
            av_packet_unref(packet.get());
            break;
        }
        // The last chunk is usually short. Shrinking keeps the unfilled rest of the buffer from
        // being decoded as sound and puts the zero padding FFmpeg requires right after the data.
        av_shrink_packet(packet.get(), static_cast<int>(got));
        decoder.Decode(packet.get());
        av_packet_unref(packet.get());
        monitor.Report(static_cast<uint64_t>(file.pos()), static_cast<uint64_t>(size));
    }
    // Comes before TakeWriter, so that whatever the decoder still gives can reach the sink.
    decoder.Flush();
    const std::unique_ptr<MappedPcmWriter> writer = sink.TakeWriter();
    // An empty file ends up here, as the loop then decodes no packet.
    if (!writer || writer->Frames() == 0) {
        throw EngineError(EngineError::tr("The file %1 contains no audio that can be decoded.").arg(quoted));
    }

    DecodedMedia media;
    // Two samples a byte at 8000 Hz: always 32 kbit/s.
    const int kbps = kRate * 4 / 1000;
    media.formatText =
        FormatText(FfmpegCodecName(params.get()), writer->Rate(), writer->Channels(), kbps, kbps);
    media.peaks = writer->Peaks();
    media.pcm = writer->Finish();
    monitor.Complete();
    return media;
}

} // namespace echoloop::engine
