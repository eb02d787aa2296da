#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>
#include <QTemporaryDir>

namespace echoloop::fuzz {

// A private folder for the readers that take a path: each input is written to one file in it,
// replaced by the next input. The folder goes when the fuzzer ends.
class ScratchFile {
public:
    /// The folder itself, for caches the code under test keeps beside its input.
    QString Folder() const { return m_dir.path(); }
    /// Writes the bytes to "input.<suffix>" and returns its path.
    QString Write(const uint8_t* data, size_t size, const QString& suffix);

private:
    QTemporaryDir m_dir;
};

} // namespace echoloop::fuzz
