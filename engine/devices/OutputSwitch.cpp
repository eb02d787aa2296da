#include "engine/devices/OutputSwitch.h"

#include <thread>

namespace echoloop::engine {

void OutputSwitch::Set(IOutputSource* source) {
    // Sequentially consistent on both sides: either the callback saw the old sound and is still
    // flagged as rendering it, or it will see the new one.
    m_current.store(nullptr);
    while (m_rendering.load()) {
        std::this_thread::yield();
    }
    m_startFrame.store(kNotStarted);
    m_current.store(source);
}

uint32_t OutputSwitch::Render(int16_t* out, uint32_t frames) {
    m_rendering.store(true);
    IOutputSource* source = m_current.load();
    uint32_t written = 0;
    if (source) {
        if (m_startFrame.load(std::memory_order_relaxed) == kNotStarted) {
            m_startFrame.store(m_rendered, std::memory_order_release);
        }
        written = source->Render(out, frames);
    }
    m_rendering.store(false);
    m_rendered += frames;
    return written;
}

} // namespace echoloop::engine
