/*
 * Checks the notifications an editor sends to its advised listener during and after a play. The
 * listener stores id and argument pairs in arrival order; a test moves the device clock, pumps the
 * event loop and then reads the list. Both steps are needed, since the clock carries the playback
 * forward and the loop delivers the events.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EditorFixture.h"

namespace EditorEvent = echoloop::engine::EditorEvent;
using echoloop::engine::IEditorEvents;

namespace echoloop::test {
namespace {

class RecordingListener : public IEditorEvents {
public:
    void OnEditorEvent(int id, int arg) override { events.emplace_back(id, arg); }
    bool Has(int id) const {
        for (const auto& e : events) {
            if (e.first == id) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::pair<int, int>> events;
};

class EditorEventsTest : public EditorFixture {
protected:
    EditorEventsTest() { editor->Advise(&listener); }
    RecordingListener listener;
};

TEST_F(EditorEventsTest, ProgressRisesWhilePlayingAndStoppedComesLast) {
    Load(*editor, 8000, 1, Ramp(8000, 1));
    auto& selection = editor->GetSelection();
    selection.SetSelectionMode(true);
    selection.SetSelStart(2000);
    selection.SetSelEnd(6000);
    editor->Play(1);

    for (int step = 0; step < 4; ++step) {
        device->Advance(100);
        // Read after Advance, so the wait below is met only by an event delivered while the loop
        // is pumped.
        const size_t before = listener.events.size();
        ASSERT_TRUE(PumpEventsUntil([&] { return listener.events.size() > before; }));
    }
    // The four steps took 400 ms, 3200 of the 4000 selected frames at 8000 Hz; 200 ms more cover
    // the last 800 and pass the end.
    device->Advance(200);
    ASSERT_TRUE(PumpEventsUntil([&] { return listener.Has(EditorEvent::Stopped); }));
    // Leaves time for a late event, which would then stand behind Stopped in the list.
    PumpEventsFor(80);

    ASSERT_GE(listener.events.size(), 5u);
    EXPECT_EQ(listener.events.back(), std::make_pair(EditorEvent::Stopped, 0));
    int last = -1;
    for (size_t i = 0; i + 1 < listener.events.size(); ++i) {
        EXPECT_EQ(listener.events[i].first, EditorEvent::Progress);
        EXPECT_GE(listener.events[i].second, last);
        EXPECT_LE(listener.events[i].second, 100);
        last = listener.events[i].second;
    }
    // 400 of the 4000 selected frames had been heard at the first report.
    EXPECT_EQ(listener.events.front(), std::make_pair(EditorEvent::Progress, 20));
}

TEST_F(EditorEventsTest, StopAndPausedStopRaiseStoppedOnce) {
    Load(*editor, 8000, 1, Ramp(8000, 1));
    editor->Play(1);
    device->Advance(100);
    editor->Stop();
    EXPECT_TRUE(listener.events.empty()) << "events come from the event loop, not from inside Stop";
    ASSERT_TRUE(PumpEventsUntil([&] { return listener.Has(EditorEvent::Stopped); }));

    // Drops the first play's events, or Has would find the old Stopped.
    listener.events.clear();
    editor->Play(1);
    editor->Pause();
    PumpEventsFor(80);
    EXPECT_FALSE(listener.Has(EditorEvent::Stopped));
    editor->Stop();
    ASSERT_TRUE(PumpEventsUntil([&] { return listener.Has(EditorEvent::Stopped); }));
    // Waits for a possible second Stopped. The size of 1 also rules out Progress, as the clock
    // stood still during this play.
    PumpEventsFor(80);
    EXPECT_EQ(listener.events.size(), 1u);
}

} // namespace
} // namespace echoloop::test
