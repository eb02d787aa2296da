/*
 * Holds the menu bar as constant data: pop-ups in order, each with its rows of command id, text
 * and options. MainMenu hands out one shared table from which the window's menus can be built;
 * nothing here creates a widget or runs a command. The texts stay in the source language, marked
 * for the "MainMenu" translation context, and are looked up when shown. Position carries meaning
 * as well as content, since kToolsPopupIndex in the header picks out a pop-up by its place.
 */
#include "app/MenuTable.h"

#include <QtGlobal>

#include "player/core/CommandIds.h"

namespace echoloop::app {

namespace {
namespace Cmd = echoloop::player::Cmd;
// An item with all defaults: id 0 is what marks a separator, so no real command may use 0 as its
// id. The empty text and the false checkable flag go with it.
constexpr MenuItem kSeparator{};
// Fills the third field, checkable, in the rows below. It says the item can carry a tick, not that
// it starts with one; rows without it keep the default false.
constexpr bool kChecked = true;
} // namespace

// Built on the first call and shared by later ones, so the reference stays valid while the program
// runs. Counting from 0, the dictation and tools pop-up is number 6, matching kToolsPopupIndex;
// adding or moving a pop-up before it means changing that constant, and its two adjacent
// separators must stay, as the tools go between them. The source text is the translation key, down
// to the tab, the shortcut and the trailing space in the first sentence library item, so an edit
// here needs the same edit in the translations.
const std::vector<MenuPopup>& MainMenu() {
    static const std::vector<MenuPopup> menu = {
        {QT_TRANSLATE_NOOP("MainMenu", "文件(&F)"),
         {{Cmd::OpenFile, QT_TRANSLATE_NOOP("MainMenu", "打开\tF8")},
          {Cmd::Favourites, QT_TRANSLATE_NOOP("MainMenu", "收藏夹\tF5")},
          kSeparator,
          {Cmd::RecentFileFirst, QT_TRANSLATE_NOOP("MainMenu", "最近的文件")},
          kSeparator,
          {Cmd::SaveTake, QT_TRANSLATE_NOOP("MainMenu", "保存录音")},
          kSeparator,
          {Cmd::Exit, QT_TRANSLATE_NOOP("MainMenu", "退出")}}},
        {QT_TRANSLATE_NOOP("MainMenu", "视图(&V)"),
         {{Cmd::WaveformDisplay, QT_TRANSLATE_NOOP("MainMenu", "清波"), kChecked},
          {Cmd::SpectrumDisplay, QT_TRANSLATE_NOOP("MainMenu", "烈焰")},
          kSeparator,
          {Cmd::FavouriteSaying, QT_TRANSLATE_NOOP("MainMenu", "我喜欢的话")},
          kSeparator,
          {Cmd::ToggleToolBar, QT_TRANSLATE_NOOP("MainMenu", "工具条")},
          {Cmd::ToggleStatusBar, QT_TRANSLATE_NOOP("MainMenu", "状态条")},
          kSeparator,
          {Cmd::SubtitleBar, QT_TRANSLATE_NOOP("MainMenu", "字幕\tF6")},
          kSeparator,
          {Cmd::MiniDisplay, QT_TRANSLATE_NOOP("MainMenu", "迷你显示\tF9")},
          {Cmd::SplitDisplay, QT_TRANSLATE_NOOP("MainMenu", "平分显示\tCtrl + Tab"), kChecked},
          kSeparator,
          {Cmd::WindowUpOrPreviousTrack, QT_TRANSLATE_NOOP("MainMenu", "窗口上移(上一首)\tPage Up")},
          {Cmd::WindowDownOrNextTrack, QT_TRANSLATE_NOOP("MainMenu", "窗口下移(下一首)\tPage Down")},
          {Cmd::MoveSettings, QT_TRANSLATE_NOOP("MainMenu", "移动设置")}}},
        {QT_TRANSLATE_NOOP("MainMenu", "操作(&C)"),
         {{Cmd::RepeatMode, QT_TRANSLATE_NOOP("MainMenu", "复读\tF10"), kChecked},
          {Cmd::PlayPause, QT_TRANSLATE_NOOP("MainMenu", "播放/暂停\t\\"), kChecked},
          {Cmd::PreviousSentence, QT_TRANSLATE_NOOP("MainMenu", "上一句\t[")},
          {Cmd::NextSentence, QT_TRANSLATE_NOOP("MainMenu", "下一句\t]")},
          {Cmd::BackToSentenceStart, QT_TRANSLATE_NOOP("MainMenu", "回句首\t=")},
          {Cmd::Stop, QT_TRANSLATE_NOOP("MainMenu", "停止\tCtrl + \\")},
          kSeparator,
          {Cmd::Slower, QT_TRANSLATE_NOOP("MainMenu", "变慢\tF11")},
          {Cmd::Faster, QT_TRANSLATE_NOOP("MainMenu", "变快")},
          kSeparator,
          {Cmd::Record, QT_TRANSLATE_NOOP("MainMenu", "录音"), kChecked},
          {Cmd::ReplayTake, QT_TRANSLATE_NOOP("MainMenu", "录音重放")},
          kSeparator,
          {Cmd::StartPlaylist, QT_TRANSLATE_NOOP("MainMenu", "启动播放列表"), kChecked},
          {Cmd::ShufflePlaylist, QT_TRANSLATE_NOOP("MainMenu", "乱序播放"), kChecked}}},
        {QT_TRANSLATE_NOOP("MainMenu", "定时器(&T)"),
         {{Cmd::TimerSettings, QT_TRANSLATE_NOOP("MainMenu", "设置\tCtrl + T")},
          {Cmd::RunTimers, QT_TRANSLATE_NOOP("MainMenu", "运行\tCtrl + R"), kChecked}}},
        {QT_TRANSLATE_NOOP("MainMenu", "断句(&M)"),
         {{Cmd::AutoSplit, QT_TRANSLATE_NOOP("MainMenu", "自动断句\tF2")},
          {Cmd::InsertMark, QT_TRANSLATE_NOOP("MainMenu", "插入断点\tF3")},
          {Cmd::DeleteMark, QT_TRANSLATE_NOOP("MainMenu", "删除断点\tF4")},
          {Cmd::SaveMarks, QT_TRANSLATE_NOOP("MainMenu", "保存断点")},
          {Cmd::AutoSplitSettings, QT_TRANSLATE_NOOP("MainMenu", "参数设置\tCtrl + A")}}},
        {QT_TRANSLATE_NOOP("MainMenu", "复读与跟读(&A)"),
         {{Cmd::RepeatSettings, QT_TRANSLATE_NOOP("MainMenu", "自动复读配置\tCtrl + I")},
          kSeparator,
          {Cmd::FollowRead, QT_TRANSLATE_NOOP("MainMenu", "自动跟读对比\tF12"), kChecked},
          {Cmd::TakeVolumeMode, QT_TRANSLATE_NOOP("MainMenu", "录音回放音量"), kChecked}}},
        {QT_TRANSLATE_NOOP("MainMenu", "听写及工具(&W)"),
         {{Cmd::Dictation, QT_TRANSLATE_NOOP("MainMenu", "听写")},
          {Cmd::ImportTranscript, QT_TRANSLATE_NOOP("MainMenu", "导入文稿...")},
          kSeparator,
          kSeparator,
          {Cmd::ManageTools, QT_TRANSLATE_NOOP("MainMenu", "工具管理")}}},
        {QT_TRANSLATE_NOOP("MainMenu", "随身听(&D)"),
         {{Cmd::MakeSentenceLibrary, QT_TRANSLATE_NOOP("MainMenu", "生成句库 ")},
          {Cmd::DownloadSentenceLibrary, QT_TRANSLATE_NOOP("MainMenu", "下载句库")},
          kSeparator,
          {Cmd::LrcNaming, QT_TRANSLATE_NOOP("MainMenu", "用LRC命名"), kChecked},
          {Cmd::DownloadToolSettings, QT_TRANSLATE_NOOP("MainMenu", "下载工具设置")}}},
        {QT_TRANSLATE_NOOP("MainMenu", "快捷键(&K)"),
         {{Cmd::ShortcutSettings, QT_TRANSLATE_NOOP("MainMenu", "快捷键设置")},
          {Cmd::HotKeysAllowed, QT_TRANSLATE_NOOP("MainMenu", "热键允许\tCtrl + H"), kChecked}}},
        {QT_TRANSLATE_NOOP("MainMenu", "设置(&Z)"),
         {{Cmd::SubtitleFont, QT_TRANSLATE_NOOP("MainMenu", "字幕字体")},
          {Cmd::SubtitleBackground, QT_TRANSLATE_NOOP("MainMenu", "字幕背景")},
          {Cmd::EditorFont, QT_TRANSLATE_NOOP("MainMenu", "编辑器字体")},
          {Cmd::EditorBackground, QT_TRANSLATE_NOOP("MainMenu", "编辑器背景")},
          {Cmd::DefaultColours, QT_TRANSLATE_NOOP("MainMenu", "缺省配色")},
          kSeparator,
          {Cmd::PlaylistAutoJump, QT_TRANSLATE_NOOP("MainMenu", "播放列表自动跳转"), kChecked},
          {Cmd::AdaptiveSplit, QT_TRANSLATE_NOOP("MainMenu", "断句参数自适应"), kChecked},
          {Cmd::GlobalSpeed, QT_TRANSLATE_NOOP("MainMenu", "全局变速"), kChecked},
          kSeparator,
          {Cmd::Preferences, QT_TRANSLATE_NOOP("MainMenu", "使用偏好")}}},
        {QT_TRANSLATE_NOOP("MainMenu", "帮助(&H)"),
         {{Cmd::UserGuide, QT_TRANSLATE_NOOP("MainMenu", "用户指南\tF1")},
          {Cmd::OfficialWebPage, QT_TRANSLATE_NOOP("MainMenu", "官方网站")},
          {Cmd::PartnerSite, kPartnerSiteText},
          {Cmd::About, QT_TRANSLATE_NOOP("MainMenu", "关于...")}}},
    };
    // No row sets fixedKey, so it is null throughout; a key shown here is only the text after the
    // tab. The play and pause text ends in \t\\, which C++ reads as a tab and one backslash.
    // kPartnerSiteText has no macro in its row because the header already marks it for
    // translation.
    return menu;
}

} // namespace echoloop::app
