#pragma once

namespace echoloop::player {

/// Height in pixels of the subtitle bar for a font whose LOGFONT height is logFontHeight
/// (negative: character height, positive: cell height): 5 + 3 × |height|, or 48 without a height.
/// Any thread.
int SubtitleBarHeight(int logFontHeight);

} // namespace echoloop::player
