/*
 * Holds the timer rules apart from dialog, clock and store: stored numbers become working state, a
 * minute is tested against a timer, a firing picks its ring, and dialog values become state plus
 * the values to store. Each function works on its arguments alone; the toggle that firings share
 * belongs to the caller.
 */
#include "timers/core/DailyTimers.h"

#include <cstdint>

namespace echoloop::timers {

namespace {
constexpr int kDaysPerWeek = 7;
constexpr int kSundayBit = 6;
} // namespace

std::array<bool, 7> RestDaysFromMask(int mask) {
    std::array<bool, 7> days{};
    for (int d = 0; d < kDaysPerWeek; ++d) {
        // For 65 = 64 + 1, day 0 shifts by 6 and day 6 by 0, and both give 1: Sunday and Saturday.
        days[d] = (mask >> (kSundayBit - d) & 1) != 0;
    }
    return days;
}

int MaskFromRestDays(const std::array<bool, 7>& restDay) {
    int mask = 0;
    for (int d = 0; d < kDaysPerWeek; ++d) {
        if (restDay[d]) {
            mask |= 1 << (kSundayBit - d);
        }
    }
    return mask;
}

DailyTimers DailyTimers::FromStored(const std::array<StoredTimer, kTimerCount>& stored, int restDaysMask,
                                    int weekday) {
    DailyTimers timers;
    for (int i = 0; i < kTimerCount; ++i) {
        timers.timerState[i] = stored[i].shut;
        timers.shutdown[i] = (stored[i].shut & kShutdownBit) != 0;
        timers.prompt[i] = stored[i].prompt;
        timers.timeOfDay[i] = stored[i].time;
        if (!IsTimeOfDay(stored[i].time)) {
            // Drops the on value but keeps the shutdown choice: 257 becomes 1.
            timers.timerState[i] &= kShutdownBit;
        }
    }
    timers.run = true;
    timers.restDay = RestDaysFromMask(restDaysMask);
    timers.restToday = weekday >= 0 && weekday < kDaysPerWeek && timers.restDay[weekday];
    if (timers.restToday) {
        for (int& state : timers.timerState) {
            state &= kShutdownBit;
        }
    }
    return timers;
}

bool IsDue(int timeOfDay, int timerState, int now) {
    // Compared in 64 bits: a stored time near the integer's limit must not wrap into a window.
    return timerState >= kTimerOnValue && timeOfDay <= now &&
           int64_t(now) <= int64_t(timeOfDay) + kWindowMinutes;
}

Firing Fire(bool shutdownBox, bool& shutdownToggle) {
    // Inverted for a timer without shutdown too. From the starting true, the first firing leaves
    // false and powers nothing off; the second leaves true and powers off if its own box is set.
    shutdownToggle = !shutdownToggle;
    return Firing{shutdownBox ? "WAVE_RINGOUT" : "WAVE_RINGIN", shutdownToggle && shutdownBox};
}

TimerWrite ApplyDialog(DailyTimers& timers, int i, std::optional<int> picked, bool shutdownBox,
                       const QString& prompt) {
    TimerWrite write;
    timers.shutdown[i] = shutdownBox;
    timers.prompt[i] = prompt;
    timers.timerState[i] = shutdownBox ? kShutdownBit : 0;
    if (picked) {
        timers.timerState[i] += kTimerOnValue;
        timers.timeOfDay[i] = *picked;
        if (!timers.restToday) {
            write.time = *picked;
        }
    }
    if (!timers.restToday) {
        write.prompt = prompt;
        write.shut = timers.timerState[i];
    }
    return write;
}

} // namespace echoloop::timers
