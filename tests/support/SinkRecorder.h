#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QProcess>
#include <QString>

namespace echoloop::test {

/// The null sink the audio tests play into: ECHOLOOP_TEST_SINK, else the one run-pulse-tests.sh
/// makes.
QString TestSinkName();

/// The steady clock in nanoseconds, the clock SinkRecorder dates captured frames by.
int64_t SteadyNowNs();

/// Every value of a raw signed 16-bit file such as parec writes; empty when it cannot be read.
std::vector<int16_t> ReadRawSamples(const QString& path);

// Records the test sink's monitor with parec into a file and keeps a map from captured frames to
// the steady clock, so a sound found in the capture can be dated against a key press.
class SinkRecorder {
public:
    SinkRecorder(QString sink, QString path, int rate);
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    /// Starts parec and waits until it delivers; false when it never does.
    bool Start();
    /// Notes how much has arrived by now. Call often while waiting: the earliest arrival of each
    /// frame bounds the clock map tightly.
    void Observe();
    /// Runs the Qt event loop, observing between turns, until done() holds (true) or limitMs have
    /// passed (false). The one way the audio tests and the replay-gap bench wait on the sink.
    bool RunEventsUntil(const std::function<bool()>& done, int limitMs);
    void Stop();
    /// Left channel of everything captured.
    std::vector<int16_t> Left() const;
    /// Steady-clock nanoseconds at which captured frame `frame` was heard (within parec's
    /// latency of 20 ms).
    int64_t NsAt(uint64_t frame) const;

private:
    uint64_t FramesOnDisk() const;

    QString m_sink;
    QString m_path;
    int m_rate;
    QProcess m_parec;
    int64_t m_offsetNs = 0;
    bool m_observed = false;
};

} // namespace echoloop::test
