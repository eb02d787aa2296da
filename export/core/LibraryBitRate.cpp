#include "export/core/LibraryBitRate.h"

#include <algorithm>

namespace echoloop::library {

namespace {

constexpr int kMinKbps = 16;
// Any bit rate beyond this is no MP3 rate anyway; stopping the digits here keeps the sum in range.
constexpr int kKbpsCeiling = 1000000;

// The leading decimal number, as the C library reads one: blanks, a sign, digits; 0 without any.
int LeadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = std::min(kKbpsCeiling, value * 10 + (text[i].unicode() - u'0'));
    }
    return negative ? -value : value;
}

} // namespace

int KbpsFromFormatText(const QString& formatText) {
    const QString upper = formatText.toUpper();
    const qsizetype k = upper.lastIndexOf(u'K');
    QString rest = k < 0 ? QString() : upper.left(k);
    rest = rest.mid(rest.lastIndexOf(u';') + 1);
    const qsizetype dash = rest.indexOf(u'-');
    if (dash > 0) {
        rest = rest.mid(dash + 1);
    }
    return std::max(kMinKbps, LeadingNumber(rest));
}

int FallbackKbps(int kbps) {
    if (kbps > kFallbackBitRates.front()) {
        return kFallbackBitRates.front();
    }
    // The table runs downwards: the last entry still at or above kbps is the smallest such.
    int chosen = kFallbackBitRates.front();
    for (int entry : kFallbackBitRates) {
        if (entry >= kbps) {
            chosen = entry;
        }
    }
    return chosen;
}

engine::Mp3Params LibraryMp3Params(const QString& formatText, int rate, int channels) {
    const int kbps = KbpsFromFormatText(formatText);
    engine::Mp3Params params;
    params.channels = channels;
    if (engine::IsMp3FormatSupported(rate, kbps, channels)) {
        params.rate = rate;
        params.kbps = kbps;
    } else {
        params.rate = 0; // the recording's own rate, written at the nearest MP3 rate
        params.kbps = FallbackKbps(kbps);
    }
    return params;
}

} // namespace echoloop::library
