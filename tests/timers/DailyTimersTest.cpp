// The daily timers' decisions: the window of a due timer, the rest-day rule at start, the shared
// shutdown toggle and what the dialog's OK stores.
#include "timers/core/DailyTimers.h"

#include <climits>

#include <gtest/gtest.h>

using namespace echoloop::timers;

namespace {
constexpr int kOn = kTimerOnValue;
constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kSaturday = 6;

std::array<StoredTimer, kTimerCount> ThreeOn(int time) {
    return {StoredTimer{time, kOn, "a"}, StoredTimer{time, kOn + 1, "b"}, StoredTimer{time, kOn, ""}};
}
} // namespace

TEST(DailyTimers, ATimerFiresThroughItsSixteenMinuteWindow) {
    struct Case {
        int time, state, now;
        bool due;
    };
    const Case cases[] = {
        {600, kOn, 599, false},      // 09:59
        {600, kOn, 600, true},       // 10:00:00 .. 10:00:59
        {600, kOn, 615, true},       // 10:15:00 .. 10:15:59, the last minute
        {600, kOn, 616, false},      // 10:16
        {600, kOn + 1, 607, true},   // a shutdown timer too
        {600, 1, 607, false},        // off, shutdown box set
        {600, 0, 600, false},        // off
        {1430, kOn, 1439, true},     // 23:50 rings until 23:59 ...
        {1430, kOn, 0, false},       // ... and not past midnight
        {0, kOn, 0, true},           // midnight
        {INT_MAX, kOn, 1439, false}, // a time near the limit opens no window by wrapping
        {INT_MAX - 10, kOn, 1439, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDue(c.time, c.state, c.now), c.due) << c.time << " " << c.state << " at " << c.now;
    }
}

TEST(DailyTimers, RestDaysComeFromTheMaskSundayInTheHighBit) {
    const auto weekend = RestDaysFromMask(kRestDaysDefault);
    EXPECT_EQ(weekend, (std::array<bool, 7>{true, false, false, false, false, false, true}));
    for (int mask : {0, 1, 64, 65, 0x7F, 0x2A}) {
        EXPECT_EQ(MaskFromRestDays(RestDaysFromMask(mask)), mask) << mask;
    }
    // Bits above the seven days name no day and are not kept.
    EXPECT_EQ(MaskFromRestDays(RestDaysFromMask(0x100 | 65)), 65);
}

TEST(DailyTimers, ARestDayAtStartSwitchesEveryTimerOffForTheRun) {
    struct Case {
        int weekday;
        int mask;
        bool rest;
    };
    for (const Case& c : {Case{kSunday, 65, true}, Case{kSaturday, 65, true}, Case{kMonday, 65, false},
                          Case{kMonday, 32, true}, Case{kSunday, 0, false}}) {
        const DailyTimers t = DailyTimers::FromStored(ThreeOn(600), c.mask, c.weekday);
        EXPECT_EQ(t.restToday, c.rest) << c.weekday << " " << c.mask;
        EXPECT_TRUE(t.run);
        // Only the shutdown bit survives a rest day; the boxes and prompts stay.
        EXPECT_EQ(t.timerState,
                  c.rest ? (std::array<int, 3>{0, 1, 0}) : (std::array<int, 3>{kOn, kOn + 1, kOn}));
        EXPECT_EQ(t.shutdown, (std::array<bool, 3>{false, true, false}));
        EXPECT_EQ(t.prompt[0], "a");
        for (int now = 590; now < 630; ++now) {
            for (int i = 0; i < kTimerCount; ++i) {
                if (c.rest) {
                    EXPECT_FALSE(IsDue(t.timeOfDay[i], t.timerState[i], now));
                }
            }
        }
    }
}

TEST(DailyTimers, AStoredTimeThatNamesNoMinuteLeavesItsTimerOff) {
    for (int time : {-1, -15, 1440, 100000, INT_MIN, INT_MAX}) {
        const DailyTimers t = DailyTimers::FromStored(
            {StoredTimer{time, kOn + 1, "x"}, StoredTimer{1439, kOn, ""}, StoredTimer{0, kOn, ""}}, 0,
            kMonday);
        EXPECT_FALSE(t.IsOn(0)) << time;
        EXPECT_TRUE(t.shutdown[0]) << time;
        EXPECT_EQ(t.timeOfDay[0],
                  time); // kept as read: the dialog's OK does not write it unless a time is picked
        EXPECT_TRUE(t.IsOn(1));
        EXPECT_TRUE(t.IsOn(2));
        for (int now : {0, 1, 14, 15, 1439}) {
            EXPECT_FALSE(IsDue(t.timeOfDay[0], t.timerState[0], now)) << time << " at " << now;
        }
    }
}

TEST(DailyTimers, TheSharedToggleRingsFirstAndPowersOffAtTheSecondFiring) {
    bool toggle = true; // as the program starts
    struct Step {
        bool shutdownBox;
        const char* sound;
        bool powerOff;
    };
    const Step steps[] = {
        {true, "WAVE_RINGOUT", false}, // first firing of a shutdown timer only rings
        {true, "WAVE_RINGOUT", true},  // the second, 15 s later, powers off
        {true, "WAVE_RINGOUT", false}, // refused: the third rings again ...
        {true, "WAVE_RINGOUT", true},  // ... and the fourth tries again
        {false, "WAVE_RINGIN", false}, // an alarm moves the shared toggle too ...
        {true, "WAVE_RINGOUT", true},  // ... so this shutdown timer powers off at its first firing
    };
    for (size_t n = 0; n < std::size(steps); ++n) {
        const Firing f = Fire(steps[n].shutdownBox, toggle);
        EXPECT_STREQ(f.sound, steps[n].sound) << "firing " << n;
        EXPECT_EQ(f.powerOff, steps[n].powerOff) << "firing " << n;
    }
}

TEST(DailyTimers, TheDialogsOkStoresTimeOnlyWhenPickedAndNothingButRestDaysOnARestDay) {
    DailyTimers work = DailyTimers::FromStored(ThreeOn(600), 0, kMonday);
    TimerWrite w = ApplyDialog(work, 0, 450, true, "起床");
    EXPECT_EQ(w.time, 450);
    EXPECT_EQ(w.shut, kOn + 1);
    EXPECT_EQ(w.prompt, QString("起床"));
    EXPECT_EQ(work.timerState[0], kOn + 1);
    EXPECT_EQ(work.timeOfDay[0], 450);

    // A cleared picker keeps the stored TIME and stores SHUT 0 or 1.
    w = ApplyDialog(work, 1, std::nullopt, true, "");
    EXPECT_FALSE(w.time.has_value());
    EXPECT_EQ(w.shut, 1);
    EXPECT_EQ(work.timeOfDay[1], 600);
    EXPECT_FALSE(work.IsOn(1));
    w = ApplyDialog(work, 2, std::nullopt, false, "");
    EXPECT_EQ(w.shut, 0);

    // On a rest day the choices act for this run but nothing of the timers is stored.
    DailyTimers rest = DailyTimers::FromStored(ThreeOn(600), 65, kSunday);
    w = ApplyDialog(rest, 0, 480, false, "早");
    EXPECT_FALSE(w.time || w.shut || w.prompt);
    EXPECT_TRUE(rest.IsOn(0));
    EXPECT_EQ(rest.timeOfDay[0], 480);
    EXPECT_TRUE(IsDue(rest.timeOfDay[0], rest.timerState[0], 480));
}
