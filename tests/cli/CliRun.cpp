#include "tests/cli/CliRun.h"

#include <csignal>
#include <filesystem>
#include <vector>

#include <QFile>
#include <QProcess>

#include <sys/resource.h>

#include "engine/decode/MediaDecoder.h"
#include "engine/encode/WavWriter.h"

namespace echoloop::cli::test {

namespace {

// The tests run from <build>/tests.
std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

CliRun Finish(QProcess& process) {
    CliRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::CrashExit ? -2 : process.exitCode();
    run.lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

QString CliPath() {
    return QString::fromStdString((BuildFolder() / "cli" / "echoloop-cli").string());
}

QString PlayerPath() {
    return QString::fromStdString((BuildFolder() / "echoloop").string());
}

CliRun RunUnderFileSizeLimit(const QString& program, const QStringList& args, uint64_t bytes,
                             const QString& outputFile) {
    QProcess process;
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    // In the child, between fork and exec: only async-signal-safe calls.
    process.setChildProcessModifier([bytes] {
        signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(program, args);
    return Finish(process);
}

CliRun RunCli(const QStringList& args) {
    QProcess process;
    process.start(CliPath(), args);
    return Finish(process);
}

CliRun RunCliInShell(const QString& script, const QString& workingDir) {
    QProcess process;
    process.setWorkingDirectory(workingDir);
    process.start(QStringLiteral("/bin/sh"), {"-c", "exec \"$0\" " + script, CliPath()});
    return Finish(process);
}

QString Fixture(const char* name) {
    return QStringLiteral(ECHOLOOP_FIXTURES "/") + QString::fromUtf8(name);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

uint64_t WriteLesson(const QString& path) {
    const engine::DecodedMedia speech = engine::DecodeMediaFile(Fixture("speech-pcm16-mono-22050.wav"), {});
    const engine::PcmBuffer& pcm = *speech.pcm;
    std::vector<int16_t> samples;
    for (int i = 0; i < 7; ++i) {
        samples.insert(samples.end(), pcm.data(), pcm.data() + pcm.values());
        samples.insert(samples.end(), static_cast<size_t>(pcm.rate()), int16_t{0});
    }
    // A long silent tail, so the end of the file becomes a mark of its own.
    samples.insert(samples.end(), static_cast<size_t>(pcm.rate()) * 2, int16_t{0});
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return 0;
    }
    engine::WriteWav(out, samples.data(), samples.size(), pcm.rate(), 1);
    return samples.size();
}

} // namespace echoloop::cli::test
