#pragma once

#include <cstdint>

namespace echoloop::player {

/// The remembered window style, stored as one word (PREFERENCE/WINSTYLE) whose bytes, from the
/// lowest, say: remember at all, dictation list shown, subtitle bar shown, repeat mode on. A byte
/// counts as on when it is not 0; the program writes 0xFF for on.
struct WindowStyle {
    bool remember = true;
    bool dictation = false;
    bool subtitleBar = false;
    bool repeatMode = false;

    /// The style a stored word describes; when not remembered every other flag is off. Any thread.
    static WindowStyle FromStored(uint32_t word);
    /// The word to store for this style. Any thread.
    uint32_t ToStored() const;
};

} // namespace echoloop::player
