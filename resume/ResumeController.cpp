// Where each recording was left: remembered when the recording is closed (another file opened, the
// playlist moving on, the program ending) and put back when it is opened again.
#include "resume/ResumeController.h"

#include "app/core/Preferences.h"
#include "player/IFrameHost.h"
#include "player/IPlayback.h"
#include "resume/core/ResumeDecision.h"
#include "resume/core/ResumeStore.h"
#include "settings/ISettingsStore.h"

namespace echoloop::resume {

ResumeController::ResumeController(IPlayback& playback, IFrameHost* frame, const ISettingsStore* settings,
                                   QString memoryFile)
    : m_playback(playback), m_frame(frame), m_memoryFile(std::move(memoryFile)) {
    if (settings) {
        m_resumeWhereLeft = settings->Read(Keys::LearnerResume) != 0;
    }
}

void ResumeController::PreferencesChanged(const app::Preferences& values) {
    m_resumeWhereLeft = values.resumeWhereLeft;
}

QString ResumeController::RecordingClosing() {
    // While a file decodes (the window closed meanwhile) instance 1 holds neither file's place.
    if (!m_resumeWhereLeft || !m_playback.FileLoaded() || m_playback.Opening() || !m_openedFile ||
        m_memoryFile.isEmpty()) {
        return {};
    }
    auto memory = LoadResumeMemory(m_memoryFile);
    memory.Remember(*m_openedFile, PlaceToRemember(m_playback.CurrentPlace()));
    const auto outcome = SaveResumeMemory(m_memoryFile, memory);
    return outcome.Written() ? QString() : tr("没能记下这个录音学到了哪里：%1").arg(outcome.reason);
}

void ResumeController::RecordingOpened() {
    m_openedFile = IdentifyFile(m_playback.LoadedRecording());
    if (!m_resumeWhereLeft || !m_openedFile || m_memoryFile.isEmpty()) {
        return;
    }
    const auto remembered = LoadResumeMemory(m_memoryFile).Find(*m_openedFile);
    if (!remembered) {
        return;
    }
    const PlayerPlace now = m_playback.CurrentPlace();
    const ResumePlace place = PlaceToRestore(*remembered, now.sentenceCount, now.length);
    m_playback.ReturnTo(place);
    if (m_frame) {
        // In normal mode the cursor is the place; the sentence number is named only where it rules.
        const bool sentenceRules = place.repeatMode && now.sentenceCount > 0;
        const int speed = m_playback.CurrentPlace().speed;
        QString told =
            sentenceRules ? tr("回到上次停下的地方：第 %1 句").arg(place.sentence) : tr("回到上次停下的地方");
        if (speed != 100) {
            told += tr("，速度 %1%").arg(speed);
        }
        m_frame->ShowStatusMessage(told);
    }
}

} // namespace echoloop::resume
