/*
 * Builds the place text from already known numbers, holding both the sentence and the play within
 * their ranges so a stale value never shows as 0 / 48 or 4/3.
 */
#include "player/core/PlaceText.h"

#include <algorithm>

#include <QCoreApplication>

namespace echoloop::player {

QString PlaceText(int sentence, int sentenceCount, bool repeatMode, int play, int plays) {
    if (sentenceCount <= 0) {
        return {};
    }
    QString text = QCoreApplication::translate("PlaceText", "第 %1 句 / 共 %2 句")
                       .arg(std::clamp(sentence, 1, sentenceCount))
                       .arg(sentenceCount);
    if (repeatMode && plays > 0) {
        text += QStringLiteral("  %1/%2").arg(std::clamp(play, 0, plays)).arg(plays);
    }
    return text;
}

} // namespace echoloop::player
