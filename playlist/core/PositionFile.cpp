#include "playlist/core/PositionFile.h"

#include <QtEndian>

namespace echoloop::playlist {

std::optional<PlaylistPosition> DecodePositionFile(const QByteArray& bytes) {
    if (bytes.size() != kPositionFileBytes) {
        return std::nullopt;
    }
    return PlaylistPosition{qFromLittleEndian<qint32>(bytes.constData()),
                            qFromLittleEndian<qint32>(bytes.constData() + 4)};
}

QByteArray EncodePositionFile(const PlaylistPosition& value) {
    QByteArray bytes(kPositionFileBytes, '\0');
    qToLittleEndian<qint32>(value.position, bytes.data());
    qToLittleEndian<qint32>(value.sortType, bytes.data() + 4);
    return bytes;
}

int32_t TakeOverPosition(int32_t position, int32_t count) {
    // A negative index is as unusable as one past the end.
    return position >= 0 && position < count ? position : 0;
}

} // namespace echoloop::playlist
