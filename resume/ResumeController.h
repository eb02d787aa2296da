#pragma once

#include <optional>

#include <QCoreApplication>
#include <QString>

#include "player/IPlayerEvents.h"
#include "resume/core/FileIdentity.h"

class IFrameHost;
class IPlayback;
class ISettingsStore;

namespace echoloop::resume {

// Where each recording was left: remembered when the recording is closed (another file opened, the
// playlist moving on, the program ending) and put back when it is opened again.
class ResumeController : public IPlayerEvents {
    Q_DECLARE_TR_FUNCTIONS(CRizeDUZuzerIvazidView)

public:
    /// memoryFile: where the places are kept; empty: nothing is remembered.
    ResumeController(IPlayback& playback, IFrameHost* frame, const ISettingsStore* settings,
                     QString memoryFile);

    QString RecordingClosing() override;
    void RecordingOpened() override;
    void PreferencesChanged(const app::Preferences& values) override;

    bool m_resumeWhereLeft = true;            // the preference
    std::optional<FileIdentity> m_openedFile; // the open recording as it was opened

private:
    IPlayback& m_playback;
    IFrameHost* m_frame;
    QString m_memoryFile;
};

} // namespace echoloop::resume
