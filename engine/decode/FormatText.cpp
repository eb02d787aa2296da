/*
 * Joins codec, rate and channel word, then appends a bit-rate part chosen from the two limits.
 */
#include "engine/decode/FormatText.h"

namespace echoloop::engine {

QString FormatText(const QString& codec, int rate, int channels, int minKbps, int maxKbps) {
    QString text =
        QStringLiteral("%1; %2 Hz; %3").arg(codec).arg(rate).arg(channels == 1 ? "mono" : "stereo");
    if (maxKbps <= 0) {
        return text;
    }
    // Limits 0 and 128 give "128 kbps", not a range.
    if (minKbps > 0 && minKbps != maxKbps) {
        return text + QStringLiteral("; VBR %1-%2 kbps").arg(minKbps).arg(maxKbps);
    }
    return text + QStringLiteral("; %1 kbps").arg(maxKbps);
}

} // namespace echoloop::engine
