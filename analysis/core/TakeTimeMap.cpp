/*
 * Turns a sentence time into a take time by counting frames from the start of the sentence's
 * speech, mapping them by warp or pace, and adding the take's own start.
 */
#include "analysis/core/TakeTimeMap.h"

#include <algorithm>
#include <utility>

#include "analysis/core/AnalysisFrames.h"

namespace echoloop::analysis {

TakeTimeMap::TakeTimeMap(WarpMap warp, const SpeechSpan& sentenceSpeech, const SpeechSpan& takeSpeech)
    : m_warp(std::move(warp)), m_sentenceBegin(double(sentenceSpeech.begin)),
      m_takeBegin(double(takeSpeech.begin)),
      m_pace(sentenceSpeech.Frames() > 0 ? double(takeSpeech.Frames()) / double(sentenceSpeech.Frames())
                                         : 1.0) {}

double TakeTimeMap::TakeMs(double sentenceMs) const {
    const double frame = FrameAtMs(sentenceMs) - m_sentenceBegin;
    const double last = double(m_warp.FramesA()) - 1.0;
    double takeFrame = 0.0;
    if (m_warp.Empty()) {
        // Without a warp the pace alone scales the whole line: at pace 1.5, frame 20 lands on take
        // frame 30.
        takeFrame = frame * m_pace;
    } else if (frame < 0.0) {
        // Starting from the warp's own end value keeps the join continuous: at pace 2, frame -10
        // lands 20 take frames before ToB(0).
        takeFrame = m_warp.ToB(0.0) + frame * m_pace;
    } else if (frame > last) {
        takeFrame = m_warp.ToB(last) + (frame - last) * m_pace;
    } else {
        takeFrame = m_warp.ToB(frame);
    }
    return std::max(0.0, FrameCentreMs(takeFrame + m_takeBegin));
}

} // namespace echoloop::analysis
