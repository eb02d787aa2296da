/*
 * Turns a sample rate or channel count outside the accepted ranges into an EngineError whose
 * translated text gives the file, the value found and the limits.
 */
#include "engine/decode/PlausibleFormat.h"

#include "engine/EngineError.h"

namespace echoloop::engine {

// The rate is tested first, so a header wrong in both is reported for its rate alone. The limits
// themselves pass: 1000 Hz is accepted, 999 Hz is not.
void CheckPlausibleFormat(const QString& path, int rate, int channels) {
    const QString quoted = QStringLiteral("\"%1\"").arg(path);
    if (rate < kMinPlausibleRate || rate > kMaxPlausibleRate) {
        throw EngineError(
            EngineError::tr("The file %1 claims a sample rate of %2 Hz; only %3 to %4 Hz can be "
                            "played. The file is damaged.")
                .arg(quoted)
                .arg(rate)
                .arg(kMinPlausibleRate)
                .arg(kMaxPlausibleRate));
    }
    if (channels < 1 || channels > kMaxPlausibleChannels) {
        throw EngineError(
            EngineError::tr(
                "The file %1 claims %2 channels; only 1 to %3 can be played. The file is damaged.")
                .arg(quoted)
                .arg(channels)
                .arg(kMaxPlausibleChannels));
    }
}

} // namespace echoloop::engine
