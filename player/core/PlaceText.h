#pragma once

#include <QString>

namespace echoloop::player {

/// The learner's place, shown beside the status panes at all times: "第 3 句 / 共 48 句", and in
/// repeat mode also the play of the sentence, "第 3 句 / 共 48 句  2/3" (plays begun so far, held
/// to 0..plays). Empty while the recording has no sentences. Any thread.
QString PlaceText(int sentence, int sentenceCount, bool repeatMode, int play, int plays);

} // namespace echoloop::player
