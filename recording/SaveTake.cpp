// Keeping the last take as an audio file of the learner's choice.
#include "engine/ISoundPlayer.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IPrompts.h"
#include "recording/core/TakeFileName.h"

void CRizeDUZuzerIvazidView::OnSaveTake() {
    const auto choice =
        m_services.prompts->SaveFile(QString::fromUtf16(echoloop::recording::kTakeSaveFilter));
    if (!choice) {
        return;
    }
    repaint();
    const QString path = echoloop::recording::FixTakeExtension(choice->path, choice->filterIndex);
    StopRecorder();
    m_recorder->SaveAs(path, 0, 0);
    if (m_services.sounds) {
        m_services.sounds->Beep(1200, 100);
    }
}
