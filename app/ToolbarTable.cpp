#include "app/ToolbarTable.h"

namespace echoloop::app {

const std::vector<ToolbarButton>& MainToolbar() {
    static const std::vector<ToolbarButton> buttons = {
        {30016, ":/icons/open.svg"},
        {30003, ":/icons/mode.svg"},
        {32781, ":/icons/zoomin.svg"},
        {32782, ":/icons/zoomout.svg"},
        {30005, ":/icons/autosplit.svg"},
        {30006, ":/icons/insertmark.svg"},
        {30007, ":/icons/deletemark.svg"},
        {32844, ":/icons/savemarks.svg"},
        {32903, ":/icons/dictation.svg"},
        {30012, ":/icons/subtitle.svg"},
        {32902, ":/icons/faster.svg"},
        {30023, ":/icons/slower.svg"},
        {30008, ":/icons/repeat.svg"},
        {},
        {30002, ":/icons/previous.svg"},
        {30000, ":/icons/play.svg"},
        {30001, ":/icons/next.svg"},
        {30009, ":/icons/stop.svg"},
        {},
        {30024, ":/icons/follow.svg"},
        {32948, ":/icons/record.svg"},
    };
    return buttons;
}

const std::vector<CommandString>& CommandStrings() {
    static const std::vector<CommandString> strings = {
        {30016, "打开文件", "打开"},
        {30003, "切换迷你显示", "显示模式"},
        {32781, "放大波形", "放大"},
        {32782, "缩小波形", "缩小"},
        {30005, "break into sentences automatically and mark", "自动断句"},
        {30006, "在光标处插入断点", "插入断点"},
        {30007, "删除当前句的断点", "删除断点"},
        {32844, "保存断点和文本", "保存断点"},
        {32903, "打开或关闭听写本", "听写"},
        {30012, "显示或隐藏字幕条", "显示字幕"},
        {32902, "加快当前句", "变快"},
        {30023, "放慢当前句", "变慢"},
        {30008, "复读模式开关", "复读模式"},
        {30002, "快退", "上一句"},
        {30000, "播放或暂停", "播放"},
        {30001, "快进", "下一句"},
        {30009, "停止播放", "停止"},
        {30024, "自动跟读对比开关", "跟读对比"},
        {32948, "录音开关", "录音"},
        {30004, "Auto-mark setting", ""},
        {30019, "Set timer", ""},
        {30022, "回复读起点", ""},
        {32958, "启用/停止播放列表", ""},
        {32962, "使用偏好", ""},
        {32969, "全局变速", ""},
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
