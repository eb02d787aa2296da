/*
 * Computes where the view's children go, from the client rectangle and the display modes alone.
 * LayOutView first settles two edges, the top and bottom of the engine's area, differently with
 * and without the dictation list. The waveform, slider and progress bar are then placed from those
 * edges in the same way for both.
 */
#include "player/core/ViewLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace echoloop::player {
namespace {
constexpr int kSliderWidth = 18;
constexpr int kProgressHeight = 10;
} // namespace

int SubtitleBarHeight(int logFontHeight) {
    constexpr int kWithoutFont = 48;
    if (logFontHeight == 0) {
        return kWithoutFont;
    }
    // The height comes from a stored font anyone can edit: three times a huge one overflows.
    const int64_t height = 5 + 3 * std::abs(int64_t{logFontHeight});
    // A height of -16 gives 5 + 48 = 53 pixels. Widening before abs also keeps the lowest int in
    // range.
    return static_cast<int>(std::min<int64_t>(height, kMaxSubtitleBarHeight));
}

ViewLayout LayOutView(const ViewLayoutInput& in) {
    ViewLayout out;
    const int left = in.client.left(), top = in.client.top();
    const int right = in.client.left() + in.client.width(), bottom = in.client.top() + in.client.height();
    const int barHeight = SubtitleBarHeight(in.barFontHeight);
    out.listShare = !in.dictationMode ? 0 : (in.splitDisplay ? kListShareInSplit : kListShare);

    // The engine's area runs from engineTop down to y, the progress bar taking its last pixels.
    int engineTop = top;
    int y = bottom;
    out.list = QRect(left, top, right - left, 0);
    if (!in.dictationMode) {
        // In split display the bar gets just its font's height. Otherwise the engine takes its
        // share: 820 of a 1000 pixel view, leaving 180 to the bar.
        y = (in.splitDisplay && in.waveShare == kWaveShareWithBar)
                ? bottom - barHeight
                : top + (bottom - top) * in.waveShare / kWholeShare;
        out.subtitleRect = QRect(left, y, right - left, bottom - y);
    } else {
        int listTop = top;
        if (in.waveShare == kWaveShareWithBar) {
            out.subtitleRect = QRect(left, top, right - left, barHeight);
            listTop = top + barHeight;
        }
        // In split display the share is the whole height, so the engine's area starts at the
        // bottom edge.
        engineTop = bottom * out.listShare / kWholeShare;
        out.list = QRect(left, listTop, right - left, std::max(0, engineTop - listTop));
    }
    // This would be -10 when the list takes the whole height; held to 0, the waveform and slider
    // vanish while the progress bar keeps its ten pixels.
    const int engineHeight = std::max(0, y - kProgressHeight - engineTop);
    out.display = QRect(left, engineTop, std::max(0, right - kSliderWidth - left), engineHeight);
    out.progress = QRect(left, y - kProgressHeight, right - left, kProgressHeight);
    out.slider = QRect(right - kSliderWidth, engineTop, kSliderWidth, engineHeight);
    return out;
}

} // namespace echoloop::player
