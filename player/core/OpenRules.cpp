#include "player/core/OpenRules.h"

namespace echoloop::player {

OpenRules OpenRulesFor(OpenOrigin origin) {
    switch (origin) {
    case OpenOrigin::Learner:
        // The open dialog takes the learner out of the playlist even when the chosen file fails.
        return {UnsavedMarks::Ask, false, false};
    case OpenOrigin::RecentFile:
    case OpenOrigin::Favourite:
        return {UnsavedMarks::Ask, false, std::nullopt};
    case OpenOrigin::PlaylistEntry:
        return {UnsavedMarks::Ask, true, std::nullopt};
    case OpenOrigin::PlaylistStep:
        // A stepped-over entry that fails leaves the learner in the playlist: the next step skips it.
        return {UnsavedMarks::SaveUnasked, true, true};
    case OpenOrigin::PlaylistAdvance:
        // Moving on by itself, a failure would ask again at every failing entry while the old file
        // plays: the playlist stops there instead.
        return {UnsavedMarks::SaveUnasked, std::nullopt, false};
    case OpenOrigin::CommandLine:
        break;
    }
    return {UnsavedMarks::Ask, std::nullopt, std::nullopt};
}

} // namespace echoloop::player
