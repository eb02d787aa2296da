/*
 * Captures what a sound sink plays by running parec on its monitor, and dates captured frames on
 * the steady clock. Start launches the process and waits for data to flow, after which
 * RunEventsUntil or Observe must run for the clock map to exist. Left and NsAt then give the
 * samples and the time of a frame. The growing file is the one link between parec and this class:
 * its size tells how many frames have arrived.
 */
#include "tests/support/SinkRecorder.h"

#include <chrono>
#include <cstring>
#include <thread>

#include <QFile>
#include <QFileInfo>

#include "tests/support/QtApp.h"

namespace echoloop::test {

QString TestSinkName() {
    const QString sink = qEnvironmentVariable("ECHOLOOP_TEST_SINK");
    return sink.isEmpty() ? QStringLiteral("echotest") : sink;
}

int64_t SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::vector<int16_t> ReadRawSamples(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    // Halving rounds down, so an odd last byte is left out and memcpy stays inside both buffers.
    std::vector<int16_t> samples(size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

SinkRecorder::SinkRecorder(QString sink, QString path, int rate)
    : m_sink(std::move(sink)), m_path(std::move(path)), m_rate(rate) {}

SinkRecorder::~SinkRecorder() {
    Stop();
}

bool SinkRecorder::Start() {
    // The redirection must be set before start, since it applies to the process being launched.
    m_parec.setStandardOutputFile(m_path);
    m_parec.start("parec",
                  {"--device=" + m_sink + ".monitor", "--format=s16le", "--rate=" + QString::number(m_rate),
                   "--channels=2", "--raw", "--latency-msec=10"});
    if (!m_parec.waitForStarted()) {
        return false;
    }
    // Waits up to about 4 s for more than half a second of sound, which at a rate of 48000 means
    // over 24000 frames. After a timeout parec keeps running until Stop.
    for (int i = 0; i < 400; ++i) {
        if (FramesOnDisk() > uint64_t(m_rate) / 2) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool SinkRecorder::RunEventsUntil(const std::function<bool()>& done, int limitMs) {
    const int64_t end = SteadyNowNs() + int64_t(limitMs) * 1000000;
    while (SteadyNowNs() < end) {
        PumpEventsFor(1);
        Observe();
        if (done()) {
            return true;
        }
    }
    return false;
}

void SinkRecorder::Observe() {
    const uint64_t frames = FramesOnDisk();
    // Frame `frames` had not been heard before now: now - frames/rate is an upper bound of the
    // capture's start; the smallest bound seen is the best.
    const int64_t offset = SteadyNowNs() - int64_t(frames * 1000000000ull / uint64_t(m_rate));
    // The first bound is taken whatever its value. After that a late look can't spoil the map: one
    // second of frames seen at 5.00 s puts the start at 4.00 s, and two seconds seen at 5.98 s
    // lower it to 3.98 s.
    if (!m_observed || offset < m_offsetNs) {
        m_offsetNs = offset;
        m_observed = true;
    }
}

void SinkRecorder::Stop() {
    if (m_parec.state() == QProcess::NotRunning) {
        return;
    }
    m_parec.terminate();
    m_parec.waitForFinished();
}

std::vector<int16_t> SinkRecorder::Left() const {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    std::vector<int16_t> left(size_t(bytes.size()) / 4);
    // A stereo frame is 4 bytes with the left value first, so copying 2 bytes at every fourth
    // skips the right channel.
    for (size_t i = 0; i < left.size(); ++i) {
        std::memcpy(&left[i], bytes.constData() + 4 * i, 2);
    }
    return left;
}

int64_t SinkRecorder::NsAt(uint64_t frame) const {
    return m_offsetNs + int64_t(frame * 1000000000ull / uint64_t(m_rate));
}

uint64_t SinkRecorder::FramesOnDisk() const {
    return uint64_t(QFileInfo(m_path).size()) / 4;
}

} // namespace echoloop::test
