<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EngineError</name>
    <message>
        <source>Cannot read &quot;%1&quot;.</source>
        <translation>无法读取“%1”。</translation>
    </message>
    <message>
        <source>Out of memory while opening the file.</source>
        <translation>打开文件时内存不足。</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 is not an audio CD track.</source>
        <translation>文件 %1 不是音频 CD 音轨。</translation>
    </message>
    <message>
        <source>The file %1 names no valid CD track.</source>
        <translation>文件 %1 没有指明有效的 CD 音轨。</translation>
    </message>
    <message>
        <source>No CD drive with a disc was found to read %1.</source>
        <translation>没有找到放有光盘的 CD 驱动器，无法读取 %1。</translation>
    </message>
    <message>
        <source>Cannot open the CD %1 to read %2.</source>
        <translation>无法打开 CD %1 来读取 %2。</translation>
    </message>
    <message>
        <source>The CD in %1 cannot be read as an audio CD.</source>
        <translation>%1 中的光盘不能作为音频 CD 读取。</translation>
    </message>
    <message>
        <source>The disc cannot be read as an audio CD.</source>
        <translation>该光盘不能作为音频 CD 读取。</translation>
    </message>
    <message>
        <source>The disc has no audio track %1 (named by %2).</source>
        <translation>光盘上没有音轨 %1（由 %2 指明）。</translation>
    </message>
    <message>
        <source>The disc&apos;s track %1 cannot be read.</source>
        <translation>无法读取光盘的音轨 %1。</translation>
    </message>
    <message>
        <source>Out of memory while reading the CD.</source>
        <translation>读取 CD 时内存不足。</translation>
    </message>
    <message>
        <source>Reading track %1 from the CD failed.</source>
        <translation>从 CD 读取音轨 %1 失败。</translation>
    </message>
    <message>
        <source>The file %1 uses an audio format that cannot be decoded (%2).</source>
        <translation>文件 %1 使用了无法解码的音频格式（%2）。</translation>
    </message>
    <message>
        <source>Cannot start decoding %1: its audio format is damaged.</source>
        <translation>无法开始解码 %1：其音频格式已损坏。</translation>
    </message>
    <message>
        <source>Out of memory while decoding %1.</source>
        <translation>解码 %1 时内存不足。</translation>
    </message>
    <message>
        <source>Cannot convert the samples of %1.</source>
        <translation>无法转换 %1 的采样。</translation>
    </message>
    <message>
        <source>Out of memory while opening %1.</source>
        <translation>打开 %1 时内存不足。</translation>
    </message>
    <message>
        <source>The file %1 is not an audio file that can be played, or it is damaged.</source>
        <translation>文件 %1 不是可以播放的音频文件，或者已经损坏。</translation>
    </message>
    <message>
        <source>The file %1 contains no audio.</source>
        <translation>文件 %1 不含音频。</translation>
    </message>
    <message>
        <source>The file %1 contains no audio that can be decoded.</source>
        <translation>文件 %1 不含可以解码的音频。</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>没有给出文件名。</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>文件 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file.</source>
        <translation>%1 是文件夹，不是音频文件。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (no permission).</source>
        <translation>无法读取文件 %1（没有权限）。</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>文件 %1 是空的。</translation>
    </message>
    <message>
        <source>Unknown sound: %1</source>
        <translation>未知的声音：%1</translation>
    </message>
    <message>
        <source>Cannot prepare the sound %1.</source>
        <translation>无法准备声音 %1。</translation>
    </message>
    <message>
        <source>The file could not be decoded: %1</source>
        <translation>无法解码文件：%1</translation>
    </message>
    <message>
        <source>The format of audio that is already there cannot be changed.</source>
        <translation>已有音频的格式不能更改。</translation>
    </message>
    <message>
        <source>Unsupported format: %1 Hz, %2 channels.</source>
        <translation>不支持的格式：%1 Hz，%2 个声道。</translation>
    </message>
    <message>
        <source>The audio cannot be edited while recording.</source>
        <translation>录音时不能编辑音频。</translation>
    </message>
    <message>
        <source>Unknown display kind %1.</source>
        <translation>未知的显示方式 %1。</translation>
    </message>
    <message>
        <source>The tempo must be a positive percentage.</source>
        <translation>速度必须是正的百分数。</translation>
    </message>
    <message>
        <source>A silence cannot be shorter than nothing.</source>
        <translation>静音的长度不能小于零。</translation>
    </message>
    <message>
        <source>Region %1 does not exist (there are %2).</source>
        <translation>区域 %1 不存在（共有 %2 个）。</translation>
    </message>
    <message>
        <source>No region is current.</source>
        <translation>没有当前区域。</translation>
    </message>
    <message>
        <source>Cannot change the speed to %1 %.</source>
        <translation>无法把速度改为 %1 %。</translation>
    </message>
    <message>
        <source>Cannot set up the audio resampler.</source>
        <translation>无法设置音频重采样。</translation>
    </message>
    <message>
        <source>Audio resampling failed.</source>
        <translation>音频重采样失败。</translation>
    </message>
    <message>
        <source>No WMA encoder is available.</source>
        <translation>没有可用的 WMA 编码器。</translation>
    </message>
    <message>
        <source>No Ogg Vorbis encoder is available.</source>
        <translation>没有可用的 Ogg Vorbis 编码器。</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Audio conversion failed</source>
        <translation>音频转换失败</translation>
    </message>
    <message>
        <source>Cannot create the container</source>
        <translation>无法创建文件容器</translation>
    </message>
    <message>
        <source>Cannot finish the file</source>
        <translation>无法完成文件</translation>
    </message>
    <message>
        <source>Writing the file failed</source>
        <translation>写入文件失败</translation>
    </message>
    <message>
        <source>Cannot start the audio encoder</source>
        <translation>无法启动音频编码器</translation>
    </message>
    <message>
        <source>Cannot set up the stream</source>
        <translation>无法设置音频流</translation>
    </message>
    <message>
        <source>Cannot write the file header</source>
        <translation>无法写入文件头</translation>
    </message>
    <message>
        <source>Cannot set up the audio converter</source>
        <translation>无法设置音频转换器</translation>
    </message>
    <message>
        <source>Audio encoding failed</source>
        <translation>音频编码失败</translation>
    </message>
    <message>
        <source>Writing the VOX file failed: %1</source>
        <translation>写入 VOX 文件失败：%1</translation>
    </message>
    <message>
        <source>Cannot write CD tracks (.cda): an audio CD cannot be recorded this way. Choose another file type.</source>
        <translation>无法写入 CD 音轨（.cda）：不能用这种方式刻录音频 CD。请选择其他文件类型。</translation>
    </message>
    <message>
        <source>Cannot save as &quot;%1&quot;: unknown file type. Use .wav, .mp3, .ogg, .wma or .vox.</source>
        <translation>无法保存为“%1”：未知的文件类型。请使用 .wav、.mp3、.ogg、.wma 或 .vox。</translation>
    </message>
    <message>
        <source>Cannot save audio with %1 Hz and %2 channels.</source>
        <translation>无法保存 %1 Hz、%2 个声道的音频。</translation>
    </message>
    <message>
        <source>Cannot save: the audio samples are missing.</source>
        <translation>无法保存：缺少音频采样。</translation>
    </message>
    <message>
        <source>Writing the MP3 file failed: %1</source>
        <translation>写入 MP3 文件失败：%1</translation>
    </message>
    <message>
        <source>Cannot store the title in the MP3 file.</source>
        <translation>无法在 MP3 文件中保存标题。</translation>
    </message>
    <message>
        <source>Cannot start the MP3 encoder.</source>
        <translation>无法启动 MP3 编码器。</translation>
    </message>
    <message>
        <source>The MP3 encoder refuses %1 Hz at %2 kbps.</source>
        <translation>MP3 编码器不接受 %1 Hz、%2 kbps。</translation>
    </message>
    <message>
        <source>MP3 encoding failed (LAME error %1).</source>
        <translation>MP3 编码失败（LAME 错误 %1）。</translation>
    </message>
    <message>
        <source>MP3 files hold one or two channels, not %1.</source>
        <translation>MP3 文件只能有一个或两个声道，不能是 %1 个。</translation>
    </message>
    <message>
        <source>Writing the MP3 file failed: cannot seek.</source>
        <translation>写入 MP3 文件失败：无法定位。</translation>
    </message>
    <message>
        <source>Writing the WAV file failed: %1</source>
        <translation>写入 WAV 文件失败：%1</translation>
    </message>
    <message>
        <source>The recording is too long for a WAV file (more than 4 GB).</source>
        <translation>录音太长，WAV 文件放不下（超过 4 GB）。</translation>
    </message>
    <message>
        <source>Cannot map an empty sample store.</source>
        <translation>无法映射空的采样存储。</translation>
    </message>
    <message>
        <source>Cannot map the decoded samples into memory: %1</source>
        <translation>无法把解码后的采样映射到内存：%1</translation>
    </message>
    <message>
        <source>Cannot create the cache folder &quot;%1&quot;.</source>
        <translation>无法创建缓存文件夹“%1”。</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in &quot;%1&quot;: %2</source>
        <translation>无法在“%1”中创建临时文件：%2</translation>
    </message>
    <message>
        <source>Cannot store the decoded samples in the cache folder: %1</source>
        <translation>无法把解码后的采样存入缓存文件夹：%1</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a FIFO or a socket).</source>
        <translation>%1 不是普通文件（而是设备、管道或套接字）。</translation>
    </message>
    <message>
        <source>The file %1 claims a sample rate of %2 Hz; only %3 to %4 Hz can be played. The file is damaged.</source>
        <translation>文件 %1 声称采样率为 %2 Hz；只能播放 %3 到 %4 Hz 的音频。文件已损坏。</translation>
    </message>
    <message>
        <source>The file %1 claims %2 channels; only 1 to %3 can be played. The file is damaged.</source>
        <translation>文件 %1 声称有 %2 个声道；只能播放 1 到 %3 个声道。文件已损坏。</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; it is not written through.</source>
        <translation>%1 是符号链接；不会通过它写入。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 是只读的。</translation>
    </message>
    <message>
        <source>Writing %1 failed</source>
        <translation>写入 %1 失败</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>无法替换 %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁盘配额已用完</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘是只读的</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>磁盘报告输入/输出错误</translation>
    </message>
    <message>
        <source>The file %1 has no sound track %2; it has %3.</source>
        <translation>文件 %1 没有第 %2 条声音轨，它只有 %3 条。</translation>
    </message>
    <message>
        <source>The file %1 is of a kind that cannot be opened. Supported kinds: %2.</source>
        <translation>文件 %1 的类型无法打开。支持的类型：%2。</translation>
    </message>
    <message>
        <source>The subtitles of %1 are of a kind that cannot be read.</source>
        <translation>%1 里的字幕类型无法读取。</translation>
    </message>
    <message>
        <source>The file %1 has no subtitle track %2; it has %3.</source>
        <translation>文件 %1 没有第 %2 条字幕轨，它只有 %3 条。</translation>
    </message>
    <message>
        <source>Subtitle track %1 of %2 holds pictures, not text.</source>
        <translation>%2 的第 %1 条字幕轨是图片，不是文字。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot write the settings to %1: %2</source>
        <translation>无法把设置写入 %1：%2</translation>
    </message>
    <message>
        <source>no write access or the disk is full</source>
        <translation>没有写入权限或磁盘已满</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file, so it was not read; the program starts with the default settings.</source>
        <translation>设置文件 %1 不是普通文件，没有读取；程序以默认设置启动。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>它是一个链接，指向的文件不存在</translation>
    </message>
    <message>
        <source>it is a link to something that is not a regular file</source>
        <translation>它是一个链接，指向的不是普通文件</translation>
    </message>
</context>
</TS>
