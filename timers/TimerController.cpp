#include "timers/TimerController.h"

#include <QScopedValueRollback>

#include "engine/ISoundPlayer.h"
#include "player/CommandRegistry.h"
#include "player/IFrameHost.h"
#include "player/IPlayback.h"
#include "player/IPrompts.h"
#include "player/core/CommandIds.h"
#include "settings/ISettingsStore.h"
#include "timers/CTimerDlg.h"
#include "timers/IPowerOff.h"
#include "timers/core/DailyTimers.h"

namespace echoloop::timers {

namespace {
constexpr int kBeepOnHz = 1500;
constexpr int kBeepOffHz = 500;
constexpr int kBeepMs = 100;
constexpr int kMinutesPerHour = 60;
} // namespace

TimerController::TimerController(IPlayback& playback, const ViewServices& services, QWidget* window)
    : m_playback(playback), m_services(services), m_window(window) {}

// The dialog is a child of the window and goes with it.
TimerController::~TimerController() = default;

void TimerController::RegisterCommands(CommandRegistry& r) {
    namespace Cmd = player::Cmd;
    r.Add(Cmd::TimerSettings, {[this] { OnTimerSettings(); }});
    r.Add(Cmd::RunTimers, {[this] { OnRunTimers(); }, [this] { return TimersRunning(); }});
}

QDateTime TimerController::Now() const {
    return m_services.clock ? m_services.clock() : QDateTime::currentDateTime();
}

void TimerController::PlayerReady() {
    // The stored timers and today's weekday for the rest-day rule.
    const int weekday = Now().date().dayOfWeek() % 7; // Qt counts Monday 1 ... Sunday 7
    m_timerDlg = new CTimerDlg(*m_services.settings, weekday, m_window);
}

void TimerController::QuarterMinute() {
    CheckDailyTimers();
}

bool TimerController::TimersRunning() const {
    return !m_timerDlg || m_timerDlg->m_timers.run; // the switch starts on
}

void TimerController::OnTimerSettings() {
    if (!m_timerDlg) {
        return;
    }
    m_timerDlg->Run(*m_services.prompts);
    m_playback.ModalDialogClosed();
}

void TimerController::OnRunTimers() {
    if (!m_timerDlg) {
        return;
    }
    bool& run = m_timerDlg->m_timers.run;
    run = !run;
    m_services.settings->Write(Keys::TimerRun, run ? 1 : 0);
    m_services.sounds->Beep(run ? kBeepOnHz : kBeepOffHz, kBeepMs);
}

void TimerController::CheckDailyTimers() {
    if (!m_timerDlg || !m_timerDlg->m_timers.run || m_checkingTimers) {
        return;
    }
    // A message about the marks before a power-off keeps the title timer running: a check due
    // meanwhile would ring, turn the shared toggle and report again inside it. It waits instead.
    const QScopedValueRollback<bool> checking(m_checkingTimers, true);
    const DailyTimers& t = m_timerDlg->m_timers;
    const QTime time = Now().time();
    const int now = time.hour() * kMinutesPerHour + time.minute();
    for (int i = 0; i < kTimerCount; ++i) {
        if (!IsDue(t.timeOfDay[i], t.timerState[i], now)) {
            continue;
        }
        if (!t.prompt[i].isEmpty() && m_services.frame) {
            m_services.frame->SetTitle(t.prompt[i]);
        }
        m_playback.PauseForInterruption();
        const Firing firing = Fire(t.shutdown[i], m_shutdownToggle);
        // The check waits for the ring: the learner hears all of it before anything else happens.
        m_services.sounds->PlayResource(QString::fromLatin1(firing.sound));
        if (!firing.powerOff) {
            continue;
        }
        // Marks that failed to save would die with the computer: it stays on, and the learner
        // finds the marks and the message about them.
        if (m_playback.MarksUnsaved() && !m_playback.SaveMarksUnasked()) {
            continue;
        }
        if (m_services.power) {
            m_services.power->PowerOff();
        }
    }
}

} // namespace echoloop::timers
