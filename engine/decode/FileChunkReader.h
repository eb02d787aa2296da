#pragma once

#include <cstdint>
#include <vector>

#include <QString>

namespace echoloop::engine {

// Reads byte runs of a file through a window that moves forward with the reads, so walking the
// packets of a long file costs a few large reads and no mapping of the whole file (whose pages
// would count against the process). One thread per reader.
class FileChunkReader {
public:
    /// Opens path for reading. Throws EngineError.
    explicit FileChunkReader(const QString& path);
    ~FileChunkReader();
    FileChunkReader(const FileChunkReader&) = delete;
    FileChunkReader& operator=(const FileChunkReader&) = delete;

    /// The size bytes at pos, valid until the next call; null when the file ends before them.
    const uint8_t* Read(int64_t pos, int size);
    /// Up to size bytes at pos, fewer where the file ends (got tells how many), valid until the
    /// next call; null when pos lies past the end.
    const uint8_t* ReadUpTo(int64_t pos, int size, int& got);

private:
    int m_fd = -1;
    std::vector<uint8_t> m_window;
    int64_t m_windowPos = 0;
    size_t m_windowBytes = 0;
};

} // namespace echoloop::engine
