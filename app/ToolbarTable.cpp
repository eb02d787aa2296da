/*
 * Holds two fixed tables, the toolbar's buttons and the texts of the commands, and answers text
 * lookups by command id. The tables keep untranslated source texts; CommandPrompt and
 * CommandTooltip find the row through Find and translate it only when asked, so the answer follows
 * the translators installed at that moment. The context name "CommandStrings" has to be the same
 * in the table's markers and in both translate calls, or the lookup misses and the source text is
 * shown. Each button id in the toolbar table also has a row, with a tooltip, in the string table.
 */
#include "app/ToolbarTable.h"

#include <QCoreApplication>

#include "player/core/CommandIds.h"

namespace echoloop::app {

namespace Cmd = echoloop::player::Cmd;

// Built on the first call and kept to the end of the run, so callers may hold on to the reference.
// A row written as {} takes the defaults of ToolbarButton, id 0 and an empty icon path, and that
// is what makes it a separator.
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

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it is.
// Some sources are Chinese and some English, such as "Set timer", so a Chinese interface needs
// translations too. A command without a toolbar button has "" as its tooltip and not a null
// pointer, because CommandTooltip reads the first character.
const std::vector<CommandString>& CommandStrings() {
    static const std::vector<CommandString> strings = {
        {Cmd::OpenFile, QT_TRANSLATE_NOOP("CommandStrings", "打开文件"),
         QT_TRANSLATE_NOOP("CommandStrings", "打开")},
        {Cmd::MiniDisplay, QT_TRANSLATE_NOOP("CommandStrings", "切换迷你显示"),
         QT_TRANSLATE_NOOP("CommandStrings", "显示模式")},
        {Cmd::ZoomIn, QT_TRANSLATE_NOOP("CommandStrings", "放大波形"),
         QT_TRANSLATE_NOOP("CommandStrings", "放大")},
        {Cmd::ZoomOut, QT_TRANSLATE_NOOP("CommandStrings", "缩小波形"),
         QT_TRANSLATE_NOOP("CommandStrings", "缩小")},
        {Cmd::AutoSplit, QT_TRANSLATE_NOOP("CommandStrings", "break into sentences automatically and mark"),
         QT_TRANSLATE_NOOP("CommandStrings", "自动断句")},
        {Cmd::InsertMark, QT_TRANSLATE_NOOP("CommandStrings", "在光标处插入断点"),
         QT_TRANSLATE_NOOP("CommandStrings", "插入断点")},
        {Cmd::DeleteMark, QT_TRANSLATE_NOOP("CommandStrings", "删除当前句的断点"),
         QT_TRANSLATE_NOOP("CommandStrings", "删除断点")},
        {Cmd::SaveMarks, QT_TRANSLATE_NOOP("CommandStrings", "保存断点和文本"),
         QT_TRANSLATE_NOOP("CommandStrings", "保存断点")},
        {Cmd::Dictation, QT_TRANSLATE_NOOP("CommandStrings", "打开或关闭听写本"),
         QT_TRANSLATE_NOOP("CommandStrings", "听写")},
        {Cmd::SubtitleBar, QT_TRANSLATE_NOOP("CommandStrings", "显示或隐藏字幕条"),
         QT_TRANSLATE_NOOP("CommandStrings", "显示字幕")},
        {Cmd::Faster, QT_TRANSLATE_NOOP("CommandStrings", "加快当前句"),
         QT_TRANSLATE_NOOP("CommandStrings", "变快")},
        {Cmd::Slower, QT_TRANSLATE_NOOP("CommandStrings", "放慢当前句"),
         QT_TRANSLATE_NOOP("CommandStrings", "变慢")},
        {Cmd::RepeatMode, QT_TRANSLATE_NOOP("CommandStrings", "复读模式开关"),
         QT_TRANSLATE_NOOP("CommandStrings", "复读模式")},
        {Cmd::PreviousSentence, QT_TRANSLATE_NOOP("CommandStrings", "快退"),
         QT_TRANSLATE_NOOP("CommandStrings", "上一句")},
        {Cmd::PlayPause, QT_TRANSLATE_NOOP("CommandStrings", "播放或暂停"),
         QT_TRANSLATE_NOOP("CommandStrings", "播放")},
        {Cmd::NextSentence, QT_TRANSLATE_NOOP("CommandStrings", "快进"),
         QT_TRANSLATE_NOOP("CommandStrings", "下一句")},
        {Cmd::Stop, QT_TRANSLATE_NOOP("CommandStrings", "停止播放"),
         QT_TRANSLATE_NOOP("CommandStrings", "停止")},
        {Cmd::FollowRead, QT_TRANSLATE_NOOP("CommandStrings", "自动跟读对比开关"),
         QT_TRANSLATE_NOOP("CommandStrings", "跟读对比")},
        {Cmd::Record, QT_TRANSLATE_NOOP("CommandStrings", "录音开关"),
         QT_TRANSLATE_NOOP("CommandStrings", "录音")},
        {Cmd::AutoSplitSettings, QT_TRANSLATE_NOOP("CommandStrings", "Auto-mark setting"), ""},
        {Cmd::TimerSettings, QT_TRANSLATE_NOOP("CommandStrings", "Set timer"), ""},
        {Cmd::BackToSentenceStart, QT_TRANSLATE_NOOP("CommandStrings", "回复读起点"), ""},
        {Cmd::StartPlaylist, QT_TRANSLATE_NOOP("CommandStrings", "启用/停止播放列表"), ""},
        {Cmd::Preferences, QT_TRANSLATE_NOOP("CommandStrings", "使用偏好"), ""},
        {Cmd::GlobalSpeed, QT_TRANSLATE_NOOP("CommandStrings", "全局变速"), ""},
        {Cmd::ImportTranscript, QT_TRANSLATE_NOOP("CommandStrings", "用纯文本文稿按顺序填入各句的字幕"), ""},
        {Cmd::ImportSubtitles,
         QT_TRANSLATE_NOOP("CommandStrings", "用带时间的字幕文件（SRT、VTT、ASS）断句并填入字幕"), ""},
        {kIdleMessageId, kIdleMessage, ""},
    };
    return strings;
}

namespace {
// Scans from the start, so with a repeated id the first row would win. The pointer leads into the
// static table, which does not change once built; it is null for an id without a row.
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
    return s ? QCoreApplication::translate("CommandStrings", s->prompt) : QString();
}

QString CommandTooltip(int id) {
    const CommandString* s = Find(id);
    // The null test must come before the tooltip's first character is read. A row with an empty
    // tooltip, such as Preferences, gives the same empty QString as an unknown id.
    return s && *s->tooltip ? QCoreApplication::translate("CommandStrings", s->tooltip) : QString();
}

} // namespace echoloop::app
