#include "analysis/core/SpeechRendering.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include <espeak-ng/speak_lib.h>

namespace echoloop::analysis {
namespace {

// Samples quieter than this (of full scale) before the first and after the last word are the
// synthesiser's own lead and tail, not speech.
constexpr float kSpeechAmplitude = 0.005f;

std::mutex& SynthesiserLock() {
    static std::mutex lock;
    return lock;
}

// What one synthesis call collects through the callback.
struct Collected {
    std::vector<float> samples;
    std::vector<double> wordStartsMs;
};

// The collection under way; set only while SynthesiserLock() is held.
Collected* g_collecting = nullptr;

int Collect(short* wav, int count, espeak_EVENT* events) {
    Collected* collected = g_collecting;
    if (!collected) {
        return 0;
    }
    for (espeak_EVENT* event = events; event && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type == espeakEVENT_WORD) {
            collected->wordStartsMs.push_back(double(event->audio_position));
        }
    }
    for (int i = 0; wav && i < count; ++i) {
        collected->samples.push_back(float(wav[i]) / 32768.0f);
    }
    return 0; // go on
}

// Starts the synthesiser once; its rate in Hz.
int SynthesiserRate() {
    static const int rate = [] {
        const int started =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (started > 0) {
            espeak_SetSynthCallback(Collect);
        }
        return started;
    }();
    if (rate <= 0) {
        throw std::runtime_error(
            "the speech synthesiser (espeak-ng) cannot start: are its voices installed?");
    }
    return rate;
}

// Decodes one UTF-8 code point at text[at], moving at past it; 0 for a broken sequence.
char32_t NextCodePoint(const std::string& text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0) {
        return 0;
    }
    char32_t code = more == 0 ? lead : lead & (0x3F >> more);
    for (; more > 0 && at < text.size(); --more) {
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

bool IsChineseCharacter(char32_t code) {
    return (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF) ||
           (code >= 0x20000 && code <= 0x2A6DF) || (code >= 0xF900 && code <= 0xFAFF);
}

bool IsLatinLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') ||
           (code >= 0xC0 && code <= 0x24F);
}

} // namespace

std::string VoiceForText(const std::string& utf8Text) {
    size_t chinese = 0;
    size_t latin = 0;
    for (size_t at = 0; at < utf8Text.size();) {
        const char32_t code = NextCodePoint(utf8Text, at);
        chinese += IsChineseCharacter(code) ? 1 : 0;
        latin += IsLatinLetter(code) ? 1 : 0;
    }
    // A Chinese character is a syllable, a Latin letter a part of one: letters count a third.
    return chinese * 3 > latin ? "cmn" : "en";
}

RenderedSentence RenderSentence(const std::string& utf8Text, const std::string& voice) {
    const std::lock_guard<std::mutex> hold(SynthesiserLock());
    const int rate = SynthesiserRate();
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
        throw std::runtime_error("the speech synthesiser has no voice \"" + voice + "\"");
    }
    Collected collected;
    g_collecting = &collected;
    const espeak_ERROR spoken = espeak_Synth(utf8Text.c_str(), utf8Text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    g_collecting = nullptr;
    if (spoken != EE_OK) {
        throw std::runtime_error("the speech synthesiser failed on a sentence");
    }
    const std::vector<float>& samples = collected.samples;
    const auto loud = [](float value) { return std::fabs(value) > kSpeechAmplitude; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    RenderedSentence rendered;
    rendered.audio.rate = rate;
    if (first >= last) {
        return rendered; // nothing said (punctuation alone)
    }
    rendered.audio.samples.assign(first, last);
    const double leadMs = double(first - samples.begin()) * 1000.0 / rate;
    const double lengthMs = rendered.audio.DurationMs();
    for (const double startMs : collected.wordStartsMs) {
        rendered.wordStartsMs.push_back(std::clamp(startMs - leadMs, 0.0, lengthMs));
    }
    return rendered;
}

} // namespace echoloop::analysis
