#include "engine/encode/Mp3Stream.h"

#include <algorithm>
#include <array>
#include <mutex>

#include <QIODevice>

#include <lame/lame.h>

#include "engine/EngineError.h"
#include "engine/encode/EncodeResampler.h"
#include "engine/encode/Mp3Tables.h"

namespace echoloop::engine {

namespace {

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

// Silence is fed from here a piece at a time: a long pause costs no memory of its own.
const std::array<int16_t, kChunkFrames * 2> kSilence{};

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

void checkEncoded(int bytes) {
    if (bytes < 0) {
        throw EngineError(EngineError::tr("MP3 encoding failed (LAME error %1).").arg(bytes));
    }
}

} // namespace

void Mp3Stream::LameCloser::operator()(lame_global_struct* lame) const {
    lame_close(lame);
}

Mp3Stream::Mp3Stream(QIODevice& out, int rate, int channels, const Mp3Params& params, const QString& title)
    : m_out(out), m_channels(channels) {
    const int outRate = NearestMp3Rate(params.rate > 0 ? params.rate : rate);
    m_outChannels = params.channels > 0 ? params.channels : channels;
    if (m_outChannels != 1 && m_outChannels != 2) {
        throw EngineError(EngineError::tr("MP3 files hold one or two channels, not %1.").arg(m_outChannels));
    }
    const int kbps = NearestMp3BitRate(outRate, params.kbps);
    if (rate != outRate || channels != m_outChannels) {
        m_resampler = std::make_unique<EncodeResampler>(rate, channels, outRate, m_outChannels);
    }
    {
        std::lock_guard lock(lameSetupMutex());
        m_lame.reset(lame_init());
        if (!m_lame) {
            throw EngineError(EngineError::tr("Cannot start the MP3 encoder."));
        }
        lame_global_flags* lame = m_lame.get();
        lame_set_in_samplerate(lame, outRate);
        lame_set_out_samplerate(lame, outRate);
        lame_set_num_channels(lame, m_outChannels);
        lame_set_mode(lame, m_outChannels == 1 ? MONO : JOINT_STEREO);
        lame_set_VBR(lame, vbr_off);
        lame_set_brate(lame, kbps);
        lame_set_quality(lame, kLameQuality);
        lame_set_write_id3tag_automatic(lame, 0);
        if (!title.isEmpty()) {
            setTitle(lame, title);
        }
        if (lame_init_params(lame) < 0) {
            throw EngineError(
                EngineError::tr("The MP3 encoder refuses %1 Hz at %2 kbps.").arg(outRate).arg(kbps));
        }
    }
    m_buffer.resize(lame_get_id3v2_tag(m_lame.get(), nullptr, 0));
    writeAll(m_out, m_buffer.data(),
             static_cast<qint64>(lame_get_id3v2_tag(m_lame.get(), m_buffer.data(), m_buffer.size())));
    m_firstFrameAt = m_out.pos();
    m_buffer.resize(kChunkFrames * 5 / 4 + 7200);
}

Mp3Stream::~Mp3Stream() = default;

void Mp3Stream::Write(const int16_t* samples, uint64_t frames) {
    if (!m_resampler) {
        Encode(samples, frames);
        return;
    }
    for (uint64_t done = 0; done < frames; done += kChunkFrames) {
        const int n = static_cast<int>(std::min<uint64_t>(kChunkFrames, frames - done));
        m_resampled.clear();
        m_resampler->Convert(samples + done * m_channels, n, m_resampled);
        Encode(m_resampled.data(), m_resampled.size() / m_outChannels);
    }
}

void Mp3Stream::WriteSilence(uint64_t frames) {
    const uint64_t piece = kSilence.size() / uint64_t(m_channels);
    for (uint64_t done = 0; done < frames; done += piece) {
        Write(kSilence.data(), std::min(piece, frames - done));
    }
}

void Mp3Stream::Encode(const int16_t* samples, uint64_t frames) {
    for (uint64_t done = 0; done < frames; done += kChunkFrames) {
        const int n = static_cast<int>(std::min<uint64_t>(kChunkFrames, frames - done));
        const int16_t* chunk = samples + done * m_outChannels;
        const int bytes =
            m_outChannels == 2
                ? lame_encode_buffer_interleaved(m_lame.get(), const_cast<short*>(chunk), n, m_buffer.data(),
                                                 static_cast<int>(m_buffer.size()))
                : lame_encode_buffer(m_lame.get(), chunk, chunk, n, m_buffer.data(),
                                     static_cast<int>(m_buffer.size()));
        checkEncoded(bytes);
        writeAll(m_out, m_buffer.data(), bytes);
    }
    m_encodedFrames += frames;
}

void Mp3Stream::Finish() {
    if (m_resampler) {
        m_resampled.clear();
        m_resampler->Convert(nullptr, 0, m_resampled);
        Encode(m_resampled.data(), m_resampled.size() / m_outChannels);
    }
    if (m_encodedFrames == 0) {
        // LAME writes a lone frame for no input, and FFmpeg refuses an MP3 that short: one silent
        // sample gives the smallest file that opens everywhere (its info frame trims the rest).
        Encode(kSilence.data(), 1);
    }
    const int flushed = lame_encode_flush(m_lame.get(), m_buffer.data(), static_cast<int>(m_buffer.size()));
    checkEncoded(flushed);
    writeAll(m_out, m_buffer.data(), flushed);

    // The info frame tells players the exact length and the encoder delay, so decoders trim
    // LAME's padding; it replaces the placeholder LAME put first.
    const size_t tagSize = lame_get_lametag_frame(m_lame.get(), m_buffer.data(), m_buffer.size());
    if (tagSize > 0 && m_out.pos() > m_firstFrameAt) {
        const qint64 end = m_out.pos();
        if (!m_out.seek(m_firstFrameAt)) {
            throw EngineError(EngineError::tr("Writing the MP3 file failed: cannot seek."));
        }
        writeAll(m_out, m_buffer.data(), static_cast<qint64>(tagSize));
        m_out.seek(end);
    }
}

} // namespace echoloop::engine
