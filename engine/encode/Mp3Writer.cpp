#include "engine/encode/Mp3Writer.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include <QIODevice>

#include <lame/lame.h>

#include "engine/EngineError.h"
#include "engine/encode/EncodeResample.h"
#include "engine/encode/Mp3Tables.h"

namespace echoloop::engine {

namespace {

struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using LamePtr = std::unique_ptr<lame_global_flags, LameDeleter>;

// LAME fills some shared tables the first time it is set up; the export encodes on several
// threads at once, so set-up is serialised. Encoding itself runs in parallel.
std::mutex& lameSetupMutex() {
    static std::mutex mutex;
    return mutex;
}

// Quality 5 is LAME's "good quality, fast" setting: for speech it is indistinguishable from the
// slower settings and keeps a sentence-library export quick.
constexpr int kLameQuality = 5;
constexpr int kChunkFrames = 1152 * 16;

void writeAll(QIODevice& out, const unsigned char* data, qint64 size) {
    if (size > 0 && out.write(reinterpret_cast<const char*>(data), size) != size) {
        throw EngineError(EngineError::tr("Writing the MP3 file failed: %1").arg(out.errorString()));
    }
}

void setTitle(lame_global_flags* lame, const QString& title) {
    id3tag_init(lame);
    id3tag_add_v2(lame);
    id3tag_v2_only(lame);
    const bool latin1 = std::all_of(title.begin(), title.end(), [](QChar c) { return c.unicode() < 0x100; });
    if (latin1) {
        id3tag_set_title(lame, title.toLatin1().constData());
        return;
    }
    // LAME wants UTF-16 in host order, led by a byte-order mark and ended by a zero.
    std::vector<unsigned short> text;
    text.reserve(title.size() + 2);
    text.push_back(0xfeff);
    for (QChar c : title) {
        text.push_back(c.unicode());
    }
    text.push_back(0);
    if (id3tag_set_textinfo_utf16(lame, "TIT2", text.data()) != 0) {
        throw EngineError(EngineError::tr("Cannot store the title in the MP3 file."));
    }
}

LamePtr setUpLame(int rate, int channels, int kbps, const QString& title) {
    std::lock_guard lock(lameSetupMutex());
    LamePtr lame(lame_init());
    if (!lame) {
        throw EngineError(EngineError::tr("Cannot start the MP3 encoder."));
    }
    lame_set_in_samplerate(lame.get(), rate);
    lame_set_out_samplerate(lame.get(), rate);
    lame_set_num_channels(lame.get(), channels);
    lame_set_mode(lame.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), kLameQuality);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (!title.isEmpty()) {
        setTitle(lame.get(), title);
    }
    if (lame_init_params(lame.get()) < 0) {
        throw EngineError(EngineError::tr("The MP3 encoder refuses %1 Hz at %2 kbps.").arg(rate).arg(kbps));
    }
    return lame;
}

void checkEncoded(int bytes) {
    if (bytes < 0) {
        throw EngineError(EngineError::tr("MP3 encoding failed (LAME error %1).").arg(bytes));
    }
}

} // namespace

void WriteMp3(QIODevice& out, const int16_t* samples, uint64_t frames, int rate, int channels,
              const Mp3Params& params, const QString& title) {
    const int outRate = NearestMp3Rate(params.rate > 0 ? params.rate : rate);
    const int outChannels = params.channels > 0 ? params.channels : channels;
    if (outChannels != 1 && outChannels != 2) {
        throw EngineError(EngineError::tr("MP3 files hold one or two channels, not %1.").arg(outChannels));
    }
    const int kbps = NearestMp3BitRate(outRate, params.kbps);
    std::vector<int16_t> pcm = ResampleForEncoding(samples, frames, rate, channels, outRate, outChannels);
    if (pcm.empty()) {
        // LAME writes a lone frame for no input, and FFmpeg refuses an MP3 that short: one silent
        // sample gives the smallest file that opens everywhere (its info frame trims the rest).
        pcm.assign(outChannels, 0);
    }
    const uint64_t outFrames = pcm.size() / outChannels;

    LamePtr lame = setUpLame(outRate, outChannels, kbps, title);
    std::vector<unsigned char> buffer(lame_get_id3v2_tag(lame.get(), nullptr, 0));
    writeAll(out, buffer.data(),
             static_cast<qint64>(lame_get_id3v2_tag(lame.get(), buffer.data(), buffer.size())));
    const qint64 firstFrameAt = out.pos();

    buffer.resize(kChunkFrames * 5 / 4 + 7200);
    for (uint64_t done = 0; done < outFrames; done += kChunkFrames) {
        const int n = static_cast<int>(std::min<uint64_t>(kChunkFrames, outFrames - done));
        const int16_t* chunk = pcm.data() + done * outChannels;
        const int bytes = outChannels == 2
                              ? lame_encode_buffer_interleaved(lame.get(), const_cast<short*>(chunk), n,
                                                               buffer.data(), static_cast<int>(buffer.size()))
                              : lame_encode_buffer(lame.get(), chunk, chunk, n, buffer.data(),
                                                   static_cast<int>(buffer.size()));
        checkEncoded(bytes);
        writeAll(out, buffer.data(), bytes);
    }
    const int flushed = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    checkEncoded(flushed);
    writeAll(out, buffer.data(), flushed);

    // The info frame tells players the exact length and the encoder delay, so decoders trim
    // LAME's padding; it replaces the placeholder LAME put first.
    const size_t tagSize = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
    if (tagSize > 0 && out.pos() > firstFrameAt) {
        const qint64 end = out.pos();
        if (!out.seek(firstFrameAt)) {
            throw EngineError(EngineError::tr("Writing the MP3 file failed: cannot seek."));
        }
        writeAll(out, buffer.data(), static_cast<qint64>(tagSize));
        out.seek(end);
    }
}

} // namespace echoloop::engine
