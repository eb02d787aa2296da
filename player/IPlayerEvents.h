#pragma once

#include <QString>

namespace echoloop::app {
struct Preferences;
}
namespace echoloop::player {
struct ViewLayout;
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
    /// The player placed its own children; a feature places its own in what was left for it.
    virtual void ChildrenPlaced(const echoloop::player::ViewLayout&) {}
    /// The program's window gained or lost the keyboard focus.
    virtual void FocusChanged(bool /*focused*/) {}
    /// A follow-read take with the learner's voice in it ended; its replay begins right after.
    virtual void TakeRecorded() {}
    /// The learner changed the preferences.
    virtual void PreferencesChanged(const echoloop::app::Preferences&) {}
};
