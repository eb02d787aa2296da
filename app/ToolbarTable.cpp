#include "app/ToolbarTable.h"

#include "player/core/CommandIds.h"

namespace echoloop::app {

namespace Cmd = echoloop::player::Cmd;

const std::vector<ToolbarButton>& MainToolbar() {
    static const std::vector<ToolbarButton> buttons = {
        {Cmd::OpenFile, ":/icons/open.svg"},
        {Cmd::MiniDisplay, ":/icons/mode.svg"},
        {Cmd::ZoomIn, ":/icons/zoomin.svg"},
        {Cmd::ZoomOut, ":/icons/zoomout.svg"},
        {Cmd::AutoSplit, ":/icons/autosplit.svg"},
        {Cmd::InsertMark, ":/icons/insertmark.svg"},
        {Cmd::DeleteMark, ":/icons/deletemark.svg"},
        {Cmd::SaveMarks, ":/icons/savemarks.svg"},
        {Cmd::Dictation, ":/icons/dictation.svg"},
        {Cmd::SubtitleBar, ":/icons/subtitle.svg"},
        {Cmd::Faster, ":/icons/faster.svg"},
        {Cmd::Slower, ":/icons/slower.svg"},
        {Cmd::RepeatMode, ":/icons/repeat.svg"},
        {},
        {Cmd::PreviousSentence, ":/icons/previous.svg"},
        {Cmd::PlayPause, ":/icons/play.svg"},
        {Cmd::NextSentence, ":/icons/next.svg"},
        {Cmd::Stop, ":/icons/stop.svg"},
        {},
        {Cmd::FollowRead, ":/icons/follow.svg"},
        {Cmd::Record, ":/icons/record.svg"},
    };
    return buttons;
}

const std::vector<CommandString>& CommandStrings() {
    static const std::vector<CommandString> strings = {
        {Cmd::OpenFile, "打开文件", "打开"},
        {Cmd::MiniDisplay, "切换迷你显示", "显示模式"},
        {Cmd::ZoomIn, "放大波形", "放大"},
        {Cmd::ZoomOut, "缩小波形", "缩小"},
        {Cmd::AutoSplit, "break into sentences automatically and mark", "自动断句"},
        {Cmd::InsertMark, "在光标处插入断点", "插入断点"},
        {Cmd::DeleteMark, "删除当前句的断点", "删除断点"},
        {Cmd::SaveMarks, "保存断点和文本", "保存断点"},
        {Cmd::Dictation, "打开或关闭听写本", "听写"},
        {Cmd::SubtitleBar, "显示或隐藏字幕条", "显示字幕"},
        {Cmd::Faster, "加快当前句", "变快"},
        {Cmd::Slower, "放慢当前句", "变慢"},
        {Cmd::RepeatMode, "复读模式开关", "复读模式"},
        {Cmd::PreviousSentence, "快退", "上一句"},
        {Cmd::PlayPause, "播放或暂停", "播放"},
        {Cmd::NextSentence, "快进", "下一句"},
        {Cmd::Stop, "停止播放", "停止"},
        {Cmd::FollowRead, "自动跟读对比开关", "跟读对比"},
        {Cmd::Record, "录音开关", "录音"},
        {Cmd::AutoSplitSettings, "Auto-mark setting", ""},
        {Cmd::TimerSettings, "Set timer", ""},
        {Cmd::BackToSentenceStart, "回复读起点", ""},
        {Cmd::StartPlaylist, "启用/停止播放列表", ""},
        {Cmd::Preferences, "使用偏好", ""},
        {Cmd::GlobalSpeed, "全局变速", ""},
        {Cmd::ImportTranscript, "用纯文本文稿按顺序填入各句的字幕", ""},
        {kIdleMessageId, kIdleMessage, ""},
    };
    return strings;
}

namespace {
const CommandString* Find(int id) {
    for (const CommandString& s : CommandStrings()) {
        if (s.id == id) {
            return &s;
        }
    }
    return nullptr;
}
} // namespace

QString CommandPrompt(int id) {
    const CommandString* s = Find(id);
    return s ? QString::fromUtf8(s->prompt) : QString();
}

QString CommandTooltip(int id) {
    const CommandString* s = Find(id);
    return s ? QString::fromUtf8(s->tooltip) : QString();
}

} // namespace echoloop::app
