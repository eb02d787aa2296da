#pragma once

#include <QString>

namespace echoloop::playlist {

/// The four ways the dialog moves a playlist item.
enum class Move { ToTop, Up, Down, ToBottom };

/// Where the item at index goes among count items (index within 0 .. count-1): the same index when
/// it cannot move further that way. Any thread.
int MoveTarget(int index, int count, Move move);

/// The item selected after the one at removed was taken out, leaving countAfter items: the item now
/// at that index, the new last one when the last was removed, -1 when none is left. Any thread.
int SelectionAfterRemoval(int removed, int countAfter);

/// A favourite file as its two columns: the name (after the last '/') and its folder with the
/// trailing '/'. The full path is folder followed by name. Any thread.
struct FavouriteFileColumns {
    QString name;
    QString folder;
};
FavouriteFileColumns SplitFavouriteFile(const QString& path);

} // namespace echoloop::playlist
