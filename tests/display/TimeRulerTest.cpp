/*
 * Pins two pure calculations of the ruler with tables of cases: how many milliseconds apart the
 * labels stand at a given zoom, and how a label is written for that step.
 */
#include "engine/display/TimeRuler.h"

#include <gtest/gtest.h>

namespace echoloop::display {
namespace {

TEST(TimeRuler, StepLeavesRoomForTheLabels) {
    struct Case {
        double msPerPixel;
        int64_t step;
    };
    const Case cases[] = {
        {0.01, 1},        // deep zoom
        {1.0, 100},       // 80 ms needed
        {12.5, 1000},     // ten seconds over 800 pixels
        {150.0, 15000},   // 12 s needed
        {4500.0, 600000}, // an hour over 800 pixels
        {1e9, 3600000},   // never coarser than an hour
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeRuler::StepMs(c.msPerPixel), c.step) << c.msPerPixel;
        // The second bound takes over once an hour is narrower than the label spacing: at 1e9 ms
        // per pixel it is only 0.0036 pixels wide.
        EXPECT_GE(c.step / c.msPerPixel,
                  std::min<double>(TimeRuler::kMinLabelSpacing, 3600000 / c.msPerPixel));
    }
}

TEST(TimeRuler, LabelsShowMinutesSecondsAndTheDecimalsTheStepNeeds) {
    struct Case {
        int64_t ms;
        int64_t step;
        const char* text;
    };
    // Minutes do not roll over into hours: 4500000 ms reads 75:00.
    const Case cases[] = {
        {0, 1000, "00:00"},    {65000, 1000, "01:05"}, {4500000, 60000, "75:00"}, {3500, 500, "00:03.5"},
        {250, 50, "00:00.25"}, {1234, 2, "00:01.234"}, {59900, 100, "00:59.9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeRuler::Label(c.ms, c.step).toStdString(), c.text);
    }
}

} // namespace
} // namespace echoloop::display
