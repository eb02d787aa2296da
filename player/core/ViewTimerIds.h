#pragma once

namespace echoloop::player {

// The view's window timers, by id, and the periods of the fixed ones.
namespace ViewTimer {
inline constexpr int Title = 1;    // the favourite saying as the window title, the daily timers
inline constexpr int Tick = 2;     // the repeat loop's poll
inline constexpr int Subtitle = 3; // the subtitle follow
inline constexpr int Pause = 4;    // the pause after a play; its period is the pause's length
inline constexpr int Blink = 5;    // the take-volume mode's blink
inline constexpr int kFirst = Title;
inline constexpr int kLast = Blink;

inline constexpr int kTitlePeriodMs = 15000;
inline constexpr int kTickPeriodMs = 50;
inline constexpr int kSubtitlePeriodMs = 200;
inline constexpr int kBlinkPeriodMs = 500;
} // namespace ViewTimer

} // namespace echoloop::player
