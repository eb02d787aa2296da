#pragma once

#include <QString>

namespace echoloop::app {
struct Preferences;
}

// What happens to the player, told to each feature that keeps something of it. A feature overrides
// what concerns it; the player calls them in the order they were installed.
class IPlayerEvents {
public:
    virtual ~IPlayerEvents() = default;

    /// The player has its engine and settings (once, at start).
    virtual void PlayerReady() {}
    /// Every quarter minute, while no file decodes and no library is written.
    virtual void QuarterMinute() {}
    /// The open recording is about to be let go (another one opens, or the program ends). What
    /// could not be kept, in words for the learner; empty when all was.
    virtual QString RecordingClosing() { return {}; }
    /// A recording was opened and its marks and texts read.
    virtual void RecordingOpened() {}
    /// The learner changed the preferences.
    virtual void PreferencesChanged(const echoloop::app::Preferences&) {}
};
