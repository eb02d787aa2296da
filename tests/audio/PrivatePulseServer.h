#pragma once

#include <QProcess>
#include <QString>

namespace echoloop::test {

// A sound server of the test's own that the test may kill and start again on the same socket (the
// shared server of run-pulse-tests.sh must stay up for other tests). Of the kind the shared one
// is (ECHOLOOP_SOUND_SERVER): a PulseAudio daemon with a null sink, or a second pipewire-pulse on
// the shared PipeWire graph, which is what goes away when a PipeWire desktop's sound server restarts.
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
    /// Streams of this process playing through it now.
    int SinkInputs() const;

private:
    bool WriteConfiguration(bool pipewire) const;

    QString m_dir;
    QProcess m_server;
};

} // namespace echoloop::test
