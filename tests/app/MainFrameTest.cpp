/*
 * Drives a whole main frame by command ids and checks what the learner would see and hear. A test
 * first sets up the view, settings, tray or prompts of the fixture, then MakeFrame() builds the
 * frame on them, and RunCommand() or a tray button changes its state. Results are read from the
 * frame's actions, panes and windows, and from what the fixture recorded, such as commands, beeps,
 * messages and opened addresses. What the frame must find at its start has to be set before
 * MakeFrame().
 */
#include <functional>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QToolBar>

#include "app/CDlgStep.h"
#include "player/core/CommandIds.h"
#include "tests/kit/FrameFixture.h"

using echoloop::test::FrameFixture;
namespace Cmd = echoloop::player::Cmd;

namespace {

// Menu 128 as the learner sees it: "id text" per item, "-" per separator, "*" after a checkable item
// (the tool and status bar items carry the check mark of their shown bar from the start).
const std::vector<std::pair<QString, QStringList>> kMenu = {
    {"文件(&F)",
     {"30016 打开\tF8", "30017 收藏夹\tF5", "-", "57616 最近的文件", "-", "32953 保存录音", "-",
      "57665 退出"}},
    {"视图(&V)",
     {"32799 清波*", "32798 烈焰", "-", "32890 我喜欢的话", "-", "59392 工具条*", "59393 状态条*", "-",
      "30012 字幕\tF6", "-", "30003 迷你显示\tF9", "30010 平分显示\tCtrl + Tab*", "-",
      "30013 窗口上移(上一首)\tPage Up", "30014 窗口下移(下一首)\tPage Down", "32934 移动设置"}},
    {"操作(&C)",
     {"30008 复读\tF10*", "30000 播放/暂停\t\\*", "30002 上一句\t[", "30001 下一句\t]",
      "30022 回句首\t=", "30009 停止\tCtrl + \\", "-", "30023 变慢\tF11", "32902 变快", "-", "32948 录音*",
      "32955 录音重放", "33012 对比上一遍录音\tCtrl + K", "33013 原句与录音对听\tCtrl + B", "-",
      "32958 启动播放列表*", "32964 乱序播放*"}},
    {"定时器(&T)", {"30019 设置\tCtrl + T", "30018 运行\tCtrl + R*"}},
    {"断句(&M)",
     {"30005 自动断句\tF2", "30006 插入断点\tF3", "30007 删除断点\tF4", "32844 保存断点",
      "30004 参数设置\tCtrl + A"}},
    {"复读与跟读(&A)",
     {"30015 自动复读配置\tCtrl + I", "-", "30024 自动跟读对比\tF12*", "32954 录音回放音量*"}},
    {"听写及工具(&W)",
     {"32903 听写", "32985 导入文稿...", "32986 导入字幕...", "33010 检查听写\tCtrl + J*",
      "33011 重放错句\tCtrl + E*", "-", "-", "32957 工具管理"}},
    {"随身听(&D)", {"32937 生成句库 ", "32940 下载句库", "-", "32938 用LRC命名*", "32939 下载工具设置"}},
    {"快捷键(&K)", {"32935 快捷键设置", "30021 热键允许\tCtrl + H*"}},
    {"设置(&Z)",
     {"32941 字幕字体", "32944 字幕背景", "32942 编辑器字体", "32943 编辑器背景", "32945 缺省配色", "-",
      "32966 播放列表自动跳转*", "32967 断句参数自适应*", "32969 全局变速*", "-", "32962 使用偏好"}},
    {"帮助(&H)", {"30020 用户指南\tF1", "32925 官方网站", "32973 PARTNER", "57664 关于..."}},
};

QString Describe(const QAction* action) {
    // A separator has no command to show, so it is dealt with before the id and text are read.
    if (action->isSeparator()) {
        return QStringLiteral("-");
    }
    QString text = QStringLiteral("%1 %2").arg(action->data().toInt()).arg(action->text());
    // The star tells only that the item can be checked, not whether it is checked now, so the menu
    // table does not depend on the state of the handlers.
    if (action->isCheckable()) {
        text += QLatin1Char('*');
    }
    return text;
}

// The popups come in menu bar order, which lets the tests pick one by position: 2 is the operation
// menu and 10 is help. An action without a popup would put a null pointer in the list.
QList<QMenu*> Popups(CMainFrame& frame) {
    QList<QMenu*> popups;
    for (QAction* action : frame.menuBar()->actions()) {
        popups << action->menu();
    }
    return popups;
}

TEST_F(FrameFixture, MenuBarHoldsTheElevenPopupsWithEveryItem) {
    MakeFrame();
    const QList<QMenu*> popups = Popups(*m_frame);
    // The loop below uses the same index for both lists, so a differing count has to end the test
    // here.
    ASSERT_EQ(popups.size(), static_cast<qsizetype>(kMenu.size()));
    for (size_t p = 0; p < kMenu.size(); ++p) {
        EXPECT_EQ(popups[p]->title(), kMenu[p].first);
        QStringList items;
        for (QAction* action : popups[p]->actions()) {
            items << Describe(action);
        }
        QStringList expected = kMenu[p].second;
        if (p == 10) {
            // The partner site's item: its name of our choice, then the fixed suffix.
            ASSERT_EQ(items.size(), 4);
            EXPECT_TRUE(items[2].startsWith(QStringLiteral("32973 "))) << items[2].toStdString();
            EXPECT_TRUE(items[2].endsWith(QStringLiteral("(合作网站)"))) << items[2].toStdString();
            // The name in the middle is free, so once its id and suffix are checked the shown text
            // is copied into the expected list. The comparison below then still covers the other
            // items and their order.
            expected[2] = items[2];
        }
        EXPECT_EQ(items, expected) << kMenu[p].first.toStdString() << ": " << items.join(" | ").toStdString();
    }
}

TEST_F(FrameFixture, ToolbarButtonsTooltipsAndPrompts) {
    MakeFrame();
    const QStringList expected = {
        "30016 打开",     "30003 显示模式", "32781 放大",     "32782 缩小", "30005 自动断句",
        "30006 插入断点", "30007 删除断点", "32844 保存断点", "32903 听写", "30012 显示字幕",
        "32902 变快",     "30023 变慢",     "30008 复读模式", "-",          "30002 上一句",
        "30000 播放",     "30001 下一句",   "30009 停止",     "-",          "30024 跟读对比",
        "32948 录音"};
    QStringList shown;
    for (QAction* action : m_frame->ToolBar()->actions()) {
        // Separators carry no icon and must skip the icon check below, but they stay in the list
        // so that the grouping of the buttons is compared too.
        if (action->isSeparator()) {
            shown << QStringLiteral("-");
            continue;
        }
        // The tooltip is compared because a button may be worded differently from its menu item:
        // 30003 has its own tooltip here and another text in the view menu.
        shown << QStringLiteral("%1 %2").arg(action->data().toInt()).arg(action->toolTip());
        EXPECT_FALSE(action->icon().isNull()) << action->data().toInt();
    }
    EXPECT_EQ(shown, expected) << shown.join(" | ").toStdString();
    EXPECT_EQ(m_frame->toolBarArea(m_frame->ToolBar()), Qt::BottomToolBarArea);
    EXPECT_EQ(m_frame->ToolBar()->iconSize(), QSize(32, 32));

    const std::pair<int, const char*> prompts[] = {
        {Cmd::OpenFile, "打开文件"},
        {Cmd::NextSentence, "快进"},
        {Cmd::PreviousSentence, "快退"},
        {Cmd::AutoSplit, "break into sentences automatically and mark"},
        {Cmd::AutoSplitSettings, "Auto-mark setting"},
        {Cmd::TimerSettings, "Set timer"},
        {Cmd::BackToSentenceStart, "回复读起点"},
        {Cmd::StartPlaylist, "启用/停止播放列表"},
        {Cmd::Preferences, "使用偏好"},
        {Cmd::GlobalSpeed, "全局变速"}};
    // The prompts hold UTF-8 bytes, so they are decoded before they are compared with the status
    // tip.
    for (const auto& [id, prompt] : prompts) {
        EXPECT_EQ(m_frame->CommandAction(id)->statusTip(), QString::fromUtf8(prompt)) << id;
    }
}

TEST_F(FrameFixture, StatusBarHasFivePanesAndStartsReady) {
    MakeFrame();
    const int widths[] = {188, 125, 105, 75, 27};
    for (int i = 0; i < 5; ++i) {
        // Panes are found by object name, pane0 to pane4. A renamed pane gives a null pointer,
        // which the next check catches before it is used.
        auto* pane = m_frame->statusBar()->findChild<QLabel*>(QStringLiteral("pane%1").arg(i));
        ASSERT_NE(pane, nullptr) << i;
        // The window is not shown in this test, so the width a pane asks for is checked and not
        // the width a layout gave it.
        EXPECT_EQ(pane->sizeHint().width(), widths[i]) << i;
        EXPECT_FALSE(pane->accessibleName().isEmpty());
    }
    EXPECT_EQ(m_frame->PaneText(0), QStringLiteral("Ready"));
    m_frame->SetPaneText(4, QStringLiteral("播放"));
    m_frame->SetPaneWidth(3, 90, true);
    EXPECT_EQ(m_frame->PaneText(4), QStringLiteral("播放"));
    EXPECT_EQ(m_frame->statusBar()->findChild<QLabel*>(QStringLiteral("pane3"))->sizeHint().width(), 90);
    // Index 5 is one past the last pane and must give an empty text.
    EXPECT_EQ(m_frame->PaneText(5), QString());
}

TEST_F(FrameFixture, NarrowPanesCutTheirTextsShowThemWholeAsTooltipsAndNeverOverlap) {
    MakeFrame();
    const QString texts[] = {"/home/learner/lessons/a rather long folder name/lesson 12.mp3",
                             "MPEG-1 Layer 3; 44100 Hz; stereo; 128 kbps", "nSamples: 441000",
                             "Time: 10.00 s", "播放"};
    for (int i = 0; i < 5; ++i) {
        m_frame->SetPaneText(i, texts[i]);
    }
    // The panes ask for 188 + 125 + 105 + 75 + 27 = 520 pixels together, so 772 has room for these
    // widths while 420 and 200 force the panes to shrink.
    for (const int width : {772, 420, 200}) {
        m_frame->resize(width, 300);
        m_frame->show();
        // The layout follows a resize through events, so they must run before positions are read.
        QApplication::processEvents();
        // Holds the right edge of the pane before. It starts at -1 so that the first pane may
        // begin at 0; after that a pane may touch its neighbour but not cover it.
        int right = -1;
        for (int i = 0; i < 5; ++i) {
            auto* pane = m_frame->statusBar()->findChild<QLabel*>(QStringLiteral("pane%1").arg(i));
            EXPECT_GE(pane->x(), right) << "pane " << i << " at width " << width;
            EXPECT_LE(pane->x() + pane->width(), m_frame->statusBar()->width()) << i;
            right = pane->x() + pane->width();
            EXPECT_EQ(m_frame->PaneText(i), texts[i]);
            // The label may hold a cut text, while PaneText() must still return the full one. The
            // tooltip depends on this: it is empty when the label shows everything, and otherwise
            // holds the whole text.
            const bool whole = pane->text() == texts[i];
            EXPECT_EQ(pane->toolTip(), whole ? QString() : texts[i]) << i;
            if (!whole) {
                EXPECT_TRUE(pane->text().contains(QStringLiteral("…"))) << i;
            }
        }
        if (width == 200) {
            // Without this check the loop would also pass if no text were ever cut. At 200 pixels
            // the long path cannot fit.
            EXPECT_NE(m_frame->statusBar()->findChild<QLabel*>("pane0")->text(), texts[0]);
        }
    }
    m_frame->hide();
}

TEST_F(FrameFixture, CheckMarksOfMenusNeverOpenedFollowTheHandlers) {
    // 30008 is handled but not checked, 32799 is both, and 30018 is not handled by the view. The
    // wait below needs the first to lose its mark and the last to be disabled.
    m_view.handled = {30008, 32799};
    m_view.checked = {32799};
    MakeFrame();
    m_frame->show();
    // The initial marks of the menu resource say checked; the handlers say otherwise.
    const auto settled = [this] {
        return !m_frame->CommandAction(30010)->isChecked() && !m_frame->CommandAction(30008)->isChecked() &&
               !m_frame->CommandAction(30018)->isEnabled();
    };
    QElapsedTimer waited;
    waited.start();
    // No menu is opened here, so the marks can only change while events run. The loop stops as
    // soon as they are right and gives up after 5 seconds.
    while (!settled() && waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_TRUE(settled());
    EXPECT_TRUE(m_frame->CommandAction(32799)->isChecked());
    m_frame->hide();
}

TEST_F(FrameFixture, CommandsGoToTheFrameThenTheViewAndUnhandledOnesAreDisabled) {
    m_view.handled = {Cmd::PlayPause, Cmd::RepeatMode};
    m_view.checked = {Cmd::RepeatMode};
    MakeFrame();
    EXPECT_TRUE(m_frame->RunCommand(Cmd::PlayPause));
    EXPECT_FALSE(m_frame->RunCommand(Cmd::SaveTake));
    // The view has recorded the one command it handles. SaveTake is not in its handled list, so
    // RunCommand() returned false and nothing was added.
    EXPECT_EQ(m_view.commands, std::vector<int>{Cmd::PlayPause});
    EXPECT_FALSE(m_frame->CommandState(Cmd::SaveTake).enabled);
    EXPECT_TRUE(m_frame->CommandState(Cmd::RepeatMode).enabled);
    EXPECT_TRUE(m_frame->CommandState(Cmd::RepeatMode).checked);
    EXPECT_FALSE(m_frame->CommandState(Cmd::PlayPause).checked);

    // Opening a menu refreshes its items from the handlers.
    QMenu* operate = Popups(*m_frame)[2];
    // The signal is sent by hand, which refreshes the items as opening the menu would, without a
    // popup on the screen.
    emit operate->aboutToShow();
    EXPECT_TRUE(m_frame->CommandAction(Cmd::RepeatMode)->isChecked());
    EXPECT_FALSE(m_frame->CommandAction(Cmd::PlayPause)->isChecked());
    EXPECT_FALSE(m_frame->CommandAction(Cmd::BackToSentenceStart)->isEnabled());
    EXPECT_TRUE(m_frame->CommandAction(Cmd::PlayPause)->isEnabled());
}

TEST_F(FrameFixture, HotkeyToggleRegistersAndBeepsHighThenLow) {
    MakeFrame();
    m_frame->RunCommand(Cmd::HotKeysAllowed);
    EXPECT_TRUE(m_frame->m_hotKeysEnabled);
    EXPECT_TRUE(m_hotkeys.Registered());
    EXPECT_TRUE(m_frame->CommandState(Cmd::HotKeysAllowed).checked);
    m_frame->RunCommand(Cmd::HotKeysAllowed);
    EXPECT_FALSE(m_frame->m_hotKeysEnabled);
    EXPECT_FALSE(m_hotkeys.Registered());
    // Switching on gives the beep of 1500 and switching off the one of 500, so the order of the
    // pairs shows which toggle made which sound.
    const std::vector<std::pair<int, int>> beeps = {{1500, 100}, {500, 100}};
    EXPECT_EQ(m_sounds.beeps, beeps);
}

TEST_F(FrameFixture, SplitDisplayPlacesTheBandAndMovesIt) {
    // The playlist is set running first, so that the test can see it stop on entering the split
    // display and run again on leaving it.
    m_view.playlistActive = true;
    MakeFrame();
    m_frame->ShowWithPlacement();
    const QRect screen = m_frame->screen()->geometry();
    // The same rule as for the band: the lowest 28 pixels stay free, so a screen 768 high gives
    // 370.
    const int half = (screen.height() - 28) / 2;

    m_frame->RunCommand(Cmd::SplitDisplay);
    EXPECT_TRUE(m_frame->IsSplitDisplay());
    EXPECT_TRUE(m_frame->CommandState(Cmd::SplitDisplay).checked);
    EXPECT_TRUE(m_frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(m_frame->frameGeometry(), QRect(0, half, screen.width(), half));
    EXPECT_TRUE(m_hotkeys.Registered());
    EXPECT_FALSE(m_view.playlistActive); // parked, so Page Up/Down move the window

    m_frame->RunCommand(
        Cmd::WindowDownOrNextTrack); // down in phase 0 with the top at half: flip to the upper half
    EXPECT_EQ(m_frame->m_stepPhase, 1);
    EXPECT_EQ(m_frame->frameGeometry(), QRect(0, 0, screen.width(), half));
    // In phase 1 the top stays at 0 and the bottom edge moves by the default step of 19; moving up
    // takes the same 19 away and is back at half.
    m_frame->RunCommand(Cmd::WindowDownOrNextTrack);
    EXPECT_EQ(m_frame->frameGeometry(), QRect(0, 0, screen.width(), half + 19));
    m_frame->RunCommand(Cmd::WindowUpOrPreviousTrack);
    EXPECT_EQ(m_frame->frameGeometry(), QRect(0, 0, screen.width(), half));
    // The frame used the up and down commands itself, so none of them may have reached the view as
    // a change of track.
    EXPECT_TRUE(m_view.commands.empty());

    m_frame->RunCommand(Cmd::SplitDisplay);
    EXPECT_FALSE(m_frame->IsSplitDisplay());
    EXPECT_FALSE(m_frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Leaving the split display brings back the normal size of 772 x 333, not the size of the
    // band.
    EXPECT_EQ(m_frame->geometry().size(), QSize(772, 333));
    EXPECT_FALSE(m_hotkeys.Registered());
    EXPECT_TRUE(m_view.playlistActive);
    EXPECT_EQ(m_view.layouts, 1);
}

TEST_F(FrameFixture, WindowUpAndDownOutsideSplitDisplayChangeTheTrack) {
    m_view.handled = {Cmd::WindowUpOrPreviousTrack, Cmd::WindowDownOrNextTrack};
    MakeFrame();
    // The same ids that move the band in the split display are passed on to the view here, in the
    // order they were given.
    m_frame->RunCommand(Cmd::WindowDownOrNextTrack);
    m_frame->RunCommand(Cmd::WindowUpOrPreviousTrack);
    EXPECT_EQ(m_view.commands, (std::vector<int>{Cmd::WindowDownOrNextTrack, Cmd::WindowUpOrPreviousTrack}));
}

TEST_F(FrameFixture, MiniDisplayFloatsTheToolbarAndHidesTheWindow) {
    MakeFrame();
    m_frame->ShowWithPlacement();
    m_frame->RunCommand(Cmd::MiniDisplay);
    EXPECT_TRUE(m_frame->m_miniDisplay);
    EXPECT_FALSE(m_frame->isVisible());
    EXPECT_TRUE(m_frame->MiniWindow()->isVisible());
    // window() names the top-level window that holds the toolbar, so this shows that the toolbar
    // itself has moved and is not a copy. Leaving the mode must hand it back to the frame, at the
    // bottom.
    EXPECT_EQ(m_frame->ToolBar()->window(), m_frame->MiniWindow());
    const QRect screen = m_frame->MiniWindow()->screen()->geometry();
    // The left edge is reckoned from 762 and the top lies 92 above the screen's lower end: on a
    // 1920 x 1080 screen that is (579, 988).
    EXPECT_EQ(m_frame->MiniWindow()->pos(), QPoint((screen.width() - 762) / 2, screen.height() - 92));
    EXPECT_EQ(m_frame->MiniWindow()->width(), 772);
    EXPECT_TRUE(m_frame->m_hotKeysEnabled);
    EXPECT_TRUE(m_frame->m_trayIconAdded);

    m_frame->RunCommand(Cmd::MiniDisplay);
    EXPECT_FALSE(m_frame->m_miniDisplay);
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_FALSE(m_frame->MiniWindow()->isVisible());
    EXPECT_EQ(m_frame->ToolBar()->window(), m_frame.get());
    EXPECT_EQ(m_frame->toolBarArea(m_frame->ToolBar()), Qt::BottomToolBarArea);
    EXPECT_FALSE(m_frame->m_hotKeysEnabled);
}

TEST_F(FrameFixture, TrayHidesAndTheTrayButtonsRestoreAndHide) {
    // Dictation is on before the frame is hidden, so that the test can see the way into the tray
    // switch it off.
    m_view.dictation = true;
    MakeFrame();
    m_frame->ShowWithPlacement();
    m_frame->RunCommand(Cmd::MiniDisplay); // from mini display straight to the tray
    m_frame->RunCommand(Cmd::TrayDisplay);
    // The mini display must be left on the way, but without bringing the main window back: both
    // windows have to be hidden at the end.
    EXPECT_FALSE(m_frame->m_miniDisplay);
    EXPECT_FALSE(m_frame->isVisible());
    EXPECT_FALSE(m_frame->MiniWindow()->isVisible());
    EXPECT_FALSE(m_view.dictation);
    EXPECT_TRUE(m_frame->m_hotKeysEnabled);
    // QIcon has no equality operator. Copies of one icon share a cache key, so the keys tell
    // whether the tray shows the icon for a hidden or a shown window.
    EXPECT_EQ(m_frame->TrayIcon()->icon().cacheKey(), m_frame->HiddenIcon().cacheKey());

    m_frame->OnTrayLeftButton();
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_FALSE(m_frame->m_hotKeysEnabled);
    EXPECT_EQ(m_frame->TrayIcon()->icon().cacheKey(), m_frame->ShownIcon().cacheKey());

    // The right button is the way back into hiding, and hot keys follow it: on while the window is
    // hidden, off while it is shown.
    m_frame->OnTrayRightButton();
    EXPECT_FALSE(m_frame->isVisible());
    EXPECT_TRUE(m_frame->m_hotKeysEnabled);
}

TEST_F(FrameFixture, WithoutATrayEveryWayIntoItMinimisesTheWindowAndSaysSoOnce) {
    m_trayAvailable = false;
    MakeFrame();
    m_frame->ShowWithPlacement();
    // Three ways in: the tray command, the right tray button, and the tray command given from the
    // mini display, where the toolbar is in the other window.
    const std::function<void()> ways[] = {[this] { m_frame->RunCommand(30011); },
                                          [this] { m_frame->OnTrayRightButton(); },
                                          [this] {
                                              m_frame->RunCommand(30003);
                                              m_frame->RunCommand(30011);
                                          }};
    int way = 0;
    for (const auto& enterTray : ways) {
        // A message left over from the way before would be counted again, so the status bar is
        // emptied first.
        m_frame->statusBar()->clearMessage();
        enterTray();
        // Qt counts a minimised window as visible, so both checks hold together: the window is
        // minimised and not hidden, and the learner can still reach it.
        EXPECT_TRUE(m_frame->isVisible()) << way;
        EXPECT_TRUE(m_frame->isMinimized()) << way;
        EXPECT_TRUE(m_frame->m_hotKeysEnabled) << way;
        // Only the first way may explain that there is no tray; the later ones must minimise
        // without saying it again.
        EXPECT_EQ(m_frame->statusBar()->currentMessage().contains("没有系统托盘"), way == 0) << way;
        // This leaves the tray mode, so the next way starts from a normal window.
        m_frame->OnTrayLeftButton();
        EXPECT_FALSE(m_frame->isMinimized()) << way;
        EXPECT_TRUE(m_frame->isVisible()) << way;
        ++way;
    }
    // The window manager restoring the window leaves the tray mode too.
    m_frame->RunCommand(30011);
    // If the mode had not been entered, the check after showNormal() would pass without showing
    // anything.
    ASSERT_TRUE(m_frame->m_hotKeysEnabled);
    m_frame->showNormal();
    EXPECT_FALSE(m_frame->m_hotKeysEnabled);
    EXPECT_EQ(m_frame->TrayIcon()->icon().cacheKey(), m_frame->ShownIcon().cacheKey());
}

TEST_F(FrameFixture, ClosingTheMiniWindowBringsTheMainWindowBack) {
    MakeFrame();
    m_frame->ShowWithPlacement();
    m_frame->RunCommand(30003);
    ASSERT_FALSE(m_frame->isVisible());
    // The window is closed directly and not through the command, so the frame has to notice the
    // close itself and undo the mini display.
    m_frame->MiniWindow()->close();
    EXPECT_FALSE(m_frame->m_miniDisplay);
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_FALSE(m_frame->MiniWindow()->isVisible());
    EXPECT_EQ(m_frame->ToolBar()->window(), m_frame.get());
}

TEST_F(FrameFixture, HelpAndWebPagesSayWhatToOpenWhenNothingOpensThem) {
    // Opening an address now reports failure, which is the case where a message must name what was
    // to be opened.
    m_urlOpens = false;
    MakeFrame();
    const std::pair<int, QString> cases[] = {
        {32925, "https://echoloop.example.org/"}, {32973, "https://"}, {30020, "user-guide.html"}};
    for (const auto& [command, named] : cases) {
        // The list is emptied for each command, so that a count of 1 means one message for this
        // command alone.
        m_prompts.messages.clear();
        m_frame->RunCommand(command);
        ASSERT_EQ(m_prompts.messages.size(), 1) << command;
        EXPECT_TRUE(m_prompts.messages[0].contains(named))
            << command << " " << m_prompts.messages[0].toStdString();
    }
    // With opening working again, the same command must stay silent.
    m_urlOpens = true;
    m_prompts.messages.clear();
    m_frame->RunCommand(32925);
    EXPECT_TRUE(m_prompts.messages.isEmpty());
}

// The program is shared under the GPL; the about box is where a user of the window learns so.
TEST_F(FrameFixture, AboutBoxNamesTheVersionAndTheLicence) {
    MakeFrame();
    m_frame->RunCommand(Cmd::About);
    // The count is checked first because the next line reads the first message.
    ASSERT_EQ(m_prompts.messages.size(), 1);
    const QString& about = m_prompts.messages[0];
    EXPECT_TRUE(about.contains(QStringLiteral(ECHOLOOP_VERSION))) << about.toStdString();
    EXPECT_TRUE(about.contains("GNU 通用公共许可证第 3 版")) << about.toStdString();
}

TEST_F(FrameFixture, RecentFilesAreKeptStoredAndOpenedThroughTheView) {
    MakeFrame();
    EXPECT_FALSE(m_frame->CommandState(Cmd::RecentFileFirst).enabled);
    // The newest file goes to the front and a repeated one moves there instead of being listed
    // twice: after /e.mp3 the list is e, c & d, b, a, and the second /b.mp3 makes it b, e, c & d,
    // a.
    for (const char* path : {"/a.mp3", "/b.mp3", "/c & d.mp3", "/e.mp3", "/b.mp3"}) {
        m_frame->AddRecentFile(QString::fromUtf8(path));
    }
    const QStringList expected = {"/b.mp3", "/e.mp3", "/c & d.mp3", "/a.mp3"};
    EXPECT_EQ(m_frame->RecentFiles(), expected);
    EXPECT_EQ(m_settings->ReadString(QStringLiteral("Recent File List"), QStringLiteral("File1")),
              QStringLiteral("/b.mp3"));
    EXPECT_EQ(m_settings->ReadString(QStringLiteral("Recent File List"), QStringLiteral("File4")),
              QStringLiteral("/a.mp3"));
    // Positions start at 0 in the ids and at 1 in the text. The first & marks the 3 as the access
    // key, so the & in the file name is doubled to be shown as a plain character.
    EXPECT_EQ(m_frame->CommandAction((Cmd::RecentFileFirst + 2))->text(), QStringLiteral("&3 /c && d.mp3"));

    // The first id plus 1 is the second entry, /e.mp3, and it is the view that receives the path.
    m_frame->RunCommand((Cmd::RecentFileFirst + 1));
    EXPECT_EQ(m_view.opened, QStringList{QStringLiteral("/e.mp3")});

    MakeFrame(); // the list comes back from the store
    // The order is still the one from before /e.mp3 was opened.
    EXPECT_EQ(m_frame->RecentFiles(), expected);
    EXPECT_TRUE(m_frame->CommandState((Cmd::RecentFileFirst + 3)).enabled);
}

TEST_F(FrameFixture, MoveStepDialogWritesTheStepOnOkOnly) {
    MakeFrame();
    EXPECT_EQ(m_frame->m_stepDlg->m_step, 19);
    // The dialog is set to 40 each time, so only the answer decides what happens. The cast holds
    // because the step dialog is the one this test opens.
    m_prompts.onDialog = [](QWidget& dialog) { static_cast<CDlgStep&>(dialog).StepEdit()->setValue(40); };
    m_prompts.dialogAnswer = false;
    m_frame->RunCommand(Cmd::MoveSettings);
    // Cancelling must leave the step at 19 although the edit field already held 40.
    EXPECT_EQ(m_frame->m_stepDlg->m_step, 19);
    m_prompts.dialogAnswer = true;
    m_frame->RunCommand(Cmd::MoveSettings);
    EXPECT_EQ(m_frame->m_stepDlg->m_step, 40);
    EXPECT_EQ(m_settings->Read(Keys::WindowStep), 40);
    // The count includes the cancelled dialog: one for each time the command ran.
    EXPECT_EQ(m_view.labelEditClears, 2);
}

TEST_F(FrameFixture, WebPagesComeFromTheSettings) {
    // Only the partner address is written, and before the frame is built; the official page has no
    // entry here and must fall back to its default.
    m_settings->Write(Keys::HelpPartner, QStringLiteral("https://partner.example.net/learn"));
    MakeFrame();
    m_frame->RunCommand(Cmd::OfficialWebPage);
    m_frame->RunCommand(Cmd::PartnerSite);
    ASSERT_EQ(m_urls.size(), 2u);
    EXPECT_EQ(m_urls[0], QUrl(QStringLiteral("https://echoloop.example.org/")));
    EXPECT_EQ(m_urls[1], QUrl(QStringLiteral("https://partner.example.net/learn")));
}

TEST_F(FrameFixture, ShortcutsAreTheDefaultKeysOnTheWindow) {
    MakeFrame();
    const std::pair<int, QKeySequence> keys[] = {
        {Cmd::OpenFile, QKeySequence(Qt::Key_F8)},
        {Cmd::RepeatMode, QKeySequence(Qt::Key_F10)},
        {Cmd::AutoSplit, QKeySequence(Qt::Key_F2)},
        {Cmd::PlayPause, QKeySequence(Qt::Key_Backslash)},
        {Cmd::PreviousSentence, QKeySequence(Qt::Key_BracketLeft)},
        {Cmd::NextSentence, QKeySequence(Qt::Key_BracketRight)},
        {Cmd::BackToSentenceStart, QKeySequence(Qt::Key_Equal)},
        {Cmd::Stop, QKeySequence(Qt::CTRL | Qt::Key_Backslash)},
        {Cmd::SplitDisplay, QKeySequence(Qt::CTRL | Qt::Key_Tab)},
        {Cmd::TrayDisplay, QKeySequence(Qt::Key_F7)},
        {Cmd::WindowUpOrPreviousTrack, QKeySequence(Qt::Key_PageUp)},
    };
    for (const auto& [id, key] : keys) {
        QAction* action = m_frame->CommandAction(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_EQ(action->shortcut(), key) << id;
        // A window shortcut works only if its action belongs to a widget. TrayDisplay with F7
        // appears in no menu of the table above, so it depends on being added to the frame.
        EXPECT_TRUE(m_frame->actions().contains(action)) << id;
    }
}

TEST_F(FrameFixture, ToolbarAndStatusBarCanBeHidden) {
    MakeFrame();
    // The frame has to be shown first: children of a hidden window are never visible, and the
    // checks below would pass without the commands doing anything.
    m_frame->ShowWithPlacement();
    EXPECT_TRUE(m_frame->CommandState(Cmd::ToggleToolBar).checked);
    m_frame->RunCommand(Cmd::ToggleToolBar);
    m_frame->RunCommand(Cmd::ToggleStatusBar);
    EXPECT_FALSE(m_frame->ToolBar()->isVisible());
    EXPECT_FALSE(m_frame->statusBar()->isVisible());
    EXPECT_FALSE(m_frame->CommandState(Cmd::ToggleToolBar).checked);
    EXPECT_FALSE(m_frame->CommandState(Cmd::ToggleStatusBar).checked);
}

// Closing the window while a recording opens gives the open up and closes once it has let go,
// instead of waiting for the whole file.
TEST_F(FrameFixture, ClosingWhileARecordingOpensCancelsTheOpenAndThenCloses) {
    MakeFrame();
    m_frame->show();
    // Set after the frame is shown, so that the close meets an open still under way. The close
    // must be put off: one cancel is asked for, and the view and the window stay.
    m_view.opening = true;
    m_frame->close();
    EXPECT_EQ(m_view.cancelledOpens, 1);
    EXPECT_FALSE(m_view.destroyed);
    EXPECT_TRUE(m_frame->isVisible());

    m_view.opening = false; // the open has unwound
    QElapsedTimer waited;
    waited.start();
    // close() is not called again. The frame has to finish the close by itself while events run,
    // and the loop gives up after 10 seconds.
    while (!m_view.destroyed && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    EXPECT_TRUE(m_view.destroyed);
    EXPECT_FALSE(m_frame->isVisible());
}

} // namespace
