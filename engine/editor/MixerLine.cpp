/*
 * Combines volume and mute into one gain and passes it to the callback at construction and after
 * each setter.
 */
#include "engine/editor/MixerLine.h"

#include <algorithm>

namespace echoloop::engine {

MixerLine::MixerLine(std::function<void(float)> apply) : m_apply(std::move(apply)) {
    Apply();
}

void MixerLine::SetMute(bool mute) {
    m_mute = mute;
    Apply();
}

void MixerLine::SetVolume(int volume) {
    m_volume = std::clamp(volume, 0, kMaxVolume);
    Apply();
}

void MixerLine::Apply() {
    // Muting leaves m_volume alone, so unmuting brings the old gain back; volume 13107 gives 0.2.
    m_apply(m_mute ? 0.0f : float(m_volume) / float(kMaxVolume));
}

} // namespace echoloop::engine
