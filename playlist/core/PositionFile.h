#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>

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

} // namespace echoloop::playlist
