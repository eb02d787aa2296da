/*
 * Decides which place is stored when a recording closes and which is used when it reopens, by pure
 * calculation on the values passed in.
 */
#include "resume/core/ResumeDecision.h"

#include <algorithm>

#include "resume/core/ResumeFileFormat.h"

namespace echoloop::resume {

namespace {
int SpeedInUse(int speed, bool repeatMode, int sentenceCount) {
    return repeatMode && sentenceCount > 0 ? std::clamp(speed, kSlowestSpeed, kFastestSpeed) : 100;
}
} // namespace

ResumePlace PlaceToRemember(const PlayerPlace& now) {
    ResumePlace place;
    // The inner max keeps clamp's upper bound from falling below 1 when there are no sentences.
    place.sentence = std::clamp(now.sentence, 1, std::max(1, now.sentenceCount));
    place.speed = SpeedInUse(now.speed, now.repeatMode, now.sentenceCount);
    place.repeatMode = now.repeatMode;
    // The 64-bit sum cannot wrap. With length 100000, cursor 95000 is stored as 0 and 94999 is
    // kept.
    const bool heardToEnd = !now.repeatMode && uint64_t(now.cursor) + kHeardToEndFrames >= now.length;
    place.cursor = heardToEnd ? 0 : now.cursor;
    return place;
}

ResumePlace PlaceToRestore(const ResumePlace& remembered, int sentenceCount, uint32_t length) {
    ResumePlace place;
    // Sentence 12 of a recording that now has 8 becomes 1, not 8.
    place.sentence =
        remembered.sentence >= 1 && remembered.sentence <= sentenceCount ? remembered.sentence : 1;
    place.speed = SpeedInUse(remembered.speed, remembered.repeatMode, sentenceCount);
    place.repeatMode = remembered.repeatMode;
    place.cursor = remembered.cursor < length ? remembered.cursor : 0;
    return place;
}

} // namespace echoloop::resume
