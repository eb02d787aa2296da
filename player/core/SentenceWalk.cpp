/*
 * Picks the sentence that follows in repeat mode, from the walk if any of its numbers still fit
 * the marks, otherwise by counting on.
 */
#include "player/core/SentenceWalk.h"

namespace echoloop::player {

int NextSentenceInWalk(int sentence, bool backward, int markCount, const QVector<int>& walk) {
    QVector<int> valid;
    for (const int s : walk) {
        // With 8 marks the sentences are 1 to 7, so a walk of 2, 5, 9 becomes 2, 5: forward from 5
        // wraps to 2.
        if (s >= 1 && s < markCount) {
            valid.append(s);
        }
    }
    if (valid.isEmpty()) {
        const int next = sentence + (backward ? -1 : 1);
        return next < 1 || next >= markCount ? 1 : next;
    }
    if (backward) {
        for (auto it = valid.crbegin(); it != valid.crend(); ++it) {
            if (*it < sentence) {
                return *it;
            }
        }
        return valid.back();
    }
    for (const int s : valid) {
        if (s > sentence) {
            return s;
        }
    }
    return valid.front();
}

} // namespace echoloop::player
