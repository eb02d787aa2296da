#pragma once

#include <optional>
#include <vector>

#include <QByteArray>

#include "resume/core/ResumeEntry.h"

namespace echoloop::resume {

// The memory file is UTF-8 text, one recording per line, most recently left first:
//   PATH <tab> SIZE <tab> MTIME-NS <tab> SENTENCE <tab> SPEED <tab> REPEAT <tab> CURSOR [<tab> SCORES]
// SCORES, present once a take was compared, lists each such sentence as SENTENCE:BEST:LAST, the
// items separated by commas. A file without them (written before scores were kept) reads as before.
// Lines starting with '#' are comments. The path is escaped so that any name fits on one line:
// "\\" for a backslash, "\t", "\n", "\r", and "\xHH" for every other control byte and every byte
// that is not part of valid UTF-8.

/// The slowest and fastest speeds the player offers, percent.
inline constexpr int kSlowestSpeed = 60;
inline constexpr int kFastestSpeed = 140;

/// A path's bytes as they stand in the file: printable, valid UTF-8, without tabs or line ends.
/// Any thread.
QByteArray EscapePath(const QByteArray& path);

/// The bytes EscapePath was given, or nothing when text holds a raw control byte, an unknown or
/// cut-off escape, or an escaped NUL. Any thread.
std::optional<QByteArray> UnescapePath(const QByteArray& text);

/// The entries of a memory file in their order. A line that is damaged in any way (wrong number
/// of fields, a number out of range or with trailing bytes, a relative path, a bad escape) is
/// skipped, as is a later line for a path already read; nothing else is lost. Any thread.
std::vector<ResumeEntry> ParseResumeFile(const QByteArray& bytes);

/// The file's bytes for entries, in their order, behind a comment naming the format. Any thread.
QByteArray FormatResumeFile(const std::vector<ResumeEntry>& entries);

} // namespace echoloop::resume
