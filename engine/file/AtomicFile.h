#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace echoloop::engine {

/// Replaces one file as a whole or not at all. The bytes go to a temporary file beside the target
/// (hidden, named after it); only when every write, the flush to disk and the close succeeded is it
/// renamed over the target. Anything short of that removes the temporary and leaves the target as it
/// was. The target is never written through a symbolic link, and a read-only file is not replaced.
/// Temporaries of an earlier save that was killed are removed by the next save of the same file.
/// Write through the QIODevice interface between Begin and Commit. Paths go through
/// FileSystemName, so names that are not UTF-8 work. Any one thread.
class AtomicFile : public QIODevice {
public:
    /// Why a file was not replaced.
    enum class Failure {
        None,
        NotCreated,  ///< no write access: a read-only file, folder or file system, or no folder
        Refused,     ///< the target is a symbolic link or not a regular file
        WriteFailed, ///< writing, flushing or renaming failed (a full disk, an I/O error)
    };

    struct Outcome {
        Failure failure = Failure::None;
        QString reason; ///< a sentence naming the file and the cause; empty when written

        bool Written() const { return failure == Failure::None; }
    };

    explicit AtomicFile(const QString& path);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// Creates the temporary file and opens the device for writing. False on failure (see Result).
    bool Begin();
    /// Flushes the temporary file to disk and renames it over the target. False on failure, the
    /// temporary removed.
    bool Commit();
    /// Why Begin, a write or Commit failed.
    const Outcome& Result() const { return m_outcome; }

    /// Begin, one write of bytes, Commit.
    static Outcome Replace(const QString& path, const QByteArray& bytes);

    /// Writers that patch a header afterwards (MP3, ASF) seek back; bytes, from the start.
    bool seek(qint64 pos) override;
    qint64 size() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool CheckTarget(const QByteArray& target, unsigned& mode);
    bool CreateTemporary(unsigned mode);
    void Fail(Failure failure, const QString& what, int error);
    void Discard();

    QString m_path;
    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    Outcome m_outcome;
};

} // namespace echoloop::engine
