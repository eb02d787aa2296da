#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace echoloop::cli {

// Walks one command's arguments: file names, options and their values. "--" ends the options, so
// a file may be called "--force"; a lone "-" is a file name. Errors go to stderr as the tool's own
// messages.
class Arguments {
public:
    explicit Arguments(const QStringList& args) : m_args(args) {}

    /// Moves to the next option, collecting the file names before it. False once none is left.
    bool NextOption();
    /// The option moved to.
    const QString& Option() const { return m_args[m_at]; }
    /// The option's value, the argument after it; says that it is missing when there is none.
    std::optional<QString> Value();
    /// Says that the option is not one the command knows.
    void ReportUnknown() const;
    /// The file names, in order.
    const QStringList& Files() const { return m_files; }

private:
    QStringList m_args;
    QStringList m_files;
    qsizetype m_at = -1;
    bool m_onlyFiles = false;
};

/// Answers a command's --help (the usage on stdout, exit code 0) and arguments it could not read
/// (the usage on stderr, exit code 1); nothing when the command goes on.
std::optional<int> AnswerUsage(bool understood, bool help, const char* usage);

/// How the tool shows a name in its messages: the file system's bytes, so a name that is not UTF-8
/// reads as the user's terminal shows it.
QByteArray Shown(const QString& name);

} // namespace echoloop::cli
