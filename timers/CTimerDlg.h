#pragma once

#include <array>

#include <QDialog>

#include "timers/core/DailyTimers.h"

class ISettingsStore;
class IPrompts;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QTimeEdit;

// The three daily timers, their rest days and the run switch, and the dialog that sets them
// ("定时器"). The view keeps one for its whole life: the check reads m_timers every 15 s, the
// dialog edits it.
class CTimerDlg : public QDialog {
    Q_OBJECT

public:
    /// Reads TIMER1..3 and RESTDAYS; weekday is today's (Sunday = 0) for the rest-day rule.
    CTimerDlg(ISettingsStore& settings, int weekday, QWidget* parent = nullptr);

    /// Shows the dialog through prompts with the current values; on OK takes them and stores
    /// what the day allows. Returns true on OK. GUI thread.
    bool Run(IPrompts& prompts);

    // The controls, by timer (tests fill them in as the learner would).
    QCheckBox* TimeOn(int i) const { return m_timeOn[i]; }
    QTimeEdit* TimeEdit(int i) const { return m_time[i]; }
    QLineEdit* PromptEdit(int i) const { return m_promptEdit[i]; }
    QCheckBox* ShutdownBox(int i) const { return m_shutdownBox[i]; }
    QCheckBox* RunBox() const { return m_runBox; }
    QListWidget* RestDayList() const { return m_restDayList; }

    echoloop::timers::DailyTimers m_timers;

private:
    void ShowValues();
    void TakeValues();

    ISettingsStore& m_settings;
    std::array<QCheckBox*, echoloop::timers::kTimerCount> m_timeOn{};
    std::array<QTimeEdit*, echoloop::timers::kTimerCount> m_time{};
    std::array<QLineEdit*, echoloop::timers::kTimerCount> m_promptEdit{};
    std::array<QCheckBox*, echoloop::timers::kTimerCount> m_shutdownBox{};
    QCheckBox* m_runBox;
    QListWidget* m_restDayList;
};
