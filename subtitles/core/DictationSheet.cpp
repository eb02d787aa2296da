/*
 * Keeps the learner's typed lines in a text file beside the marks, one line per sentence, numbered
 * from 1. Loading stores each line twice, as decoded text and as the bytes read. Saving writes
 * those bytes back for lines that were not edited and encodes the others afresh. Load() sets the
 * path and clears the changed flag, SetLine() raises the flag, and SaveIfChanged() writes only
 * while it is up.
 */
#include "subtitles/core/DictationSheet.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include "engine/file/FileSystemName.h"
#include "engine/file/LocalFile.h"

namespace echoloop::subtitles {

namespace {
constexpr char16_t kEscape = u'\\';
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QString Escaped(const QString& line) {
    QString out;
    out.reserve(line.size());
    for (const QChar c : line) {
        if (c == kEscape) {
            // Doubling the backslash keeps a typed backslash followed by "n" apart from an escaped
            // line feed when the line is read back.
            out += QStringLiteral("\\\\");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else {
            out += c;
        }
    }
    return out;
}

QString Unescaped(const QString& line) {
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c != kEscape || i + 1 == line.size()) {
            out += c;
            continue;
        }
        const QChar next = line[i + 1];
        if (next == kEscape) {
            out += kEscape;
        } else if (next == u'n') {
            out += u'\n';
        } else if (next == u'r') {
            out += u'\r';
        } else {
            out += c; // not one of ours: kept as it stands
            // Only the backslash is consumed; the character after it is copied on the next pass,
            // so "\t" in a file stays those two characters.
            continue;
        }
        ++i;
    }
    return out;
}

// The file's lines as read, a byte-order mark, the last line feed and the line feeds left out.
QList<QByteArray> LinesOf(const QByteArray& bytes) {
    QByteArray body = bytes.startsWith(kUtf8Bom) ? bytes.mid(kUtf8Bom.size()) : bytes;
    if (body.isEmpty()) {
        return {};
    }
    // One line feed is removed at most, so "a\n\n" gives "a" and an empty line, and a lone "\n"
    // gives one empty line. Empty sentences at the end thus keep their place.
    if (body.endsWith('\n')) {
        body.chop(1);
    }
    return body.split('\n');
}

// A line as read to its text.
QString DecodeLine(QByteArray line) {
    // Drops the carriage return of a CRLF ending. One that belongs to the text was written as an
    // escape and is restored by Unescaped().
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    return Unescaped(QString::fromUtf8(line));
}
} // namespace

QString DictationSheet::PathForMarks(const QString& marksPath) {
    static const QString kMarksSuffix = QStringLiteral(".lrc");
    const QString base =
        marksPath.endsWith(kMarksSuffix) ? marksPath.chopped(kMarksSuffix.size()) : marksPath;
    return base + QStringLiteral(".dictation.txt");
}

QByteArray DictationSheet::Encode(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += Escaped(line).toUtf8();
        bytes += '\n';
    }
    return bytes;
}

QStringList DictationSheet::Decode(const QByteArray& bytes) {
    QStringList lines;
    for (const QByteArray& line : LinesOf(bytes)) {
        lines.append(DecodeLine(line));
    }
    return lines;
}

void DictationSheet::Load(const QString& path) {
    // The path is kept even if nothing can be read, so a sheet without a file yet can still be
    // saved there.
    m_path = path;
    m_lines.clear();
    m_read.clear();
    m_changed = false;
    // Only a regular file: opening a FIFO put in its place would wait for a writer forever.
    if (!echoloop::engine::IsReadableRegularFile(path)) {
        return;
    }
    const int fd = open(echoloop::engine::FileSystemName(path).constData(), O_RDONLY | O_CLOEXEC);
    QFile file;
    if (fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        for (const QByteArray& line : LinesOf(file.readAll())) {
            m_lines.append(DecodeLine(line));
            m_read.append(line);
        }
    } else if (fd >= 0) {
        // QFile closes the descriptor only once it has opened it, so a failed open leaves that to
        // this branch.
        close(fd);
    }
}

echoloop::engine::AtomicFile::Outcome DictationSheet::SaveIfChanged() {
    if (!m_changed || m_path.isEmpty()) {
        return {};
    }
    auto outcome = echoloop::engine::AtomicFile::Replace(m_path, Bytes());
    // After a failed write the flag stays up, and the next call tries again.
    if (outcome.Written()) {
        m_changed = false;
    }
    return outcome;
}

QByteArray DictationSheet::Bytes() const {
    QByteArray bytes;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // m_read may be shorter than m_lines, as PadTo() and SetLine() lengthen only the latter.
        // The reference keeps the temporary optional alive for this pass.
        const std::optional<QByteArray>& read = i < m_read.size() ? m_read[i] : std::nullopt;
        bytes += read ? *read : Escaped(m_lines[i]).toUtf8();
        bytes += '\n';
    }
    return bytes;
}

QString DictationSheet::Line(int sentence) const {
    return sentence >= 1 && sentence <= m_lines.size() ? m_lines[sentence - 1] : QString();
}

// Padding does not raise the changed flag, so it causes no save by itself.
void DictationSheet::PadTo(int count) {
    while (m_lines.size() < count) {
        m_lines.append(QString());
    }
}

bool DictationSheet::SetLine(int sentence, const QString& text) {
    // Line() gives an empty text past the end, so setting an empty text there changes nothing and
    // adds no lines.
    if (sentence < 1 || Line(sentence) == text) {
        return false;
    }
    while (m_lines.size() < sentence) {
        m_lines.append(QString());
    }
    m_lines[sentence - 1] = text;
    if (sentence - 1 < m_read.size()) {
        // Without this, Bytes() would write the old bytes over the new text.
        m_read[sentence - 1].reset();
    }
    m_changed = true;
    return true;
}

} // namespace echoloop::subtitles
