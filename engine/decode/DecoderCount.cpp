/*
 * Takes the decoder count from the first usable source: the caller's number, the environment, then
 * the machine's cores.
 */
#include "engine/decode/DecoderCount.h"

#include <algorithm>
#include <thread>

#include <QString>
#include <QtGlobal>

namespace echoloop::engine {

namespace {

constexpr int kMostDecoders = 64;

} // namespace

int DecoderCount(int requested) {
    if (requested > 0) {
        return requested;
    }
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariable("ECHOLOOP_DECODE_THREADS").trimmed().toInt(&ok);
    if (ok && fromEnvironment >= 1 && fromEnvironment <= kMostDecoders) {
        return fromEnvironment;
    }
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostDecoders);
}

} // namespace echoloop::engine
