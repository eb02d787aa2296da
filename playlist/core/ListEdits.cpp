/*
 * Index arithmetic for moving and removing playlist items, and the split of a favourite's path
 * into two columns. The functions hold no list themselves; a caller passes indexes and counts in
 * and applies the result.
 */
#include "playlist/core/ListEdits.h"

#include <algorithm>

namespace echoloop::playlist {

int MoveTarget(int index, int count, Move move) {
    switch (move) {
    case Move::ToTop:
        return 0;
    case Move::Up:
        return std::max(0, index - 1);
    case Move::Down:
        return std::min(count - 1, index + 1);
    case Move::ToBottom:
        return count - 1;
    }
    return index;
}

int SelectionAfterRemoval(int removed, int countAfter) {
    if (countAfter <= 0) {
        return -1;
    }
    // Removing index 4 of 5 leaves countAfter 4, so min(4, 3) selects 3.
    return std::min(removed, countAfter - 1);
}

FavouriteFileColumns SplitFavouriteFile(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    // Without a slash lastIndexOf gives -1: mid(0) is then the whole path and left(0) an empty
    // folder.
    return {path.mid(slash + 1), path.left(slash + 1)};
}

} // namespace echoloop::playlist
