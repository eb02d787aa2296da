<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccelDialog</name>
    <message>
        <source>播放/暂停:</source>
        <translation>Play/Pause:</translation>
    </message>
    <message>
        <source>下一句:</source>
        <translation>Next sentence:</translation>
    </message>
    <message>
        <source>上一句:</source>
        <translation>Previous sentence:</translation>
    </message>
    <message>
        <source>迷你显示:</source>
        <translation>Mini display:</translation>
    </message>
    <message>
        <source>自动断句参数设置:</source>
        <translation>Split settings:</translation>
    </message>
    <message>
        <source>自动断句:</source>
        <translation>Split automatically:</translation>
    </message>
    <message>
        <source>插入断点:</source>
        <translation>Insert mark:</translation>
    </message>
    <message>
        <source>删除断点:</source>
        <translation>Delete mark:</translation>
    </message>
    <message>
        <source>复读模式:</source>
        <translation>Repeat mode:</translation>
    </message>
    <message>
        <source>停止:</source>
        <translation>Stop:</translation>
    </message>
    <message>
        <source>平分显示:</source>
        <translation>Split display:</translation>
    </message>
    <message>
        <source>托盘显示:</source>
        <translation>Tray display:</translation>
    </message>
    <message>
        <source>显示字幕:</source>
        <translation>Show subtitles:</translation>
    </message>
    <message>
        <source>窗口上移:(上一首)</source>
        <translation>Window up (previous track):</translation>
    </message>
    <message>
        <source>窗口下移:(下一首)</source>
        <translation>Window down (next track):</translation>
    </message>
    <message>
        <source>自动复读配置:</source>
        <translation>Repeat settings:</translation>
    </message>
    <message>
        <source>打开文件:</source>
        <translation>Open file:</translation>
    </message>
    <message>
        <source>打开收藏夹:</source>
        <translation>Open favourites:</translation>
    </message>
    <message>
        <source>定时器运行:</source>
        <translation>Run timers:</translation>
    </message>
    <message>
        <source>定时器设置:</source>
        <translation>Timer settings:</translation>
    </message>
    <message>
        <source>帮助:</source>
        <translation>Help:</translation>
    </message>
    <message>
        <source>热键允许:</source>
        <translation>Hotkeys allowed:</translation>
    </message>
    <message>
        <source>回句首:</source>
        <translation>Back to sentence start:</translation>
    </message>
    <message>
        <source>变慢:</source>
        <translation>Slower:</translation>
    </message>
    <message>
        <source>跟读对比:</source>
        <translation>Follow-read:</translation>
    </message>
    <message>
        <source>快捷键和热键设置</source>
        <translation>Shortcut and Hotkey Settings</translation>
    </message>
    <message>
        <source>热键</source>
        <translation>Hotkey</translation>
    </message>
    <message>
        <source>插入断点热键</source>
        <translation>Insert mark hotkey</translation>
    </message>
    <message>
        <source>删除断点热键</source>
        <translation>Delete mark hotkey</translation>
    </message>
    <message>
        <source>平分显示设为 Ctrl + Tab</source>
        <translation>Set Split Display to Ctrl + Tab</translation>
    </message>
    <message>
        <source>缺省设置</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>（热键）</source>
        <translation>(hotkey)</translation>
    </message>
    <message>
        <source>“%1”已经用了 %2。先给“%1”换一个键，或在那里按退格键清空，再把 %2 给这里。</source>
        <translation>&quot;%1&quot; already uses %2. Give &quot;%1&quot; another key, or empty its field with Backspace, before giving %2 to this one.</translation>
    </message>
    <message>
        <source>%1 是“%2”的固定键，不能再给别的命令。</source>
        <translation>%1 is the fixed key of &quot;%2&quot; and cannot go to another command.</translation>
    </message>
</context>
<context>
    <name>CBackEdit</name>
    <message>
        <source>听写</source>
        <translation>Dictation</translation>
    </message>
</context>
<context>
    <name>CCollectDlg</name>
    <message>
        <source>没能记下播放列表放到了哪里：%1</source>
        <translation>Could not remember where you were in the playlist: %1</translation>
    </message>
</context>
<context>
    <name>CDialogSilence</name>
    <message>
        <source>自动断句参数设置</source>
        <translation>Split Settings</translation>
    </message>
    <message>
        <source>背景噪音平均值</source>
        <translation>Average background noise</translation>
    </message>
    <message>
        <source>缺省值</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>背景噪音平均值(1-100):</source>
        <translation>Average background noise (1-100):</translation>
    </message>
</context>
<context>
    <name>CDictationList</name>
    <message>
        <source>听写本</source>
        <translation>Dictation list</translation>
    </message>
    <message>
        <source>这一行的文字超过 %1 个字符，太长，不能在听写本里编辑；它原样保留。</source>
        <translation>The text of this row is longer than %1 characters, too long to edit in the dictation list; it is kept as it is.</translation>
    </message>
</context>
<context>
    <name>CDlgStep</name>
    <message>
        <source>移动步长设置</source>
        <translation>Move Settings</translation>
    </message>
    <message>
        <source>移动步长</source>
        <translation>Move step</translation>
    </message>
</context>
<context>
    <name>CIterateDialog</name>
    <message>
        <source>复读次数和延时</source>
        <translation>Repeats and Pause</translation>
    </message>
    <message>
        <source>复读次数</source>
        <translation>Number of plays</translation>
    </message>
    <message>
        <source>自适应延时系数</source>
        <translation>Pause after each play</translation>
    </message>
    <message>
        <source>复读次数(1-100)</source>
        <translation>Number of plays (1-100)</translation>
    </message>
    <message>
        <source>次</source>
        <translation>times</translation>
    </message>
    <message>
        <source>自适应延时系数(0-500)</source>
        <translation>Pause after each play, % of the sentence (0-500)</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>文件路径</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>采样数</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>播放状态</source>
        <translation>Play status</translation>
    </message>
    <message>
        <source>工具条</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>麦克风已打开</source>
        <translation>Microphone on</translation>
    </message>
    <message>
        <source>跟读开着：麦克风一直打开，录音在停顿开始时立即开始。</source>
        <translation>Follow-read is on: the microphone stays open, and recording starts as soon as the pause begins.</translation>
    </message>
    <message>
        <source>无效的参数。</source>
        <translation>Invalid argument.</translation>
    </message>
    <message>
        <source>Echoloop %1
复读机：逐句听、逐句跟读的语言学习播放器。

本程序是自由软件，依照 GNU 通用公共许可证第 3 版或（由您选择）任何更新的版本发布，不提供任何担保。</source>
        <translation>Echoloop %1
Sentence repeater: a player for language learners that listens and reads after the speaker one sentence at a time.

This program is free software, released under the GNU General Public License version 3 or (at your option) any later version, with no warranty.</translation>
    </message>
    <message>
        <source>关于 Echoloop</source>
        <translation>About Echoloop</translation>
    </message>
    <message>
        <source>设置没有保存，上次保存的设置保持不变。
%1</source>
        <translation>The settings were not saved; the settings saved last time stay as they were.
%1</translation>
    </message>
    <message>
        <source>没有系统托盘：窗口已最小化，可从任务栏恢复。</source>
        <translation>No system tray: the window has been minimised; restore it from the task bar.</translation>
    </message>
    <message>
        <source>没有找到能打开用户指南的程序，请用浏览器打开：
%1</source>
        <translation>No program was found to open the user guide. Please open it in a web browser:
%1</translation>
    </message>
    <message>
        <source>找不到用户指南，它应在：
%1</source>
        <translation>The user guide cannot be found. It should be at:
%1</translation>
    </message>
    <message>
        <source>没有找到浏览器，请自行打开网址：
%1</source>
        <translation>No web browser was found. Please open this address yourself:
%1</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>听写得分</source>
        <translation>Dictation score</translation>
    </message>
</context>
<context>
    <name>CMyHotKeyCtrl</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>CPreferenceDlg</name>
    <message>
        <source>播放列表自动跳转</source>
        <translation>Playlist auto jump</translation>
    </message>
    <message>
        <source>录音提示</source>
        <translation>Sound before recording</translation>
    </message>
    <message>
        <source>自适应断句参数</source>
        <translation>Adaptive split settings</translation>
    </message>
    <message>
        <source>UNICODE文本编码</source>
        <translation>UNICODE text encoding</translation>
    </message>
    <message>
        <source>全局变速，</source>
        <translation>Global speed,</translation>
    </message>
    <message>
        <source>记忆窗口样式</source>
        <translation>Remember the window style</translation>
    </message>
    <message>
        <source>生成句库后自动打开句库文件夹</source>
        <translation>Open the library folder after making a sentence library</translation>
    </message>
    <message>
        <source>程序启动后自动打开收藏夹</source>
        <translation>Open the favourites at start</translation>
    </message>
    <message>
        <source>关闭听写本的同时，关闭字幕条</source>
        <translation>Close the subtitle bar together with the dictation list</translation>
    </message>
    <message>
        <source>使用偏好</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>单次变速百分比(0-40%)</source>
        <translation>speed step in percent (0-40%)</translation>
    </message>
    <message>
        <source>请输入一个介于 %1 和 %2 之间的整数。</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
    <message>
        <source>重新打开时回到上次的句子</source>
        <translation>Return to the last sentence when reopening a recording</translation>
    </message>
    <message>
        <source>导入文稿作为字幕</source>
        <translation>Import transcripts as sentence texts</translation>
    </message>
    <message>
        <source>听写核对</source>
        <translation>Dictation check</translation>
    </message>
    <message>
        <source>显示当前句号和句数</source>
        <translation>Show the current sentence and the count</translation>
    </message>
    <message>
        <source>学习助手</source>
        <translation>Learning Aids</translation>
    </message>
</context>
<context>
    <name>CRizeDUZuzerIvazidView</name>
    <message>
        <source>随身听下载工具|*|</source>
        <translation>Portable player download tool|*|</translation>
    </message>
    <message>
        <source>所选文件不是可以运行的程序：
%1</source>
        <translation>The chosen file is not a program that can be run:
%1</translation>
    </message>
    <message>
        <source>无法启动下载工具：
%1</source>
        <translation>The download tool cannot be started:
%1</translation>
    </message>
    <message>
        <source>提示:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>无法创建句库文件夹：
%1</source>
        <translation>The sentence library folder cannot be created:
%1</translation>
    </message>
    <message>
        <source>句库没有生成完：
%1</source>
        <translation>The sentence library was not finished:
%1</translation>
    </message>
    <message>
        <source> 放弃处理</source>
        <translation> Given up</translation>
    </message>
    <message>
        <source>无法断句，可能背景噪声太大，
请尝试调整断句参数。（另外，
音乐不能断句。）</source>
        <translation>Cannot split into sentences; the background noise may be too loud.
Please try adjusting the split settings. (Music cannot
be split into sentences.)</translation>
    </message>
    <message>
        <source>无法打开该文件。
%1</source>
        <translation>Cannot open the file.
%1</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>无法打开该文件，请检查该文件是否存在。</source>
        <translation>Cannot open the file. Please check that it exists.</translation>
    </message>
    <message>
        <source>断点和字幕没有保存，原来的文件保持不变。
%1</source>
        <translation>The marks and subtitles were not saved; the file stays as it was.
%1</translation>
    </message>
    <message>
        <source>要保存断点和字幕吗？</source>
        <translation>Save the marks and subtitles?</translation>
    </message>
    <message>
        <source>播放器</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>要保存断点和文本吗？</source>
        <translation>Save the marks and texts?</translation>
    </message>
    <message>
        <source>声音服务已断开：暂时无声播放，声音服务恢复后的下一次播放会重新出声。</source>
        <translation>The sound service was disconnected: playing silently for now. Sound comes back with the next play after the sound service returns.</translation>
    </message>
    <message>
        <source>第 %1 句，共 %2 句</source>
        <translation>Sentence %1 of %2</translation>
    </message>
    <message>
        <source>%1 已存在。
要替换它吗？</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>字幕字体</source>
        <translation>Subtitle Font</translation>
    </message>
    <message>
        <source>编辑器字体</source>
        <translation>Editor Font</translation>
    </message>
    <message>
        <source>字幕背景</source>
        <translation>Subtitle Background</translation>
    </message>
    <message>
        <source>编辑器背景</source>
        <translation>Editor Background</translation>
    </message>
    <message>
        <source>跟读开着，但句子后的停顿不足 0.5 秒，录不下跟读：请在“自动复读配置”（Ctrl + I）里把停顿调长。</source>
        <translation>Follow-read is on, but the pause after each sentence is shorter than 0.5 s, too short to record you: lengthen the pause in Repeat Settings (Ctrl + I).</translation>
    </message>
    <message>
        <source>没能记下这个录音学到了哪里：%1</source>
        <translation>Could not remember where you are in this recording: %1</translation>
    </message>
    <message>
        <source>回到上次停下的地方：第 %1 句</source>
        <translation>Back where you left off: sentence %1</translation>
    </message>
    <message>
        <source>回到上次停下的地方</source>
        <translation>Back where you left off</translation>
    </message>
    <message>
        <source>，速度 %1%</source>
        <translation>, speed %1%</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>所有文件</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>请先打开录音并断句，再导入文稿。</source>
        <translation>Open a recording and split it into sentences before importing a transcript.</translation>
    </message>
    <message>
        <source>这个文件太大，不像是一段录音的文稿。</source>
        <translation>This file is too large to be the transcript of one recording.</translation>
    </message>
    <message>
        <source>无法读取该文稿文件。</source>
        <translation>Cannot read the transcript file.</translation>
    </message>
    <message>
        <source>文稿里没有文字。</source>
        <translation>The transcript holds no text.</translation>
    </message>
    <message>
        <source>已按顺序填入 %1 句的文本。</source>
        <translation>Filled the texts of %1 sentences in order.</translation>
    </message>
    <message>
        <source>文稿 %1 句，录音 %2 句</source>
        <translation>Transcript %1 sentences, recording %2</translation>
    </message>
    <message>
        <source>断点文件 %1 只读到了第 %2 行：那里有一个零字节，后面的断点和字幕没有读入。
保存断点会覆盖整个文件，保存之前会先问您。</source>
        <translation>The marks file %1 was read only up to line %2: a zero byte stands there, and the marks and texts after it were not read.
Saving the marks replaces the whole file; you will be asked first.</translation>
    </message>
    <message>
        <source>断点文件只读到了第 %1 行，保存会丢掉它后面的内容。
仍然保存吗？</source>
        <translation>The marks file was read only up to line %1; saving loses what follows it.
Save anyway?</translation>
    </message>
    <message>
        <source>已按顺序填入 %1 句的文本。断点没有移动。</source>
        <translation>Filled the texts of %1 sentences in order. The marks were not moved.</translation>
    </message>
    <message>
        <source>重新断句会丢掉现有的 %1 句文本，无法撤销。
仍然重新断句吗？</source>
        <translation>Splitting again discards the texts of %1 sentences, and cannot be undone.
Split again anyway?</translation>
    </message>
    <message>
        <source>断点和字幕无法保存在录音旁边。
%1
要把它们另存到别处吗？</source>
        <translation>The marks and texts cannot be saved beside the recording.
%1
Save them somewhere else?</translation>
    </message>
    <message>
        <source>断点和字幕文件|*.lrc</source>
        <translation>Marks and texts|*.lrc</translation>
    </message>
    <message>
        <source>断点和字幕没有保存。
%1</source>
        <translation>The marks and texts were not saved.
%1</translation>
    </message>
    <message>
        <source>断点和字幕已另存为 %1</source>
        <translation>Marks and texts saved as %1</translation>
    </message>
    <message>
        <source>文稿会替换现有的 %1 句文本。
仍然导入吗？</source>
        <translation>The transcript replaces the texts of %1 sentences.
Import it anyway?</translation>
    </message>
    <message>
        <source>句库文件夹里已经有这个录音的句库：
%1
要删除这些句库文件，重新生成句库吗？</source>
        <translation>The library folder already holds a sentence library of this recording:
%1
Delete its sentence files and make the library again?</translation>
    </message>
    <message>
        <source>该句库的文件夹已经含有文件，请您确认并删空后再操作。
%1</source>
        <translation>The folder of this sentence library already holds files. Please check it and empty it, then try again.
%1</translation>
    </message>
    <message>
        <source>旧的句库文件没能删除：
%1
%2</source>
        <translation>A file of the earlier library could not be deleted:
%1
%2</translation>
    </message>
    <message>
        <source>句库已生成：%1（断点多于%2个，其后的句子没有生成）</source>
        <translation>Sentence library written: %1 (the marks file holds more than %2 marks; the sentences after them were left out)</translation>
    </message>
    <message>
        <source>句库已生成：%1</source>
        <translation>Sentence library written: %1</translation>
    </message>
    <message>
        <source>字幕文件</source>
        <translation>Subtitle files</translation>
    </message>
    <message>
        <source>文件内的字幕轨 %1</source>
        <translation>subtitle track %1 inside the file</translation>
    </message>
    <message>
        <source>断点和字幕取自 %1（尚未保存）</source>
        <translation>Marks and texts taken from %1 (not saved yet)</translation>
    </message>
    <message>
        <source>导入字幕会替换现有的断点和字幕。继续吗？</source>
        <translation>Importing subtitles replaces the marks and texts there are now. Go on?</translation>
    </message>
    <message>
        <source>这个字幕文件太大。</source>
        <translation>This subtitle file is too large.</translation>
    </message>
    <message>
        <source>这个文件里没有带时间的字幕。</source>
        <translation>This file holds no timed subtitles.</translation>
    </message>
    <message>
        <source>无法读取该字幕文件。</source>
        <translation>The subtitle file cannot be read.</translation>
    </message>
    <message>
        <source>请先打开录音，再导入字幕。</source>
        <translation>Open a recording first, then import subtitles.</translation>
    </message>
</context>
<context>
    <name>CSubtitleBar</name>
    <message>
        <source>字幕条</source>
        <translation>Subtitle bar</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source>周日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>提示语</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>定时器%1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>定时器%1时间</source>
        <translation>Timer %1 time</translation>
    </message>
    <message>
        <source>提示语%1</source>
        <translation>Prompt %1</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Shut down</translation>
    </message>
    <message>
        <source>定时器%1关机</source>
        <translation>Timer %1 shuts down</translation>
    </message>
    <message>
        <source>(休息日)</source>
        <translation>(Rest days)</translation>
    </message>
    <message>
        <source>休息日</source>
        <translation>Rest days</translation>
    </message>
</context>
<context>
    <name>CTitleDlg</name>
    <message>
        <source>我喜欢的话</source>
        <translation>Favourite Saying</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CToolMangement</name>
    <message>
        <source>工具管理：添加程序、文档或网页</source>
        <translation>Tool Management: Add Programs, Documents or Web Pages</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>工具名称</source>
        <translation>Tool name</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>工具列表</source>
        <translation>Tool list</translation>
    </message>
    <message>
        <source>所有文件 (*)|*</source>
        <translation>All files (*)|*</translation>
    </message>
    <message>
        <source>最多可以添加8个程序或文档!</source>
        <translation>At most 8 programs or documents can be added!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>文件名不可以为空！</source>
        <translation>The file name cannot be empty!</translation>
    </message>
</context>
<context>
    <name>CommandStrings</name>
    <message>
        <source>打开文件</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>切换迷你显示</source>
        <translation>Switch to or from mini display</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>Display Mode</translation>
    </message>
    <message>
        <source>放大波形</source>
        <translation>Zoom in on the waveform</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小波形</source>
        <translation>Zoom out of the waveform</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>break into sentences automatically and mark</source>
        <translation>Break into sentences automatically and mark them</translation>
    </message>
    <message>
        <source>自动断句</source>
        <translation>Split Automatically</translation>
    </message>
    <message>
        <source>在光标处插入断点</source>
        <translation>Insert a mark at the cursor</translation>
    </message>
    <message>
        <source>插入断点</source>
        <translation>Insert Mark</translation>
    </message>
    <message>
        <source>删除当前句的断点</source>
        <translation>Delete the mark of the current sentence</translation>
    </message>
    <message>
        <source>删除断点</source>
        <translation>Delete Mark</translation>
    </message>
    <message>
        <source>保存断点和文本</source>
        <translation>Save the marks and texts</translation>
    </message>
    <message>
        <source>保存断点</source>
        <translation>Save Marks</translation>
    </message>
    <message>
        <source>打开或关闭听写本</source>
        <translation>Open or close the dictation list</translation>
    </message>
    <message>
        <source>听写</source>
        <translation>Dictation</translation>
    </message>
    <message>
        <source>显示或隐藏字幕条</source>
        <translation>Show or hide the subtitle bar</translation>
    </message>
    <message>
        <source>显示字幕</source>
        <translation>Show Subtitles</translation>
    </message>
    <message>
        <source>加快当前句</source>
        <translation>Speed up the current sentence</translation>
    </message>
    <message>
        <source>变快</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>放慢当前句</source>
        <translation>Slow down the current sentence</translation>
    </message>
    <message>
        <source>变慢</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>复读模式开关</source>
        <translation>Switch repeat mode on or off</translation>
    </message>
    <message>
        <source>复读模式</source>
        <translation>Repeat Mode</translation>
    </message>
    <message>
        <source>快退</source>
        <translation>Rewind</translation>
    </message>
    <message>
        <source>上一句</source>
        <translation>Previous Sentence</translation>
    </message>
    <message>
        <source>播放或暂停</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>快进</source>
        <translation>Fast forward</translation>
    </message>
    <message>
        <source>下一句</source>
        <translation>Next Sentence</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Stop playback</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>自动跟读对比开关</source>
        <translation>Switch automatic follow-read on or off</translation>
    </message>
    <message>
        <source>跟读对比</source>
        <translation>Follow-Read</translation>
    </message>
    <message>
        <source>录音开关</source>
        <translation>Start or stop recording</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Auto-mark setting</source>
        <translation>Auto-mark setting</translation>
    </message>
    <message>
        <source>Set timer</source>
        <translation>Set timer</translation>
    </message>
    <message>
        <source>回复读起点</source>
        <translation>Back to the start of the repeat</translation>
    </message>
    <message>
        <source>启用/停止播放列表</source>
        <translation>Start or stop the playlist</translation>
    </message>
    <message>
        <source>使用偏好</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>全局变速</source>
        <translation>Global speed</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>用纯文本文稿按顺序填入各句的字幕</source>
        <translation>Fill the sentences&apos; texts in order from a plain-text transcript</translation>
    </message>
    <message>
        <source>用带时间的字幕文件（SRT、VTT、ASS）断句并填入字幕</source>
        <translation>Split into sentences and fill their texts from a timed subtitle file (SRT, VTT, ASS)</translation>
    </message>
</context>
<context>
    <name>DictationCheck</name>
    <message>
        <source>%1 应为 %2</source>
        <translation>%1 should be %2</translation>
    </message>
    <message>
        <source>✔ 100%</source>
        <translation>✔ 100%</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>得分 %1%</source>
        <translation>score %1%</translation>
    </message>
    <message>
        <source>漏写：%1</source>
        <translation>missed: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>写错：%1</source>
        <translation>wrong: %1</translation>
    </message>
    <message>
        <source>多写：%1</source>
        <translation>extra: %1</translation>
    </message>
    <message>
        <source>全对</source>
        <translation>all correct</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>听写检查：还没有检查过的句子</source>
        <translation>Dictation check: no sentence checked yet</translation>
    </message>
    <message>
        <source>听写得分 %1%（已检查 %2 句，其中 %3 句有错）</source>
        <translation>Dictation score %1% (%2 sentences checked, %3 with mistakes)</translation>
    </message>
    <message>
        <source>检查听写要对照句子的文本：这段录音的句子还没有文本。</source>
        <translation>Checking a dictation needs the sentences&apos; texts: this recording&apos;s sentences have no text yet.</translation>
    </message>
    <message>
        <source>错句都已改对：复读所有句子。</source>
        <translation>All mistakes are put right: repeating all sentences.</translation>
    </message>
    <message>
        <source>先用“检查听写”(Ctrl+J) 写下并检查听到的句子，再重放错句。</source>
        <translation>First write down and check what you hear with Check Dictation (Ctrl+J), then replay the mistakes.</translation>
    </message>
    <message>
        <source>不再只重放错句：复读所有句子。</source>
        <translation>No longer replaying only the mistakes: repeating all sentences.</translation>
    </message>
    <message>
        <source>没有错句可重放：检查过的句子都对了。</source>
        <translation>No mistakes to replay: every checked sentence is right.</translation>
    </message>
    <message>
        <source>复读错句：第 %1 句（再按 Ctrl+E 复读所有句子）</source>
        <translation>Replaying mistakes: sentences %1 (press Ctrl+E again to repeat all sentences)</translation>
    </message>
    <message>
        <source>听写内容未能保存：%1</source>
        <translation>The dictation was not saved: %1</translation>
    </message>
    <message>
        <source>检查听写	Ctrl+J</source>
        <translation>Check Dictation	Ctrl+J</translation>
    </message>
    <message>
        <source>重放错句	Ctrl+E</source>
        <translation>Replay Mistakes	Ctrl+E</translation>
    </message>
    <message>
        <source>听写内容没有保存。
%1
要再保存一次吗？</source>
        <translation>Your dictation was not saved.
%1
Try saving it again?</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not an audio CD track.</source>
        <translation>The file %1 is not an audio CD track.</translation>
    </message>
    <message>
        <source>The file %1 names no valid CD track.</source>
        <translation>The file %1 names no valid CD track.</translation>
    </message>
    <message>
        <source>No CD drive with a disc was found to read %1.</source>
        <translation>No CD drive with a disc was found to read %1.</translation>
    </message>
    <message>
        <source>Cannot open the CD %1 to read %2.</source>
        <translation>Cannot open the CD %1 to read %2.</translation>
    </message>
    <message>
        <source>The CD in %1 cannot be read as an audio CD.</source>
        <translation>The CD in %1 cannot be read as an audio CD.</translation>
    </message>
    <message>
        <source>The disc cannot be read as an audio CD.</source>
        <translation>The disc cannot be read as an audio CD.</translation>
    </message>
    <message>
        <source>The disc has no audio track %1 (named by %2).</source>
        <translation>The disc has no audio track %1 (named by %2).</translation>
    </message>
    <message>
        <source>The disc&apos;s track %1 cannot be read.</source>
        <translation>The disc&apos;s track %1 cannot be read.</translation>
    </message>
    <message>
        <source>Out of memory while reading the CD.</source>
        <translation>Out of memory while reading the CD.</translation>
    </message>
    <message>
        <source>Reading track %1 from the CD failed.</source>
        <translation>Reading track %1 from the CD failed.</translation>
    </message>
    <message>
        <source>The file %1 uses an audio format that cannot be decoded (%2).</source>
        <translation>The file %1 uses an audio format that cannot be decoded (%2).</translation>
    </message>
    <message>
        <source>Cannot start decoding %1: its audio format is damaged.</source>
        <translation>Cannot start decoding %1: its audio format is damaged.</translation>
    </message>
    <message>
        <source>Out of memory while decoding %1.</source>
        <translation>Out of memory while decoding %1.</translation>
    </message>
    <message>
        <source>Cannot convert the samples of %1.</source>
        <translation>Cannot convert the samples of %1.</translation>
    </message>
    <message>
        <source>Out of memory while opening %1.</source>
        <translation>Out of memory while opening %1.</translation>
    </message>
    <message>
        <source>The file %1 is not an audio file that can be played, or it is damaged.</source>
        <translation>The file %1 is not an audio file that can be played, or it is damaged.</translation>
    </message>
    <message>
        <source>The file %1 contains no audio.</source>
        <translation>The file %1 contains no audio.</translation>
    </message>
    <message>
        <source>The file %1 contains no audio that can be decoded.</source>
        <translation>The file %1 contains no audio that can be decoded.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;.</source>
        <translation>Cannot read &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file.</source>
        <translation>%1 is a folder, not an audio file.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a FIFO or a socket).</source>
        <translation>%1 is not a regular file (a device, a FIFO or a socket).</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (no permission).</source>
        <translation>The file %1 cannot be read (no permission).</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>The file %1 is empty.</translation>
    </message>
    <message>
        <source>Out of memory while opening the file.</source>
        <translation>Out of memory while opening the file.</translation>
    </message>
    <message>
        <source>The file %1 claims a sample rate of %2 Hz; only %3 to %4 Hz can be played. The file is damaged.</source>
        <translation>The file %1 claims a sample rate of %2 Hz; only %3 to %4 Hz can be played. The file is damaged.</translation>
    </message>
    <message>
        <source>The file %1 claims %2 channels; only 1 to %3 can be played. The file is damaged.</source>
        <translation>The file %1 claims %2 channels; only 1 to %3 can be played. The file is damaged.</translation>
    </message>
    <message>
        <source>Unknown sound: %1</source>
        <translation>Unknown sound: %1</translation>
    </message>
    <message>
        <source>Cannot prepare the sound %1.</source>
        <translation>Cannot prepare the sound %1.</translation>
    </message>
    <message>
        <source>The file could not be decoded: %1</source>
        <translation>The file could not be decoded: %1</translation>
    </message>
    <message>
        <source>The format of audio that is already there cannot be changed.</source>
        <translation>The format of audio that is already there cannot be changed.</translation>
    </message>
    <message>
        <source>Unsupported format: %1 Hz, %2 channels.</source>
        <translation>Unsupported format: %1 Hz, %2 channels.</translation>
    </message>
    <message>
        <source>The audio cannot be edited while recording.</source>
        <translation>The audio cannot be edited while recording.</translation>
    </message>
    <message>
        <source>Unknown display kind %1.</source>
        <translation>Unknown display kind %1.</translation>
    </message>
    <message>
        <source>The tempo must be a positive percentage.</source>
        <translation>The tempo must be a positive percentage.</translation>
    </message>
    <message>
        <source>A silence cannot be shorter than nothing.</source>
        <translation>A silence cannot be shorter than nothing.</translation>
    </message>
    <message>
        <source>Region %1 does not exist (there are %2).</source>
        <translation>Region %1 does not exist (there are %2).</translation>
    </message>
    <message>
        <source>No region is current.</source>
        <translation>No region is current.</translation>
    </message>
    <message>
        <source>Cannot change the speed to %1 %.</source>
        <translation>Cannot change the speed to %1 %.</translation>
    </message>
    <message>
        <source>Cannot set up the audio resampler.</source>
        <translation>Cannot set up the audio resampler.</translation>
    </message>
    <message>
        <source>Audio resampling failed.</source>
        <translation>Audio resampling failed.</translation>
    </message>
    <message>
        <source>No WMA encoder is available.</source>
        <translation>No WMA encoder is available.</translation>
    </message>
    <message>
        <source>No Ogg Vorbis encoder is available.</source>
        <translation>No Ogg Vorbis encoder is available.</translation>
    </message>
    <message>
        <source>Cannot create the container</source>
        <translation>Cannot create the container</translation>
    </message>
    <message>
        <source>Audio conversion failed</source>
        <translation>Audio conversion failed</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Cannot finish the file</source>
        <translation>Cannot finish the file</translation>
    </message>
    <message>
        <source>Writing the file failed</source>
        <translation>Writing the file failed</translation>
    </message>
    <message>
        <source>Cannot start the audio encoder</source>
        <translation>Cannot start the audio encoder</translation>
    </message>
    <message>
        <source>Cannot set up the stream</source>
        <translation>Cannot set up the stream</translation>
    </message>
    <message>
        <source>Cannot write the file header</source>
        <translation>Cannot write the file header</translation>
    </message>
    <message>
        <source>Cannot set up the audio converter</source>
        <translation>Cannot set up the audio converter</translation>
    </message>
    <message>
        <source>Audio encoding failed</source>
        <translation>Audio encoding failed</translation>
    </message>
    <message>
        <source>Writing the VOX file failed: %1</source>
        <translation>Writing the VOX file failed: %1</translation>
    </message>
    <message>
        <source>Cannot write CD tracks (.cda): an audio CD cannot be recorded this way. Choose another file type.</source>
        <translation>Cannot write CD tracks (.cda): an audio CD cannot be recorded this way. Choose another file type.</translation>
    </message>
    <message>
        <source>Cannot save as &quot;%1&quot;: unknown file type. Use .wav, .mp3, .ogg, .wma or .vox.</source>
        <translation>Cannot save as &quot;%1&quot;: unknown file type. Use .wav, .mp3, .ogg, .wma or .vox.</translation>
    </message>
    <message>
        <source>Cannot save audio with %1 Hz and %2 channels.</source>
        <translation>Cannot save audio with %1 Hz and %2 channels.</translation>
    </message>
    <message>
        <source>Cannot save: the audio samples are missing.</source>
        <translation>Cannot save: the audio samples are missing.</translation>
    </message>
    <message>
        <source>Writing the MP3 file failed: %1</source>
        <translation>Writing the MP3 file failed: %1</translation>
    </message>
    <message>
        <source>Cannot store the title in the MP3 file.</source>
        <translation>Cannot store the title in the MP3 file.</translation>
    </message>
    <message>
        <source>Cannot start the MP3 encoder.</source>
        <translation>Cannot start the MP3 encoder.</translation>
    </message>
    <message>
        <source>The MP3 encoder refuses %1 Hz at %2 kbps.</source>
        <translation>The MP3 encoder refuses %1 Hz at %2 kbps.</translation>
    </message>
    <message>
        <source>MP3 encoding failed (LAME error %1).</source>
        <translation>MP3 encoding failed (LAME error %1).</translation>
    </message>
    <message>
        <source>MP3 files hold one or two channels, not %1.</source>
        <translation>MP3 files hold one or two channels, not %1.</translation>
    </message>
    <message>
        <source>Writing the MP3 file failed: cannot seek.</source>
        <translation>Writing the MP3 file failed: cannot seek.</translation>
    </message>
    <message>
        <source>Writing the WAV file failed: %1</source>
        <translation>Writing the WAV file failed: %1</translation>
    </message>
    <message>
        <source>The recording is too long for a WAV file (more than 4 GB).</source>
        <translation>The recording is too long for a WAV file (more than 4 GB).</translation>
    </message>
    <message>
        <source>Cannot map an empty sample store.</source>
        <translation>Cannot map an empty sample store.</translation>
    </message>
    <message>
        <source>Cannot map the decoded samples into memory: %1</source>
        <translation>Cannot map the decoded samples into memory: %1</translation>
    </message>
    <message>
        <source>Cannot create the cache folder &quot;%1&quot;.</source>
        <translation>Cannot create the cache folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in &quot;%1&quot;: %2</source>
        <translation>Cannot create a temporary file in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot store the decoded samples in the cache folder: %1</source>
        <translation>Cannot store the decoded samples in the cache folder: %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>the disk reported an input/output error</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; it is not written through.</source>
        <translation>%1 is a symbolic link; it is not written through.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 is read-only.</translation>
    </message>
    <message>
        <source>Writing %1 failed</source>
        <translation>Writing %1 failed</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Cannot replace %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The file %1 has no sound track %2; it has %3.</source>
        <translation>The file %1 has no sound track %2; it has %3.</translation>
    </message>
    <message>
        <source>The file %1 is of a kind that cannot be opened. Supported kinds: %2.</source>
        <translation>The file %1 is of a kind that cannot be opened. Supported kinds: %2.</translation>
    </message>
    <message>
        <source>The subtitles of %1 are of a kind that cannot be read.</source>
        <translation>The subtitles of %1 are of a kind that cannot be read.</translation>
    </message>
    <message>
        <source>The file %1 has no subtitle track %2; it has %3.</source>
        <translation>The file %1 has no subtitle track %2; it has %3.</translation>
    </message>
    <message>
        <source>Subtitle track %1 of %2 holds pictures, not text.</source>
        <translation>Subtitle track %1 of %2 holds pictures, not text.</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>正在生成句库…</source>
        <translation>Making the sentence library…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FontColourDialog</name>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>Hotkeys</name>
    <message>
        <source>此桌面不提供全局热键：快捷键只在窗口有焦点时有效。</source>
        <translation>This desktop offers no global hotkeys: the shortcuts work only while the window has the focus.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>最近的文件</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>打开	F8</source>
        <translation>Open	F8</translation>
    </message>
    <message>
        <source>收藏夹	F5</source>
        <translation>Favourites	F5</translation>
    </message>
    <message>
        <source>保存录音</source>
        <translation>Save Recording</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>清波</source>
        <translation>Waveform</translation>
    </message>
    <message>
        <source>烈焰</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>我喜欢的话</source>
        <translation>Favourite Saying</translation>
    </message>
    <message>
        <source>工具条</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>状态条</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>字幕	F6</source>
        <translation>Subtitles	F6</translation>
    </message>
    <message>
        <source>迷你显示	F9</source>
        <translation>Mini Display	F9</translation>
    </message>
    <message>
        <source>平分显示	Ctrl + Tab</source>
        <translation>Split Display	Ctrl + Tab</translation>
    </message>
    <message>
        <source>窗口上移(上一首)	Page Up</source>
        <translation>Window Up (Previous Track)	Page Up</translation>
    </message>
    <message>
        <source>窗口下移(下一首)	Page Down</source>
        <translation>Window Down (Next Track)	Page Down</translation>
    </message>
    <message>
        <source>移动设置</source>
        <translation>Move Settings</translation>
    </message>
    <message>
        <source>操作(&amp;C)</source>
        <translation>&amp;Controls</translation>
    </message>
    <message>
        <source>复读	F10</source>
        <translation>Repeat	F10</translation>
    </message>
    <message>
        <source>播放/暂停	\</source>
        <translation>Play/Pause	\</translation>
    </message>
    <message>
        <source>上一句	[</source>
        <translation>Previous Sentence	[</translation>
    </message>
    <message>
        <source>下一句	]</source>
        <translation>Next Sentence	]</translation>
    </message>
    <message>
        <source>回句首	=</source>
        <translation>Back to Sentence Start	=</translation>
    </message>
    <message>
        <source>停止	Ctrl + \</source>
        <translation>Stop	Ctrl + \</translation>
    </message>
    <message>
        <source>变慢	F11</source>
        <translation>Slower	F11</translation>
    </message>
    <message>
        <source>变快</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>录音重放</source>
        <translation>Replay Recording</translation>
    </message>
    <message>
        <source>启动播放列表</source>
        <translation>Start Playlist</translation>
    </message>
    <message>
        <source>乱序播放</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>定时器(&amp;T)</source>
        <translation>&amp;Timers</translation>
    </message>
    <message>
        <source>设置	Ctrl + T</source>
        <translation>Settings	Ctrl + T</translation>
    </message>
    <message>
        <source>运行	Ctrl + R</source>
        <translation>Run	Ctrl + R</translation>
    </message>
    <message>
        <source>断句(&amp;M)</source>
        <translation>&amp;Marks</translation>
    </message>
    <message>
        <source>自动断句	F2</source>
        <translation>Split Automatically	F2</translation>
    </message>
    <message>
        <source>插入断点	F3</source>
        <translation>Insert Mark	F3</translation>
    </message>
    <message>
        <source>删除断点	F4</source>
        <translation>Delete Mark	F4</translation>
    </message>
    <message>
        <source>保存断点</source>
        <translation>Save Marks</translation>
    </message>
    <message>
        <source>参数设置	Ctrl + A</source>
        <translation>Split Settings	Ctrl + A</translation>
    </message>
    <message>
        <source>复读与跟读(&amp;A)</source>
        <translation>Repe&amp;at &amp;&amp; Follow-Read</translation>
    </message>
    <message>
        <source>自动复读配置	Ctrl + I</source>
        <translation>Repeat Settings	Ctrl + I</translation>
    </message>
    <message>
        <source>自动跟读对比	F12</source>
        <translation>Automatic Follow-Read	F12</translation>
    </message>
    <message>
        <source>录音回放音量</source>
        <translation>Recording Volume</translation>
    </message>
    <message>
        <source>听写及工具(&amp;W)</source>
        <translation>&amp;Dictation</translation>
    </message>
    <message>
        <source>听写</source>
        <translation>Dictation</translation>
    </message>
    <message>
        <source>工具管理</source>
        <translation>Tool Management</translation>
    </message>
    <message>
        <source>随身听(&amp;D)</source>
        <translation>&amp;Portable Player</translation>
    </message>
    <message>
        <source>生成句库 </source>
        <translation>Make Sentence Library</translation>
    </message>
    <message>
        <source>下载句库</source>
        <translation>Download Library</translation>
    </message>
    <message>
        <source>用LRC命名</source>
        <translation>Name by LRC</translation>
    </message>
    <message>
        <source>下载工具设置</source>
        <translation>Download Tool Settings</translation>
    </message>
    <message>
        <source>快捷键(&amp;K)</source>
        <translation>Sh&amp;ortcuts</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>Shortcut Settings</translation>
    </message>
    <message>
        <source>热键允许	Ctrl + H</source>
        <translation>Hotkeys Allowed	Ctrl + H</translation>
    </message>
    <message>
        <source>设置(&amp;Z)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>字幕字体</source>
        <translation>Subtitle Font</translation>
    </message>
    <message>
        <source>字幕背景</source>
        <translation>Subtitle Background</translation>
    </message>
    <message>
        <source>编辑器字体</source>
        <translation>Editor Font</translation>
    </message>
    <message>
        <source>编辑器背景</source>
        <translation>Editor Background</translation>
    </message>
    <message>
        <source>缺省配色</source>
        <translation>Default Colours</translation>
    </message>
    <message>
        <source>播放列表自动跳转</source>
        <translation>Playlist Auto Jump</translation>
    </message>
    <message>
        <source>断句参数自适应</source>
        <translation>Adaptive Split</translation>
    </message>
    <message>
        <source>全局变速</source>
        <translation>Global Speed</translation>
    </message>
    <message>
        <source>使用偏好</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>用户指南	F1</source>
        <translation>User Guide	F1</translation>
    </message>
    <message>
        <source>官方网站</source>
        <translation>Official Web Site</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>外语听力社区(合作网站)</source>
        <translation>Listening Community (Partner Site)</translation>
    </message>
    <message>
        <source>导入文稿...</source>
        <translation>Import Transcript...</translation>
    </message>
    <message>
        <source>检查听写	Ctrl + J</source>
        <translation>Check Dictation	Ctrl + J</translation>
    </message>
    <message>
        <source>重放错句	Ctrl + E</source>
        <translation>Replay Mistakes	Ctrl + E</translation>
    </message>
    <message>
        <source>导入字幕...</source>
        <translation>Import Subtitles...</translation>
    </message>
    <message>
        <source>对比上一遍录音	Ctrl + K</source>
        <translation>Compare Last Take	Ctrl + K</translation>
    </message>
    <message>
        <source>原句与录音对听	Ctrl + B</source>
        <translation>Sentence Then Take (A/B)	Ctrl + B</translation>
    </message>
</context>
<context>
    <name>MarkList</name>
    <message>
        <source>断句数量超过%1句，无法再插入断点。</source>
        <translation>More than %1 sentences: no more marks can be inserted.</translation>
    </message>
    <message>
        <source>断句数量超过%1句，可能声音文件太长
或者背景噪音参数值设得太大。</source>
        <translation>More than %1 sentences: the sound file may be too long
or the background noise setting too high.</translation>
    </message>
</context>
<context>
    <name>MediaExtensions</name>
    <message>
        <source>所有支持的声音文件</source>
        <translation>All supported sound files</translation>
    </message>
    <message>
        <source>声音文件</source>
        <translation>Sound files</translation>
    </message>
    <message>
        <source>视频文件</source>
        <translation>Video files</translation>
    </message>
</context>
<context>
    <name>OkCancelButtons</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OpenProgress</name>
    <message>
        <source>正在打开 %1 …</source>
        <translation>Opening %1 …</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PlaceText</name>
    <message>
        <source>第 %1 句 / 共 %2 句</source>
        <translation>Sentence %1 / %2</translation>
    </message>
</context>
<context>
    <name>PortalHotkeyService</name>
    <message>
        <source>播放/暂停</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>下一句</source>
        <translation>Next sentence</translation>
    </message>
    <message>
        <source>上一句</source>
        <translation>Previous sentence</translation>
    </message>
    <message>
        <source>迷你显示</source>
        <translation>Mini display</translation>
    </message>
    <message>
        <source>回句首</source>
        <translation>Back to sentence start</translation>
    </message>
    <message>
        <source>插入断点</source>
        <translation>Insert mark</translation>
    </message>
    <message>
        <source>删除断点</source>
        <translation>Delete mark</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot write the settings to %1: %2</source>
        <translation>Cannot write the settings to %1: %2</translation>
    </message>
    <message>
        <source>no write access or the disk is full</source>
        <translation>no write access or the disk is full</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file, so it was not read; the program starts with the default settings.</source>
        <translation>The settings file %1 is not a regular file, so it was not read; the program starts with the default settings.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>it is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>it is a link to something that is not a regular file</source>
        <translation>it is a link to something that is not a regular file</translation>
    </message>
</context>
<context>
    <name>StatusPane</name>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Rec</translation>
    </message>
    <message>
        <source>回放</source>
        <translation>Replay</translation>
    </message>
</context>
<context>
    <name>TakeCompare</name>
    <message>
        <source>没有打开录音，无从对比。</source>
        <translation>No recording is open: there is nothing to compare with.</translation>
    </message>
    <message>
        <source>还没有录音：先跟读或录一遍再对比。</source>
        <translation>There is no take yet: follow-read or record one, then compare.</translation>
    </message>
    <message>
        <source>这个录音的采样率无法分析，不能对比。</source>
        <translation>This recording&apos;s sample rate cannot be analysed, so it cannot be compared.</translation>
    </message>
    <message>
        <source>没能记下这一遍的分数：%1</source>
        <translation>Could not keep this take&apos;s score: %1</translation>
    </message>
    <message>
        <source>第 %1 句：这一遍 %2 分，之前最好 %3 分，上一遍 %4 分</source>
        <translation>Sentence %1: this take scores %2; best before %3, last time %4</translation>
    </message>
    <message>
        <source>第 %1 句：这一遍 %2 分（第一次记分）</source>
        <translation>Sentence %1: this take scores %2 (its first score)</translation>
    </message>
</context>
<context>
    <name>echoloop::display::WaveformView</name>
    <message>
        <source>插入断点</source>
        <translation>Insert Mark</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>Waveform</translation>
    </message>
</context>
<context>
    <name>echoloop::playlist::CollectDialogWindow</name>
    <message>
        <source>收藏夹与播放列表</source>
        <translation>Favourites and Playlist</translation>
    </message>
    <message>
        <source>收藏的文件或文件夹</source>
        <translation>Favourite files or folders</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>收藏夹</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>播放列表</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开收藏</source>
        <translation>Open favourite</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Add File</translation>
    </message>
    <message>
        <source>添加文件到收藏夹</source>
        <translation>Add file to favourites</translation>
    </message>
    <message>
        <source>添加当前文件</source>
        <translation>Add Current File</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>添加文件夹到收藏夹</source>
        <translation>Add folder to favourites</translation>
    </message>
    <message>
        <source>删除文件(夹)</source>
        <translation>Remove File (Folder)</translation>
    </message>
    <message>
        <source>加入播放列表</source>
        <translation>Add to Playlist</translation>
    </message>
    <message>
        <source>替换播放列表</source>
        <translation>Replace Playlist</translation>
    </message>
    <message>
        <source>添加文件到播放列表</source>
        <translation>Add file to playlist</translation>
    </message>
    <message>
        <source>添加文件夹到播放列表</source>
        <translation>Add folder to playlist</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>Remove Selected</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>顺序播放</source>
        <translation>Play in Order</translation>
    </message>
    <message>
        <source>乱序播放</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>按字母排序</source>
        <translation>Sort Alphabetically</translation>
    </message>
    <message>
        <source>按数字排序</source>
        <translation>Sort by Number</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose Folder</translation>
    </message>
</context>
<context>
    <name>echoloop::recording::ComparePanel</name>
    <message>
        <source>漏说</source>
        <translation>left out</translation>
    </message>
    <message>
        <source>快慢不匀</source>
        <translation>uneven pace</translation>
    </message>
    <message>
        <source>语调不同</source>
        <translation>different intonation</translation>
    </message>
    <message>
        <source>发音不同</source>
        <translation>different sounds</translation>
    </message>
    <message>
        <source>跟读对比：总分 %1，完整度 %2，节奏 %3，语调 %4</source>
        <translation>Take comparison: overall %1, completeness %2, timing %3, intonation %4</translation>
    </message>
    <message>
        <source>句子里没有语音，无从对比。</source>
        <translation>The sentence holds no speech: there is nothing to compare with.</translation>
    </message>
    <message>
        <source>录音里没有听到说话。</source>
        <translation>No speech was heard in the take.</translation>
    </message>
    <message>
        <source>没有明显偏离句子的地方。</source>
        <translation>The take nowhere departs much from the sentence.</translation>
    </message>
    <message>
        <source>偏离最大处：句子 %1 至 %2 秒（录音 %3 至 %4 秒），%5。</source>
        <translation>Departs most: sentence %1 to %2 s (take %3 to %4 s), %5.</translation>
    </message>
    <message>
        <source>总分 %1
完整度 %2
节奏 %3
语调 %4
蓝：句子  橙：录音</source>
        <translation>Overall %1
Completeness %2
Timing %3
Intonation %4
Blue: sentence  Orange: take</translation>
    </message>
</context>
<context>
    <name>echoloop::tools::ToolsMenu</name>
    <message>
        <source>无法打开“%1”。</source>
        <translation>Cannot open &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>找不到程序“%1”：PATH 列出的文件夹里都没有它。</source>
        <translation>Cannot find the program &quot;%1&quot; in any folder that PATH lists.</translation>
    </message>
</context>
</TS>
