#pragma once

class CRizeDUZuzerIvazidView;

namespace echoloop::library {

/// Registers the sentence-library commands' handlers with the player.
void RegisterExportCommands(CRizeDUZuzerIvazidView& view);

} // namespace echoloop::library
