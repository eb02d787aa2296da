#pragma once

namespace echoloop::recording {

/// The view's state that decides whether the microphone stays open between takes.
struct MicrophoneNeed {
    bool fileLoaded = false;
    bool followRead = false;
    int pausePercent = 0;             ///< the pause after a play, percent of the sentence
    bool adjustingTakeVolume = false; ///< the volume slider sets the takes' volume (follow-read blinks)
};

/// Follow-read records a take in the pause after each play; the microphone stays open for exactly
/// as long as such a take can come, so a take starts the moment its pause does instead of after
/// the device has opened. Otherwise it is closed: desktops show an open microphone, and learners
/// rightly ask why.
constexpr bool KeepsMicrophoneOpen(const MicrophoneNeed& need) {
    return need.fileLoaded && need.followRead && need.pausePercent > 0 && !need.adjustingTakeVolume;
}

} // namespace echoloop::recording
