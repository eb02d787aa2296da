/*
 * Turns a stream's codec id into a name for display, going from the specific to the general. MPEG
 * audio gets a name built from its layer and sampling rate, other ids are looked up in a fixed
 * table, and what is left takes the text FFmpeg itself holds. No state is kept between calls.
 */
#include "engine/decode/FfmpegCodecName.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace echoloop::engine {

namespace {

// MPEG audio names its version by the sampling rate: 32-48 kHz is MPEG-1, 16-24 kHz MPEG-2,
// below that the MPEG-2.5 extension.
QString MpegAudioName(int layer, int rate) {
    // Tested from the highest limit down: 44100 gives MPEG-1, 22050 MPEG-2 and 11025 MPEG-2.5. A
    // rate of 0 would also come out as MPEG-2.5.
    const char* version = rate >= 32000 ? "MPEG-1" : rate >= 16000 ? "MPEG-2" : "MPEG-2.5";
    return QStringLiteral("%1 Layer %2").arg(version).arg(layer);
}

struct NamedCodec {
    AVCodecID id;
    const char* name;
};

// Ids that differ only in byte order share a name. The search stops at the first match, so a
// second entry for the same id would have no effect, and names must stay within Latin-1, as they
// are converted from it.
constexpr NamedCodec kNames[] = {
    {AV_CODEC_ID_PCM_U8, "PCM 8 bit"},
    {AV_CODEC_ID_PCM_S8, "PCM 8 bit"},
    {AV_CODEC_ID_PCM_S16LE, "PCM 16 bit"},
    {AV_CODEC_ID_PCM_S16BE, "PCM 16 bit"},
    {AV_CODEC_ID_PCM_S24LE, "PCM 24 bit"},
    {AV_CODEC_ID_PCM_S24BE, "PCM 24 bit"},
    {AV_CODEC_ID_PCM_S32LE, "PCM 32 bit"},
    {AV_CODEC_ID_PCM_S32BE, "PCM 32 bit"},
    {AV_CODEC_ID_PCM_F32LE, "PCM 32 bit float"},
    {AV_CODEC_ID_PCM_F32BE, "PCM 32 bit float"},
    {AV_CODEC_ID_PCM_F64LE, "PCM 64 bit float"},
    {AV_CODEC_ID_PCM_F64BE, "PCM 64 bit float"},
    {AV_CODEC_ID_PCM_ALAW, "CCITT A-Law"},
    {AV_CODEC_ID_PCM_MULAW, "CCITT u-Law"},
    {AV_CODEC_ID_ADPCM_MS, "Microsoft ADPCM"},
    {AV_CODEC_ID_ADPCM_IMA_WAV, "IMA ADPCM"},
    {AV_CODEC_ID_ADPCM_YAMAHA, "Yamaha ADPCM"},
    {AV_CODEC_ID_ADPCM_G726, "G.726 ADPCM"},
    {AV_CODEC_ID_ADPCM_G726LE, "G.726 ADPCM"},
    {AV_CODEC_ID_ADPCM_IMA_OKI, "Dialogic ADPCM"},
    {AV_CODEC_ID_GSM_MS, "GSM 6.10"},
    {AV_CODEC_ID_TRUESPEECH, "DSP Group TrueSpeech"},
    {AV_CODEC_ID_VORBIS, "Ogg Vorbis"},
    {AV_CODEC_ID_WMAV1, "Windows Media Audio v1"},
    {AV_CODEC_ID_WMAV2, "Windows Media Audio v2"},
    {AV_CODEC_ID_WMAPRO, "Windows Media Audio 9 Professional"},
    {AV_CODEC_ID_WMAVOICE, "Windows Media Audio 9 Voice"},
    {AV_CODEC_ID_WMALOSSLESS, "Windows Media Audio 9 Lossless"},
};

} // namespace

QString FfmpegCodecName(const AVCodecParameters* params) {
    switch (params->codec_id) {
    case AV_CODEC_ID_MP1:
        return MpegAudioName(1, params->sample_rate);
    case AV_CODEC_ID_MP2:
        return MpegAudioName(2, params->sample_rate);
    case AV_CODEC_ID_MP3:
        return MpegAudioName(3, params->sample_rate);
    default:
        break;
    }
    for (const NamedCodec& named : kNames) {
        if (named.id == params->codec_id) {
            return QString::fromLatin1(named.name);
        }
    }
    // The descriptor is null for an id FFmpeg does not know, and its long name may be missing;
    // avcodec_get_name returns a string in either case.
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(params->codec_id);
    if (descriptor && descriptor->long_name) {
        return QString::fromUtf8(descriptor->long_name);
    }
    return QString::fromUtf8(avcodec_get_name(params->codec_id));
}

} // namespace echoloop::engine
