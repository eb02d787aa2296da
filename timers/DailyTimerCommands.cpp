// The view's daily timers: the timer dialog, the run switch and the check every 15 s that pauses,
// shows the prompt as the title, rings, and after a sleep timer switches the computer off.
#include <QCoreApplication>
#include <QScopedValueRollback>

#include "engine/ISoundPlayer.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/IPrompts.h"
#include "player/core/PlayState.h"
#include "player/core/StatusPanes.h"
#include "settings/ISettingsStore.h"
#include "timers/CTimerDlg.h"
#include "timers/IPowerOff.h"
#include "timers/core/DailyTimers.h"

namespace timers = echoloop::timers;
namespace PlayState = echoloop::player::PlayState;
namespace StatusPane = echoloop::player::StatusPane;

namespace {
constexpr int kBeepOnHz = 1500;
constexpr int kBeepOffHz = 500;
constexpr int kBeepMs = 100;
constexpr int kMinutesPerHour = 60;
} // namespace

QDateTime CRizeDUZuzerIvazidView::Now() const {
    return m_services.clock ? m_services.clock() : QDateTime::currentDateTime();
}

void CRizeDUZuzerIvazidView::CreateTimerDlg() {
    const int weekday = Now().date().dayOfWeek() % 7; // Qt counts Monday 1 ... Sunday 7
    m_timerDlg = new CTimerDlg(*m_services.settings, weekday, this);
}

bool CRizeDUZuzerIvazidView::TimersRunning() const {
    return !m_timerDlg || m_timerDlg->m_timers.run; // the switch starts on
}

void CRizeDUZuzerIvazidView::OnTimerSettings() {
    if (!m_timerDlg) {
        return;
    }
    m_timerDlg->Run(*m_services.prompts);
    m_labelEditActive = 0;
}

void CRizeDUZuzerIvazidView::OnRunTimers() {
    if (!m_timerDlg) {
        return;
    }
    bool& run = m_timerDlg->m_timers.run;
    run = !run;
    m_services.settings->Write(Keys::TimerRun, run ? 1 : 0);
    m_services.sounds->Beep(run ? kBeepOnHz : kBeepOffHz, kBeepMs);
}

void CRizeDUZuzerIvazidView::CheckDailyTimers() {
    if (!m_timerDlg || !m_timerDlg->m_timers.run || !m_editor || m_checkingTimers) {
        return;
    }
    // A message about the marks before a power-off keeps the title timer running: a check due
    // meanwhile would ring, turn the shared toggle and report again inside it. It waits instead.
    const QScopedValueRollback<bool> checking(m_checkingTimers, true);
    const timers::DailyTimers& t = m_timerDlg->m_timers;
    const QTime time = Now().time();
    const int now = time.hour() * kMinutesPerHour + time.minute();
    for (int i = 0; i < timers::kTimerCount; ++i) {
        if (!timers::IsDue(t.timeOfDay[i], t.timerState[i], now)) {
            continue;
        }
        if (!t.prompt[i].isEmpty() && m_services.frame) {
            m_services.frame->SetTitle(t.prompt[i]);
        }
        // Whatever plays stops for the ring, the slowed copy of a sentence too, and the status
        // says so, as after the learner's own pause.
        PausePlayback();
        if (m_speedPlayState == PlayState::Playing) {
            m_speedPlayer->Pause();
            m_speedPlayState = PlayState::Paused;
        }
        if (m_fileLoaded) {
            SetPane(StatusPane::PlayStatus, QCoreApplication::translate("StatusPane", "暂停"));
        }
        const timers::Firing firing = timers::Fire(t.shutdown[i], m_shutdownToggle);
        // The check waits for the ring: the learner hears all of it before anything else happens.
        m_services.sounds->PlayResource(QString::fromLatin1(firing.sound));
        if (!firing.powerOff) {
            continue;
        }
        if (m_marksDirty && m_markCount > 0) {
            // Marks that failed to save would die with the computer: it stays on, and the
            // learner finds the marks and the message about them.
            if (SaveMarks() == MarksSave::NotSaved) {
                continue;
            }
            m_marksDirty = 0;
        }
        if (m_services.power) {
            m_services.power->PowerOff();
        }
    }
}
