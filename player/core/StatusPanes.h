#pragma once

#include <array>

namespace echoloop::player {

// The five panes of the frame's status bar (ids 61208-61212), left to right; the view writes them.
namespace StatusPane {
inline constexpr int FilePath = 0;
inline constexpr int FormatText = 1;
inline constexpr int LengthInSamples = 2;
inline constexpr int LengthInSeconds = 3;
inline constexpr int PlayStatus = 4;
inline constexpr int kCount = 5;
} // namespace StatusPane

struct PaneSize {
    int width; // pixels
    bool stretch;
};

/// Width and stretch of each pane, by index.
inline constexpr std::array<PaneSize, StatusPane::kCount> kPaneSizes = {{
    {188, true},
    {125, true},
    {105, false},
    {75, false},
    {27, false},
}};

} // namespace echoloop::player
