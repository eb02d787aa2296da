#pragma once

#include <string>
#include <vector>

#include "analysis/core/MonoSignal.h"

namespace echoloop::analysis {

// A sentence spoken by the speech synthesiser (libespeak-ng), trimmed to its speech, with where
// each of its words starts.
struct RenderedSentence {
    MonoSignal audio;
    std::vector<double> wordStartsMs; // from the start of audio, in order
};

/// The synthesiser voice for a text: Mandarin when most of its letters are Chinese characters,
/// else English.
std::string VoiceForText(const std::string& utf8Text);

/// Speaks utf8Text with voice (an espeak-ng voice name). Any thread: the synthesiser is one per
/// process and is used by one caller at a time. Throws std::runtime_error when it cannot start
/// or does not know the voice.
RenderedSentence RenderSentence(const std::string& utf8Text, const std::string& voice);

} // namespace echoloop::analysis
