/*
 * Passes the frame's calls on to the view, most directly and a few by reading or setting the
 * view's fields and its playlist. The bridge keeps no state of its own, so each answer reflects
 * the view at the moment of the call.
 */
#include "app/ViewBridge.h"

#include "player/CRizeDUZuzerIvazidView.h"

namespace echoloop::app {

bool ViewBridge::OnCommand(int id) {
    return m_view.OnCommand(id);
}
bool ViewBridge::OnUpdateCommand(int id, CommandUi& ui) {
    return m_view.OnUpdateCommand(id, ui);
}
QWidget* ViewBridge::Widget() {
    return &m_view;
}
void ViewBridge::OnInitialUpdate() {
    m_view.OnInitialUpdate();
}
void ViewBridge::OnDestroy() {
    m_view.OnDestroy();
}
bool ViewBridge::CancelOpening() {
    return m_view.CancelOpening();
}
void ViewBridge::OpenRecentFile(const QString& path) {
    m_view.OpenRecentFile(path);
}
void ViewBridge::LayoutChildren() {
    m_view.LayoutChildren();
}
bool ViewBridge::PlaylistActive() const {
    return m_view.Playlist().Active();
}
void ViewBridge::SetPlaylistActive(bool active) {
    m_view.Playlist().SetActive(active);
}
bool ViewBridge::DictationMode() const {
    return m_view.m_dictationMode != 0;
}

// Does nothing when dictation is already off. The subtitle bar and repeat mode flags are handed
// over as they stand.
void ViewBridge::CloseDictation() {
    if (m_view.m_dictationMode) {
        m_view.ToggleDictation(false, m_view.m_subtitleBar != 0, m_view.m_repeatMode != 0);
    }
}

void ViewBridge::ApplyPreferences(const Preferences& values) {
    m_view.Playlist().SetAutoAdvance(values.autoJump);
    m_view.m_recordPrompt = values.recordPrompt;
    m_view.m_autoAdapt = values.autoAdapt;
    m_view.m_unicodeText = values.unicodeText;
    m_view.m_globalSpeed = values.globalSpeed;
    m_view.m_speedStep = values.speedStep;
    m_view.m_rememberWindowStyle = values.rememberWindowStyle;
    m_view.m_closeSubtitleWithDictation = values.closeSubtitleWithDictation;
    m_view.m_transcriptImport = values.transcriptImport;
    m_view.m_dictationCheck = values.dictationCheck;
    // Switching the check off must also end one that may be running; setting the flag alone would
    // not call for that.
    if (!values.dictationCheck) {
        m_view.EndDictationCheck();
    }
    m_view.m_showPlace = values.showPlace;
    // Comes last, so the view's fields already hold the new values when the whole set is handed
    // over.
    m_view.TellPreferences(values);
    // Opening the favourites at start is read at the next start.
}

void ViewBridge::ClearLabelEdit() {
    m_view.m_labelEditActive = 0;
}

} // namespace echoloop::app
