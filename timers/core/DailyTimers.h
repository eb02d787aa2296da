#pragma once

#include <array>
#include <optional>

#include <QString>

namespace echoloop::timers {

inline constexpr int kTimerCount = 3;
inline constexpr int kMinutesPerDay = 1440;
/// A due timer fires at every check while the minute lies in [time, time + kWindowMinutes].
inline constexpr int kWindowMinutes = 15;
/// SHUT: bit 0 asks for a shutdown; this much is added while the timer is on.
inline constexpr int kTimerOnValue = 256;
inline constexpr int kShutdownBit = 1;
inline constexpr int kRestDaysDefault = 65; // Saturday and Sunday
inline constexpr int kPromptMaxLength = 16;

/// One timer as the settings store holds it (section TIMERn).
struct StoredTimer {
    int time = 60;  // TIME, minutes after midnight
    int shut = 0;   // SHUT
    QString prompt; // PROMPT
};

/// The three daily timers with the rest days and the run switch, as the program works with them.
struct DailyTimers {
    std::array<int, kTimerCount> timeOfDay{60, 60, 60};
    std::array<int, kTimerCount> timerState{}; // SHUT as used now: >= 256 means on
    std::array<QString, kTimerCount> prompt;
    std::array<bool, kTimerCount> shutdown{};
    bool run = true;
    std::array<bool, 7> restDay{}; // 0 = Sunday ... 6 = Saturday
    bool restToday = false;

    /// Builds the timers from the store's values at start-up; weekday is today's, Sunday = 0.
    /// The run switch always starts on. On a rest day every timer is off for this run. A TIME
    /// that names no minute of a day (outside 0..1439) leaves its timer off: it could never be
    /// shown in the dialog, and its window would be a wrong one or none. Any thread.
    static DailyTimers FromStored(const std::array<StoredTimer, kTimerCount>& stored, int restDaysMask,
                                  int weekday);

    /// Whether timer i is on now.
    bool IsOn(int i) const { return timerState[i] >= kTimerOnValue; }
};

/// Rest days from the stored mask: bit 6 (64) Sunday ... bit 0 (1) Saturday. Any thread.
std::array<bool, 7> RestDaysFromMask(int mask);
/// The stored mask of rest days. Any thread.
int MaskFromRestDays(const std::array<bool, 7>& restDay);

/// Whether timeOfDay names a minute of a day (0..1439).
constexpr bool IsTimeOfDay(int minutes) {
    return minutes >= 0 && minutes < kMinutesPerDay;
}

/// Whether a timer at timeOfDay in state timerState fires at minute now (0..1439). The window
/// does not wrap past midnight. Any thread.
bool IsDue(int timeOfDay, int timerState, int now);

/// What one firing does after the title and the pause.
struct Firing {
    const char* sound; // the ring resource to play, to its end
    bool powerOff;     // save marks, then switch the computer off
};

/// One firing of a timer with the shutdown box set or not. shutdownToggle is the flag the three
/// timers share for the life of the program (it starts set): every firing inverts it, and a
/// shutdown timer powers off only when the firing leaves it set. Any thread.
Firing Fire(bool shutdownBox, bool& shutdownToggle);

/// What the timer dialog's OK stores for one timer: TIME only when a time was picked, PROMPT and
/// SHUT always; nothing at all on a rest day (the choices then act for this run only).
struct TimerWrite {
    std::optional<int> time;
    std::optional<int> shut;
    std::optional<QString> prompt;
};

/// Applies the dialog's values for timer i to timers and says what to store. picked: the picker
/// holds a time (minutes, 0..1439); empty when its check box is cleared. Any thread.
TimerWrite ApplyDialog(DailyTimers& timers, int i, std::optional<int> picked, bool shutdownBox,
                       const QString& prompt);

} // namespace echoloop::timers
