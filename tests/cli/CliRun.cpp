#include "tests/cli/CliRun.h"

#include <filesystem>

#include <QFile>
#include <QProcess>

namespace echoloop::cli::test {

namespace {

// The tests run from <build>/tests, the program lives in <build>/cli.
QString CliPath() {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return QString::fromStdString((self.parent_path().parent_path() / "cli" / "echoloop-cli").string());
}

} // namespace

CliRun RunCli(const QStringList& args) {
    QProcess process;
    process.start(CliPath(), args);
    CliRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

QString Fixture(const char* name) {
    return QStringLiteral(ECHOLOOP_FIXTURES "/") + QString::fromUtf8(name);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace echoloop::cli::test
