// Where each recording was left: remembered when the recording is closed (another file opened, the
// playlist moving on, the program ending) and put back when it is opened again.
#include <algorithm>

#include "engine/ISelection.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/core/StatusPanes.h"
#include "resume/core/ResumeDecision.h"
#include "resume/core/ResumeStore.h"

using echoloop::resume::LoadResumeMemory;
using echoloop::resume::PlaceToRemember;
using echoloop::resume::PlaceToRestore;
using echoloop::resume::PlayerPlace;
using echoloop::resume::ResumePlace;
namespace StatusPane = echoloop::player::StatusPane;

QString CRizeDUZuzerIvazidView::RememberPlace() {
    const QString& file = m_services.resumeFile;
    // While a file decodes (the window closed meanwhile) instance 1 holds neither file's place.
    if (!m_resumeWhereLeft || !m_fileLoaded || m_opening || !m_openedFile || file.isEmpty()) {
        return {};
    }
    PlayerPlace now;
    now.sentence = m_sentence;
    now.sentenceCount = std::max(0, m_markCount - 1);
    now.speed = m_speed;
    now.repeatMode = m_repeatMode != 0;
    now.cursor = m_selection->GetPosition();
    now.length = m_selection->GetLength();

    auto memory = LoadResumeMemory(file);
    memory.Remember(*m_openedFile, PlaceToRemember(now));
    const auto outcome = echoloop::resume::SaveResumeMemory(file, memory);
    return outcome.Written() ? QString() : tr("没能记下这个录音学到了哪里：%1").arg(outcome.reason);
}

void CRizeDUZuzerIvazidView::RestorePlace() {
    m_openedFile = echoloop::resume::IdentifyFile(m_loadedMediaPath);
    const QString& file = m_services.resumeFile;
    if (!m_resumeWhereLeft || !m_openedFile || file.isEmpty()) {
        return;
    }
    const auto remembered = LoadResumeMemory(file).Find(*m_openedFile);
    if (!remembered) {
        return;
    }
    const int sentences = std::max(0, m_markCount - 1);
    const ResumePlace place = PlaceToRestore(*remembered, sentences, m_selection->GetLength());

    m_repeatMode = place.repeatMode ? 1 : 0;
    m_sentence = place.sentence;
    m_repeatCount = 0;
    m_speed = 100;
    m_clipCopied = 0;
    m_tempoApplied = 0;
    m_selection->SetSelectionMode(m_repeatMode != 0);
    if (!m_repeatMode) {
        m_selection->SetPosition(place.cursor);
    } else if (sentences > 0 && m_sentence - 1 < m_regionIds.size()) {
        // Selecting the sentence puts the cursor at its start, so a later look-up from the cursor
        // finds this sentence again.
        m_selection->SelectRegion(m_regionIds[m_sentence - 1]);
        m_speed = place.speed;
        if (m_speed != 100) {
            StretchSentenceCopy(); // ready to play at this speed, as it was
        }
    } else {
        m_selection->SetSelStart(0);
        m_selection->SetSelEnd(m_selection->GetLength());
        m_selection->SetPosition(0);
    }
    // The bar shows where the learner is back at, not the marks file's header, and the play
    // status pane the speed that the next play takes, as it shows it during a play.
    ShowSentenceInBar();
    SetPane(StatusPane::PlayStatus, m_speed != 100 ? QString::number(m_speed) + "%" : QString());
    if (m_services.frame) {
        // In normal mode the cursor is the place; the sentence number is named only where it rules.
        QString told = m_repeatMode && sentences > 0 ? tr("回到上次停下的地方：第 %1 句").arg(m_sentence)
                                                     : tr("回到上次停下的地方");
        if (m_speed != 100) {
            told += tr("，速度 %1%").arg(m_speed);
        }
        m_services.frame->ShowStatusMessage(told);
    }
}
