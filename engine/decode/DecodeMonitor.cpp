#include "engine/decode/DecodeMonitor.h"

#include <algorithm>

#include "engine/IEditor.h"

namespace echoloop::engine {

void DecodeMonitor::CheckCancel() const {
    if (m_options.cancel && m_options.cancel->load(std::memory_order_relaxed)) {
        throw EngineCancelled();
    }
}

void DecodeMonitor::Report(uint64_t done, uint64_t total) {
    if (total == 0) {
        return;
    }
    // 100 is kept for a finished decode, so a listener can treat it as "done".
    const uint64_t percent = std::min<uint64_t>(done, total) * 100 / total;
    Emit(static_cast<int>(std::min<uint64_t>(percent, 99)));
}

void DecodeMonitor::Complete() {
    Emit(100);
}

void DecodeMonitor::Emit(int percent) {
    // Never backwards: a decode in ranges that gives way to one decoder starts over unseen.
    if (percent > m_lastPercent && m_options.progress) {
        m_lastPercent = percent;
        m_options.progress(percent);
    }
}

} // namespace echoloop::engine
