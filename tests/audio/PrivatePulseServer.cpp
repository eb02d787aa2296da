#include "tests/audio/PrivatePulseServer.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace echoloop::test {

PrivatePulseServer::PrivatePulseServer(QString dir) : m_dir(std::move(dir)) {}

PrivatePulseServer::~PrivatePulseServer() {
    Kill();
}

bool PrivatePulseServer::Start() {
    QDir().mkpath(m_dir + "/runtime");
    QFile::setPermissions(m_dir + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(m_dir + "/default.pa");
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    config.write("load-module module-null-sink sink_name=losstest rate=44100 channels=2\n"
                 "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                 m_dir.toUtf8() +
                 "/native\nset-default-sink losstest\nset-default-source losstest.monitor\n");
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PULSE_RUNTIME_PATH", m_dir + "/runtime");
    environment.insert("XDG_RUNTIME_DIR", m_dir + "/runtime");
    environment.insert("PULSE_STATE_PATH", m_dir + "/runtime");
    m_server.setProcessEnvironment(environment);
    m_server.setProgram("pulseaudio");
    m_server.setArguments({"--daemonize=no", "--system=no", "-n", "-F", m_dir + "/default.pa",
                           "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
                           "--log-target=file:" + m_dir + "/pulse.log"});
    m_server.start();
    if (!m_server.waitForStarted()) {
        return false;
    }
    for (int i = 0; i < 100; ++i) {
        QProcess pactl;
        pactl.start("pactl", {"-s", Address(), "info"});
        if (pactl.waitForFinished() && pactl.exitCode() == 0) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

void PrivatePulseServer::Kill() {
    if (m_server.state() == QProcess::NotRunning) {
        return;
    }
    m_server.kill();
    m_server.waitForFinished();
}

int PrivatePulseServer::SinkInputs() const {
    QProcess pactl;
    pactl.start("pactl", {"-s", Address(), "list", "short", "sink-inputs"});
    pactl.waitForFinished();
    return int(pactl.readAllStandardOutput().count('\n'));
}

} // namespace echoloop::test
