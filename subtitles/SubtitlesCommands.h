#pragma once

class CRizeDUZuzerIvazidView;

namespace echoloop::subtitles {

/// Registers the subtitles commands' handlers with the player.
void RegisterSubtitlesCommands(CRizeDUZuzerIvazidView& view);

} // namespace echoloop::subtitles
