/*
 * Converts the remembered window style to and from its stored word, one byte per flag. Both
 * directions use the same shifts, so changing one would misread words already stored.
 */
#include "player/core/WindowStyle.h"

namespace echoloop::player {
namespace {

constexpr int kRememberShift = 0;
constexpr int kDictationShift = 8;
constexpr int kSubtitleBarShift = 16;
constexpr int kRepeatModeShift = 24;
constexpr uint32_t kByte = 0xFF;

bool ByteSet(uint32_t word, int shift) {
    return ((word >> shift) & kByte) != 0;
}

uint32_t ByteFor(bool on, int shift) {
    return on ? kByte << shift : 0;
}

} // namespace

WindowStyle WindowStyle::FromStored(uint32_t word) {
    WindowStyle style;
    style.remember = ByteSet(word, kRememberShift);
    // Without the remember byte the other bytes are ignored, even though ToStored writes them:
    // 0x0000FF00 reads back with dictation off.
    if (style.remember) {
        style.dictation = ByteSet(word, kDictationShift);
        style.subtitleBar = ByteSet(word, kSubtitleBarShift);
        style.repeatMode = ByteSet(word, kRepeatModeShift);
    }
    return style;
}

uint32_t WindowStyle::ToStored() const {
    return ByteFor(remember, kRememberShift) | ByteFor(dictation, kDictationShift) |
           ByteFor(subtitleBar, kSubtitleBarShift) | ByteFor(repeatMode, kRepeatModeShift);
}

} // namespace echoloop::player
