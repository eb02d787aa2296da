/*
 * Lays out the whole 44-byte header in memory from sizes known up front, then sends the samples
 * after it in bounded chunks, so the device is written front to back and is not seeked. Header and
 * samples both pass through writeAll, which turns a short write into an EngineError; bytes already
 * written stay in the device.
 */
#include "engine/encode/WavWriter.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include <QIODevice>
#include <QtEndian>

#include "engine/EngineError.h"

namespace echoloop::engine {

namespace {

constexpr uint32_t kHeaderBytes = 44;
constexpr uint64_t kChunkSamples = 1 << 16;

void writeAll(QIODevice& out, const char* data, qint64 size) {
    if (out.write(data, size) != size) {
        throw EngineError(EngineError::tr("Writing the WAV file failed: %1").arg(out.errorString()));
    }
}

} // namespace

void WriteWav(QIODevice& out, const int16_t* samples, uint64_t frames, int rate, int channels) {
    const uint64_t dataBytes = frames * channels * 2;
    // The RIFF size field leaves out its own first 8 bytes, so the data may take at most
    // 4294967295 - 36 = 4294967259 bytes. Checking here means an oversized recording fails before
    // anything is written.
    if (dataBytes > std::numeric_limits<uint32_t>::max() - (kHeaderBytes - 8)) {
        throw EngineError(EngineError::tr("The recording is too long for a WAV file (more than 4 GB)."));
    }
    const auto blockAlign = static_cast<uint16_t>(channels * 2);
    std::array<uchar, kHeaderBytes> header{};
    auto put32 = [&](int at, uint32_t v) { qToLittleEndian(v, header.data() + at); };
    auto put16 = [&](int at, uint16_t v) { qToLittleEndian(v, header.data() + at); };
    std::copy_n("RIFF", 4, header.begin());
    put32(4, static_cast<uint32_t>(kHeaderBytes - 8 + dataBytes));
    std::copy_n("WAVEfmt ", 8, header.begin() + 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, static_cast<uint16_t>(channels));
    put32(24, static_cast<uint32_t>(rate));
    // Bytes per second: 44100 Hz stereo has a blockAlign of 4, giving 176400.
    put32(28, static_cast<uint32_t>(rate) * blockAlign);
    put16(32, blockAlign);
    put16(34, 16);
    std::copy_n("data", 4, header.begin() + 36);
    put32(40, static_cast<uint32_t>(dataBytes));
    writeAll(out, reinterpret_cast<const char*>(header.data()), kHeaderBytes);

    const uint64_t total = frames * channels;
    std::vector<int16_t> chunk;
    // Counted in samples, not frames: 100000 samples go out as 65536 and then 34464.
    for (uint64_t done = 0; done < total; done += kChunkSamples) {
        const uint64_t n = std::min(kChunkSamples, total - done);
        chunk.resize(n);
        for (uint64_t i = 0; i < n; ++i) {
            chunk[i] = qToLittleEndian(samples[done + i]);
        }
        writeAll(out, reinterpret_cast<const char*>(chunk.data()), static_cast<qint64>(n * 2));
    }
}

} // namespace echoloop::engine
