<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <source>The file %1 is of a kind that cannot be opened. Supported kinds: mp3, mp2, mpa, wav, ogg, wma, vox, cda.</source>
        <translation>The file %1 is of a kind that cannot be opened. Supported kinds: mp3, mp2, mpa, wav, ogg, wma, vox, cda.</translation>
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
</context>
</TS>
