/*
 * Packs and reads the remember flag in the stored window style word, and checks the typed speed
 * step.
 */
#include "app/core/Preferences.h"

namespace echoloop::app {

namespace {
constexpr uint32_t kLowByte = 0xFF;
constexpr int kMaxDigits = 9; // enough for any value of the range, short of overflowing
} // namespace

bool RemembersWindowStyle(uint32_t word) {
    return (word & kLowByte) != 0;
}

uint32_t WithRememberByte(uint32_t word, bool remember) {
    // Only the low byte changes: 0x01020300 with remember true becomes 0x010203FF.
    return (word & ~kLowByte) | (remember ? kLowByte : 0);
}

std::optional<int> ParseSpeedStep(const QString& text) {
    // Length is counted before the value, so "040" gives 40 but ten digits are refused even if
    // they are zeros.
    if (text.isEmpty() || text.size() > kMaxDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - '0');
    }
    if (value < kMinSpeedStep || value > kMaxSpeedStep) {
        return std::nullopt;
    }
    return value;
}

} // namespace echoloop::app
