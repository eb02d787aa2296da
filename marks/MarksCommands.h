#pragma once

class CRizeDUZuzerIvazidView;

namespace echoloop::marks {

/// Registers the marks commands' handlers with the player.
void RegisterMarksCommands(CRizeDUZuzerIvazidView& view);

} // namespace echoloop::marks
