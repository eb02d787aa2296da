// A "playlist.bin" of any content: only an 8-byte file counts, it survives its writer, and the
// position taken over from it always indexes an entry of the playlist (or is 0 when there is none).
#include <cstdlib>

#include "playlist/core/PositionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace echoloop::playlist;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<PlaylistPosition> value = DecodePositionFile(bytes);
    if (value.has_value() != (size == kPositionFileBytes)) {
        std::abort();
    }
    if (!value) {
        return 0;
    }
    if (EncodePositionFile(*value) != bytes) {
        std::abort();
    }
    // The playlist's length from the sort-type word, so both words are exercised as counts too.
    for (int32_t count : {0, 1, 5, value->sortType}) {
        const int32_t position = TakeOverPosition(value->position, count);
        if (position != 0 && (position < 0 || position >= count)) {
            std::abort();
        }
    }
    return 0;
}
