#pragma once

#include <cstdint>

#include "engine/decode/MediaDecoder.h"

namespace echoloop::engine {

// Reports decoding progress and honours a cancel request between packets. Lives on the decoding
// thread.
class DecodeMonitor {
public:
    explicit DecodeMonitor(const DecodeOptions& options) : m_options(options) {}

    /// Throws EngineCancelled when the cancel flag is set. Any thread.
    void CheckCancel() const;
    /// The flag itself, for threads of the decode that check it on their own; may be null.
    const std::atomic<bool>* CancelFlag() const { return m_options.cancel; }
    /// Reports done out of total (bytes, sectors, ...) as a percent, once per rise of percent.
    void Report(uint64_t done, uint64_t total);
    /// Reports 100 once the decode has succeeded.
    void Complete();

private:
    void Emit(int percent);

    const DecodeOptions& m_options;
    int m_lastPercent = -1;
};

} // namespace echoloop::engine
