#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "engine/file/AtomicFile.h"

namespace echoloop::subtitles {

// What the learner typed while checking a dictation, one line per sentence, kept apart from the
// sentences' texts in "NAME.dictation.txt" beside the recording (NAME as the marks file has it).
// UTF-8; a line break typed inside a line is stored as "\n", a backslash as "\\". A line read from
// the file and not set since is written back with the bytes it was read with, so a save never
// changes what the learner did not touch (bytes that are not UTF-8 included).
class DictationSheet {
public:
    /// The sheet's file for the marks file marksPath: its ".lrc" becomes ".dictation.txt".
    static QString PathForMarks(const QString& marksPath);
    /// The file's bytes for lines: each escaped, each ended by a line feed.
    static QByteArray Encode(const QStringList& lines);
    /// The lines in bytes. A byte-order mark, carriage returns before line feeds and a missing
    /// last line feed are accepted; bytes that are not UTF-8 become replacement characters and an
    /// unknown escape stays as it stands, so a damaged file loses nothing more than it must.
    static QStringList Decode(const QByteArray& bytes);

    /// Forgets the lines and reads path's; a missing or unreadable file is an empty sheet. GUI
    /// thread.
    void Load(const QString& path);
    /// Writes the lines over the file, atomically, when they changed since the last load or save.
    /// An empty sheet that never had a file writes none.
    echoloop::engine::AtomicFile::Outcome SaveIfChanged();

    const QString& Path() const { return m_path; }
    bool Changed() const { return m_changed; }
    /// The typed line of sentence (counted from 1); empty past the end.
    QString Line(int sentence) const;
    /// Sets it, growing the sheet with empty lines; true when it differs from before.
    bool SetLine(int sentence, const QString& text);
    const QStringList& Lines() const { return m_lines; }
    /// Grows the sheet with empty lines to count, so the file has a line for every sentence; not
    /// a change by itself.
    void PadTo(int count);

private:
    /// The file's bytes for the lines now: the lines read and not set since as they were read.
    QByteArray Bytes() const;

    QString m_path;
    QStringList m_lines;
    /// Per line, the bytes it was read with (without its line feed); none for a line set or added
    /// since.
    QList<std::optional<QByteArray>> m_read;
    bool m_changed = false;
};

} // namespace echoloop::subtitles
