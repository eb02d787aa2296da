#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace echoloop::test {

/// The whole file, or nothing when it cannot be read: a test compares it with what it expects.
inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Replaces the file with bytes; false when it cannot be written.
inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace echoloop::test
