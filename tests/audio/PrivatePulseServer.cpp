/*
 * Runs a sound server as a child process, listening on a socket inside the given folder. Start
 * writes the configuration, launches the server and polls it with pactl until it answers. After
 * Kill, Start can be called again and clients find the server at the same address.
 * ECHOLOOP_SOUND_SERVER selects the kind of server, and with it the configuration and the
 * arguments.
 */
#include "tests/audio/PrivatePulseServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace echoloop::test {

namespace {

// Any other value, or none, selects PulseAudio.
bool UsesPipeWire() {
    return qEnvironmentVariable("ECHOLOOP_SOUND_SERVER") == QLatin1String("pipewire");
}

} // namespace

PrivatePulseServer::PrivatePulseServer(QString dir) : m_dir(std::move(dir)) {}

PrivatePulseServer::~PrivatePulseServer() {
    Kill();
}

bool PrivatePulseServer::WriteConfiguration(bool pipewire) const {
    QFile config(m_dir + (pipewire ? "/pipewire-pulse.conf" : "/default.pa"));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    if (pipewire) {
        // Only the protocol server: the graph, its sink and its session manager are the shared ones.
        config.write("context.spa-libs = {\n"
                     "    audio.convert.* = audioconvert/libspa-audioconvert\n"
                     "    support.* = support/libspa-support\n"
                     "}\n"
                     "context.modules = [\n"
                     "    { name = libpipewire-module-protocol-native }\n"
                     "    { name = libpipewire-module-client-node }\n"
                     "    { name = libpipewire-module-adapter }\n"
                     "    { name = libpipewire-module-metadata }\n"
                     "    { name = libpipewire-module-protocol-pulse\n"
                     "      args = { server.address = [ \"" +
                     Address().toUtf8() +
                     "\" ] } }\n"
                     "]\n");
    } else {
        // The null sink and its monitor become the defaults, so a client that names no device
        // plays into the sink and records what is played there.
        config.write("load-module module-null-sink sink_name=losstest rate=44100 channels=2\n"
                     "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                     m_dir.toUtf8() +
                     "/native\nset-default-sink losstest\nset-default-source losstest.monitor\n");
    }
    return config.error() == QFileDevice::NoError;
}

bool PrivatePulseServer::Start() {
    const bool pipewire = UsesPipeWire();
    QDir().mkpath(m_dir + "/runtime");
    // PulseAudio expects its runtime folder to be closed to other users, while mkpath leaves the
    // permissions to the umask.
    QFile::setPermissions(m_dir + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!WriteConfiguration(pipewire)) {
        return false;
    }
    if (pipewire) {
        // The shared runtime folder: the PipeWire daemon's socket is found there.
        m_server.setProgram("pipewire-pulse");
        m_server.setArguments({"-c", m_dir + "/pipewire-pulse.conf"});
    } else {
        // The copy keeps PATH and the rest; the three entries move the daemon's runtime and state
        // files into m_dir, apart from those of the shared server.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PULSE_RUNTIME_PATH", m_dir + "/runtime");
        environment.insert("XDG_RUNTIME_DIR", m_dir + "/runtime");
        environment.insert("PULSE_STATE_PATH", m_dir + "/runtime");
        m_server.setProcessEnvironment(environment);
        m_server.setProgram("pulseaudio");
        // Staying in the foreground keeps the daemon the direct child that Kill ends. With -n the
        // system's startup script is skipped and -F loads ours instead; the idle setting keeps the
        // server up while no client is connected.
        m_server.setArguments({"--daemonize=no", "--system=no", "-n", "-F", m_dir + "/default.pa",
                               "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
                               "--log-target=file:" + m_dir + "/pulse.log"});
    }
    // Appending keeps the messages from before a restart.
    m_server.setStandardErrorFile(m_dir + "/server.log", QIODevice::Append);
    m_server.start();
    if (!m_server.waitForStarted()) {
        return false;
    }
    // A started process may not have opened its socket yet, so pactl is asked up to 100 times,
    // with 50 ms between tries. After a false result the process may still be running, until Kill
    // or the destructor ends it.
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
    // This makes a second call harmless, such as the destructor's after an explicit Kill.
    if (m_server.state() == QProcess::NotRunning) {
        return;
    }
    m_server.kill();
    // Waiting brings m_server back to NotRunning, which QProcess needs before it can be started
    // again.
    m_server.waitForFinished();
}

int PrivatePulseServer::SinkInputs() const {
    // A pipewire-pulse lists every stream of the graph, the shared server's too: count ours.
    QProcess pactl;
    pactl.start("pactl", {"-s", Address(), "list", "sink-inputs"});
    pactl.waitForFinished();
    // The quotes around the number matter: without the closing one, process 12 would also match
    // 123.
    const QString ours =
        QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
    return int(QString::fromUtf8(pactl.readAllStandardOutput()).count(ours));
}

} // namespace echoloop::test
