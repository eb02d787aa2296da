#pragma once

#include <QVector>

namespace echoloop::player {

/// The sentence repeat mode steps to from sentence. Without a walk, the next or previous one,
/// back to sentence 1 past either end (markCount marks make markCount - 1 sentences). With a walk
/// (sentence numbers in ascending order, such as the sentences with mistakes), only its sentences:
/// the first one after sentence (or before it, backward), round to the walk's other end; numbers
/// that are no longer sentences are passed over, and a walk left with none is no walk. Any thread.
int NextSentenceInWalk(int sentence, bool backward, int markCount, const QVector<int>& walk);

} // namespace echoloop::player
