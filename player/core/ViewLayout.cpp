#include "player/core/ViewLayout.h"

#include <cstdlib>

namespace echoloop::player {

int SubtitleBarHeight(int logFontHeight) {
    constexpr int kWithoutFont = 48;
    return logFontHeight != 0 ? 5 + 3 * std::abs(logFontHeight) : kWithoutFont;
}

} // namespace echoloop::player
