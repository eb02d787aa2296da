#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "engine/file/AtomicFile.h"

namespace echoloop::marks {

/// The marks file beside a media file: the whole path up to its last '.' plus ".lrc" (the dot
/// may lie in a folder name); a path without any '.' gets ".lrc" appended whole. Any thread.
QString MarksPathFor(const QString& mediaPath);

/// The bytes of a marks file. unicode: FF FE and UTF-16LE. Otherwise the locale's encoding
/// (nl_langinfo(CODESET)); when that cannot carry the text so that DecodeMarksBytes gives it back
/// unchanged (a C locale and Chinese text, say), UTF-8. No terminating zero. Any thread.
QByteArray EncodeMarksText(const QString& text, bool unicode);

/// As above with the legacy encoding named by codec (an ICU or Qt codec name) instead of the
/// locale's; an unknown name means UTF-8. Any thread.
QByteArray EncodeMarksText(const QString& text, bool unicode, const QByteArray& codec);

/// The text of a marks file's bytes, and how far they were read.
struct MarksText {
    QString text;
    /// The line (from 1) on which a zero character ended the text while more than zeros followed
    /// it; 0 when the text reaches the end of the file. Writing the text back as the file would
    /// lose everything after that place.
    int stoppedOnLine = 0;

    bool Whole() const { return stoppedOnLine == 0; }
};

/// The text of a marks file's bytes: UTF-16LE after a leading FF FE, or when the first '[' among
/// the first 257 bytes is followed by a zero byte; otherwise UTF-8 when the bytes are valid UTF-8
/// (a UTF-8 BOM skipped), else GB18030. The text ends at its first zero character.
/// Any thread.
MarksText DecodeMarksFile(const QByteArray& bytes);
/// DecodeMarksFile's text alone. Any thread.
QString DecodeMarksBytes(const QByteArray& bytes);

/// Replaces the file at path with bytes, written beside it and renamed over it, so a failed
/// write (a full disk) leaves the previous file whole. Refuses, the file untouched, when the
/// existing file is read-only (even for root), a symbolic link or not a regular file, and when the
/// folder is missing or not writable. Any thread.
engine::AtomicFile::Outcome WriteMarksFileAtomically(const QString& path, const QByteArray& bytes);

/// The bytes of the marks file at path, or nullopt when it cannot be opened for reading and
/// writing (missing, read-only, not a regular file: a FIFO would block): such a file counts as
/// absent. Never creates a file. Any thread.
std::optional<QByteArray> ReadMarksFile(const QString& path);

} // namespace echoloop::marks
