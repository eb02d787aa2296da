#pragma once

namespace echoloop::player {

// What the view remembers of instance 1 and of the speed player (m_playState, m_speedPlayState).
namespace PlayState {
inline constexpr int Playing = 0;
inline constexpr int Stopped = 1;
inline constexpr int Paused = 2;
} // namespace PlayState

} // namespace echoloop::player
