#include <set>

#include <QAction>

#include "app/MenuTable.h"
#include "app/PlayerAssembly.h"
#include "app/ToolbarTable.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/core/CommandIds.h"
#include "shortcuts/core/AccelTable.h"
#include "tests/kit/FrameFixture.h"

using echoloop::test::FrameFixture;
namespace Cmd = echoloop::player::Cmd;

namespace {

// Every command id a menu, the toolbar or the shortcut table offers (the recent-file list is
// the frame's own range and has tests of its own).
std::set<int> OfferedCommands() {
    std::set<int> ids;
    for (const echoloop::app::MenuPopup& popup : echoloop::app::MainMenu()) {
        for (const echoloop::app::MenuItem& item : popup.items) {
            if (item.id != 0 && item.id != Cmd::RecentFileFirst) {
                ids.insert(item.id);
            }
        }
    }
    for (const echoloop::app::ToolbarButton& button : echoloop::app::MainToolbar()) {
        if (button.id != 0) {
            ids.insert(button.id);
        }
    }
    for (int i = 0; i < echoloop::shortcuts::kShortcutRecordCount; ++i) {
        ids.insert(echoloop::shortcuts::ShortcutCommand(i));
    }
    return ids;
}

} // namespace

// A mistyped id in a table would show as a greyed-out item: every offered id is answered by the
// frame or the program's view.
TEST_F(FrameFixture, EveryOfferedCommandIsAnswered) {
    const auto view = echoloop::app::AssemblePlayer(ViewServices{});
    m_view.realCommands = view.get();
    MakeFrame();
    for (int id : OfferedCommands()) {
        EXPECT_TRUE(m_frame->CommandState(id).enabled) << id << " is answered by no one";
    }
    m_view.realCommands = nullptr;
    // Each id has one handler: a feature registering another's id would take it silently.
    EXPECT_TRUE(view->Commands().Refused().empty()) << "registered twice: " << view->Commands().Refused()[0];
}

TEST_F(FrameFixture, ItemsShowTheirStateBeforeAnyMenuIsOpened) {
    m_view.handled = {Cmd::PlayPause, Cmd::RepeatMode};
    m_view.checked = {Cmd::RepeatMode};
    MakeFrame();
    // A key nobody answers does nothing visibly: its action is disabled.
    EXPECT_FALSE(m_frame->CommandAction(Cmd::Dictation)->isEnabled());
    EXPECT_TRUE(m_frame->CommandAction(Cmd::RepeatMode)->isChecked());
    EXPECT_FALSE(m_frame->CommandAction(Cmd::PlayPause)->isChecked());

    // A command may change other items' state; they follow at once.
    m_view.checked = {Cmd::PlayPause};
    m_frame->RunCommand(Cmd::RepeatMode);
    EXPECT_TRUE(m_frame->CommandAction(Cmd::PlayPause)->isChecked());
    EXPECT_FALSE(m_frame->CommandAction(Cmd::RepeatMode)->isChecked());
}
