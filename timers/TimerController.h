#pragma once

#include "player/IPlayerEvents.h"
#include "player/ViewServices.h"

class CTimerDlg;
class CommandRegistry;
class IPlayback;
class QWidget;

namespace echoloop::timers {

// The daily timers: their dialog, the run switch, and the check every quarter minute that pauses,
// shows the prompt as the title, rings, and after a sleep timer switches the computer off.
class TimerController : public IPlayerEvents {
public:
    /// window: the dialog's parent.
    TimerController(IPlayback& playback, const ViewServices& services, QWidget* window);
    ~TimerController() override;

    /// The timers' commands, registered next to their handlers.
    void RegisterCommands(CommandRegistry& commands);

    void PlayerReady() override;
    void QuarterMinute() override;

    void OnTimerSettings();
    /// The run switch: inverts it, writes TIMER1/RUN, beeps high for on, low for off.
    void OnRunTimers();
    /// Whether the run switch is on.
    bool TimersRunning() const;
    /// The local time the daily timers go by.
    QDateTime Now() const;

    CTimerDlg* m_timerDlg = nullptr; // a child of the window, built when the player is ready
    bool m_shutdownToggle = true;    // shared by the three timers for the whole run

private:
    void CheckDailyTimers();

    IPlayback& m_playback;
    ViewServices m_services;
    QWidget* m_window;
    bool m_checkingTimers = false; // ringing or reporting: a check due meanwhile waits
};

} // namespace echoloop::timers
