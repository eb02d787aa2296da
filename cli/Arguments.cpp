/*
 * Sorts a command's arguments into options, values and file names in one forward pass, and holds
 * the answers and name display that commands share.
 */
#include "cli/Arguments.h"

#include <cstdio>

#include "engine/file/FileSystemName.h"

namespace echoloop::cli {

// With "a.wav --force -- -b", the first call keeps a.wav and stops at --force; the second keeps -b
// and returns false.
bool Arguments::NextOption() {
    while (++m_at < m_args.size()) {
        const QString& arg = m_args[m_at];
        if (m_onlyFiles || !arg.startsWith(u'-') || arg == u"-") {
            m_files.append(arg);
        } else if (arg == u"--") {
            m_onlyFiles = true;
        } else {
            return true;
        }
    }
    return false;
}

std::optional<QString> Arguments::Value() {
    if (m_at + 1 >= m_args.size()) {
        std::fprintf(stderr, "echoloop-cli: %s needs a value\n", Shown(Option()).constData());
        return std::nullopt;
    }
    // Stepping onto the value keeps NextOption from reading it as an option or file.
    return m_args[++m_at];
}

void Arguments::ReportUnknown() const {
    std::fprintf(stderr, "echoloop-cli: unknown option \"%s\"\n", Shown(Option()).constData());
}

std::optional<int> AnswerUsage(bool understood, bool help, const char* usage) {
    if (help) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (!understood) {
        std::fputs(usage, stderr);
        return 1;
    }
    return std::nullopt;
}

QByteArray Shown(const QString& name) {
    return engine::FileSystemName(name);
}

} // namespace echoloop::cli
