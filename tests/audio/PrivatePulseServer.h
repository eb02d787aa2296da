#pragma once

#include <QProcess>
#include <QString>

namespace echoloop::test {

// A PulseAudio server of the test's own, with a null sink, that the test may kill and start again
// on the same socket (the shared server of run-pulse-tests.sh must stay up for other tests).
class PrivatePulseServer {
public:
    /// dir: an empty folder for the configuration, socket and runtime files.
    explicit PrivatePulseServer(QString dir);
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    /// Starts the server and waits until it answers.
    bool Start();
    void Kill();
    /// What PULSE_SERVER must say to reach it.
    QString Address() const { return "unix:" + m_dir + "/native"; }
    /// Streams playing into its sink now.
    int SinkInputs() const;

private:
    QString m_dir;
    QProcess m_server;
};

} // namespace echoloop::test
