#pragma once

#include <optional>

#include <QString>

namespace echoloop::marks {

/// A transcript longer than this is not a transcript of one recording (a whole book, a binary
/// file chosen by mistake) and is refused instead of being read into memory.
inline constexpr qsizetype kMaxTranscriptBytes = 4 * 1024 * 1024;

/// Why a transcript file could not be read.
enum class TranscriptFailure { None, CannotRead, TooLarge };

/// The text of a plain-text transcript, decoded as a marks file is (UTF-16 with its byte-order
/// mark, UTF-8, else GB18030).
struct TranscriptText {
    QString text;
    TranscriptFailure failure = TranscriptFailure::None;
};

/// Reads the transcript at path. Only a regular file is read (a FIFO would block), read-only
/// files included. Any thread.
TranscriptText ReadTranscriptFile(const QString& path);

} // namespace echoloop::marks
