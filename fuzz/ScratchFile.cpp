#include "fuzz/ScratchFile.h"

#include <cstdlib>

#include <QFile>

namespace echoloop::fuzz {

QString ScratchFile::Write(const uint8_t* data, size_t size, const QString& suffix) {
    const QString path = m_dir.filePath(QStringLiteral("input.") + suffix);
    QFile file(path);
    // A fuzzer that cannot write its input would report nothing while testing nothing.
    if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != qint64(size)) {
        std::abort();
    }
    return path;
}

} // namespace echoloop::fuzz
