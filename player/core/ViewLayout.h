#pragma once

#include <optional>

#include <QRect>

namespace echoloop::player {

/// Shares of the view's height, per mille: the whole, the engine's with the subtitle bar shown,
/// the dictation list's, and the list's in split display.
inline constexpr int kWholeShare = 1000;
inline constexpr int kWaveShareWithBar = 820;
inline constexpr int kListShare = 800;
inline constexpr int kListShareInSplit = 1000;

/// Taller than any screen, and small enough that the layout's sums of heights stay in range.
inline constexpr int kMaxSubtitleBarHeight = 32767;

/// Height in pixels of the subtitle bar for a font whose LOGFONT height is logFontHeight
/// (negative: character height, positive: cell height): 5 + 3 × |height| up to
/// kMaxSubtitleBarHeight, or 48 without a height. Any thread.
int SubtitleBarHeight(int logFontHeight);

/// What the placing of the view's children depends on.
struct ViewLayoutInput {
    QRect client;          // the view's client rectangle
    int barFontHeight = 0; // the subtitle font's LOGFONT height
    bool dictationMode = false;
    bool splitDisplay = false;
    int waveShare = 1000; // per mille of the height left to the engine: 1000, or 820 with the bar
};

/// Where the view's children go.
struct ViewLayout {
    int listShare = 0;                 // per mille of the height the dictation list takes
    std::optional<QRect> subtitleRect; // unset: the subtitle bar keeps its rectangle
    QRect list;                        // the dictation list; no height while it is off
    QRect display;                     // the engine's waveform
    QRect progress;
    QRect slider;
};

/// The view's children's places: the engine's display with the volume slider on its right, the
/// progress bar under both, and the subtitle bar below them or, with the dictation list, above
/// the list, which then takes the upper part of the view. Pixels; any thread.
ViewLayout LayOutView(const ViewLayoutInput& input);

} // namespace echoloop::player
