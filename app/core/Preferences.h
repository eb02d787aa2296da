#pragma once

#include <cstdint>
#include <optional>

#include <QString>

namespace echoloop::app {

/// The learner's standing choices of the preferences dialog (section PREFERENCE), as the view
/// works with them.
struct Preferences {
    bool autoJump = true;
    bool recordPrompt = true;
    bool autoAdapt = true;
    bool unicodeText = false;
    bool globalSpeed = false;
    int speedStep = 10; // percent per speed command, 0..40
    bool rememberWindowStyle = true;
    bool openLibraryFolder = false;
    bool openFavouritesAtStart = false; // read at start only
    bool closeSubtitleWithDictation = false;
    // The learner extras: each is on until the learner switches it off.
    bool resumeWhereLeft = true;  // reopen a recording at the sentence, speed and mode it was left in
    bool transcriptImport = true; // offer filling the sentence texts from a plain-text transcript
    bool dictationCheck = true;   // offer checking a dictation against the sentence texts
    bool showPlace = true;        // show "第 3 句 / 共 48 句" beside the status panes
};

inline constexpr int kMinSpeedStep = 0;
inline constexpr int kMaxSpeedStep = 40;

/// Whether a stored WINSTYLE word asks for the window style to be remembered: its lowest byte is
/// not 0. Any thread.
bool RemembersWindowStyle(uint32_t word);
/// The WINSTYLE word to store: word with its lowest byte 0xFF when remember, else 0; the other
/// three bytes (dictation, subtitle bar, repeat mode) stay as they were. Any thread.
uint32_t WithRememberByte(uint32_t word, bool remember);
/// The speed step text gives when the dialog accepts it: digits only, 0..40; empty otherwise.
/// Any thread.
std::optional<int> ParseSpeedStep(const QString& text);

} // namespace echoloop::app
