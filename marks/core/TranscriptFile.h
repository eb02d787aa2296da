#pragma once

#include <optional>

#include <QString>

namespace echoloop::marks {

/// A transcript longer than this is not a transcript of one recording (a whole book, a binary
/// file chosen by mistake) and is refused instead of being read into memory.
inline constexpr qsizetype kMaxTranscriptBytes = 4 * 1024 * 1024;

/// Why a transcript file could not be read.
enum class TranscriptFailure { None, CannotRead, TooLarge };

/// The text of a plain-text transcript: UTF-16 by its byte-order mark or, without one, by where its
/// zero bytes fall; UTF-8 (a byte-order mark skipped); else GB18030. Bytes that are no text in any
/// of these (binary data, invalid sequences, control characters) give an empty text.
struct TranscriptText {
    QString text;
    TranscriptFailure failure = TranscriptFailure::None;
};

/// Reads the transcript at path. Only a regular file is read (a FIFO would block), read-only
/// files included. Any thread.
TranscriptText ReadTranscriptFile(const QString& path);

} // namespace echoloop::marks
