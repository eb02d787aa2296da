#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

#include "engine/decode/MediaDecoder.h"

namespace echoloop::engine::test {

/// Path of a committed fixture.
inline QString Fixture(const char* name) {
    return QStringLiteral(ECHOLOOP_FIXTURES "/") + name;
}

/// Decodes with the PCM cache in cacheDir and the CD image of the fixtures as the drive.
DecodedMedia DecodeFixtureFile(const QString& path, const QString& cacheDir,
                               const std::function<void(int)>& progress = {},
                               const std::atomic<bool>* cancel = nullptr);

/// Root-mean-square level of channel over frames [first, last) of pcm.
double Rms(const PcmBuffer& pcm, int channel, uint64_t first, uint64_t last);

/// Little-endian 16-bit samples of a byte range of a file.
std::vector<int16_t> ReadRawSamples(const QString& path, qint64 offset, qint64 bytes);

/// Writes a canonical PCM WAV file of 16-bit samples.
void WriteWav(const QString& path, int rate, int channels, const std::vector<int16_t>& samples);

} // namespace echoloop::engine::test
