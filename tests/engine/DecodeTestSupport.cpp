/*
 * Helpers shared by the decode tests: one runs the decoder with the fixtures' cue sheet as its CD
 * device, one measures a level, and two move 16-bit samples between files and vectors. The file
 * helpers throw when a file can't be opened or written, which ends the calling test. Both handle
 * bytes by explicit shifts, so the result doesn't depend on the machine's byte order.
 */
#include "tests/engine/DecodeTestSupport.h"

#include <cmath>
#include <stdexcept>

#include <QFile>

namespace echoloop::engine::test {

DecodedMedia DecodeFixtureFile(const QString& path, const QString& cacheDir,
                               const std::function<void(int)>& progress, const std::atomic<bool>* cancel) {
    DecodeOptions options;
    options.cacheDir = cacheDir;
    options.progress = progress;
    options.cancel = cancel;
    options.cdDevice = Fixture("cd.cue");
    return DecodeMediaFile(path, options);
}

double Rms(const PcmBuffer& pcm, int channel, uint64_t first, uint64_t last) {
    double sum = 0;
    // Callers may pass an end beyond the buffer. An empty range gives 0 below instead of a
    // division by zero.
    last = std::min(last, pcm.frames());
    for (uint64_t i = first; i < last; ++i) {
        // Samples are interleaved: in stereo, channel 1 of frame 10 is at index 21.
        const double v = pcm.data()[i * pcm.channels() + channel];
        sum += v * v;
    }
    return last > first ? std::sqrt(sum / double(last - first)) : 0.0;
}

std::vector<int16_t> ReadRawSamples(const QString& path, qint64 offset, qint64 bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    const QByteArray data = file.read(bytes);
    // A short read gives fewer samples, and an odd last byte is dropped.
    std::vector<int16_t> samples(size_t(data.size()) / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The casts to uint8_t prevent sign extension: bytes 0x80 0xFF become 0xFF80, which is
        // -128.
        samples[i] = int16_t(uint8_t(data[int(2 * i)]) | (uint8_t(data[int(2 * i + 1)]) << 8));
    }
    return samples;
}

void WriteWav(const QString& path, int rate, int channels, const std::vector<int16_t>& samples) {
    QByteArray bytes;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.append(char((v >> (8 * i)) & 0xFF));
        }
    };
    auto put16 = [&](uint16_t v) {
        bytes.append(char(v & 0xFF));
        bytes.append(char(v >> 8));
    };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    bytes.append("RIFF");
    // What follows the size field: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of the data
    // header.
    put32(36 + dataBytes);
    bytes.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(uint16_t(channels));
    put32(uint32_t(rate));
    put32(uint32_t(rate * channels * 2));
    put16(uint16_t(channels * 2));
    put16(16);
    bytes.append("data");
    put32(dataBytes);
    for (int16_t s : samples) {
        put16(uint16_t(s));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace echoloop::engine::test
