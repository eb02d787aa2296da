// Keeping the last take as an audio file of the learner's choice.
#include <QFileInfo>

#include "engine/ISoundPlayer.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IPrompts.h"
#include "recording/core/TakeFileName.h"

void CRizeDUZuzerIvazidView::OnSaveTake() {
    QString path;
    for (;;) {
        const auto choice =
            m_services.prompts->SaveFile(QString::fromUtf16(echoloop::recording::kTakeSaveFilter));
        if (!choice) {
            return;
        }
        path = echoloop::recording::FixTakeExtension(choice->path, choice->filterIndex);
        // The dialog asked about the name as typed; the extension may have made it another file,
        // which is never replaced unasked. No goes back to the dialog, as the dialog's own does.
        if (path == choice->path || !QFileInfo::exists(path) ||
            m_services.prompts->AskYesNo(tr("%1 已存在。\n要替换它吗？").arg(QFileInfo(path).fileName()))) {
            break;
        }
    }
    repaint();
    StopRecorder();
    m_recorder->SaveAs(path, 0, 0);
    if (m_services.sounds) {
        m_services.sounds->Beep(1200, 100);
    }
}
