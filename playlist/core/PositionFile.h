#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

#include "engine/file/AtomicFile.h"

namespace echoloop::playlist {

/// What "playlist.bin" remembers for the playlist whose first entry lies in its folder.
struct PlaylistPosition {
    int32_t position = 0; // 0-based index into the playlist as it was when written
    int32_t sortType = 0; // 0 not sorted, 1 alphabetically, 2 numerically

    bool operator==(const PlaylistPosition&) const = default;
};

inline constexpr int kPositionFileBytes = 8;

/// The position and sort type in a position file's bytes (two little-endian signed 32-bit words);
/// nullopt unless there are exactly kPositionFileBytes, so a cut or foreign file changes nothing.
/// Any thread.
std::optional<PlaylistPosition> DecodePositionFile(const QByteArray& bytes);

/// The 8 bytes of a position file. Any thread.
QByteArray EncodePositionFile(const PlaylistPosition& value);

/// A position taken over from outside (settings, a position file) for a playlist of count entries:
/// the position itself when it indexes an entry, otherwise 0. Any thread.
int32_t TakeOverPosition(int32_t position, int32_t count);

/// Where the position file of a playlist whose first entry is firstEntry goes: that entry's folder
/// (its text up to the last '/') with "playlist.bin"; empty when the entry names no folder, so
/// nothing lands in whatever folder the program was started from. Any thread.
QString PositionFileForEntry(const QString& firstEntry);

/// The position file of folder. Any thread.
QString PositionFileInFolder(const QString& folder);

/// The position file at path; nullopt when it is missing, not a regular file, unreadable or not
/// exactly 8 bytes (a cut file is not trusted). Any thread.
std::optional<PlaylistPosition> ReadPositionFile(const QString& path);

/// Replaces the position file at path with value's 8 bytes, whole or not at all; not written when
/// the path is empty, the folder read-only, the place a link or the disk full. Any thread.
engine::AtomicFile::Outcome WritePositionFile(const QString& path, const PlaylistPosition& value);

} // namespace echoloop::playlist
