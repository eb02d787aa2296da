"""F2 cuts a recording into sentences, F3 and F4 insert and delete a mark while listening, the
save command keeps the result, and it comes back when the program opens the file again."""
import os
import sys
import time
import wave

from echoloop_e2e import Session

program, fixtures = sys.argv[1], sys.argv[2]


def make_lesson(path):
    """Four copies of a spoken sentence with 0.8 s of silence between them."""
    with wave.open(os.path.join(fixtures, 'speech-pcm16-mono-22050.wav')) as speech:
        params, frames = speech.getparams(), speech.readframes(speech.getnframes())
    silence = b'\0\0' * int(params.framerate * 0.8)
    with wave.open(path, 'wb') as out:
        out.setparams(params)
        out.writeframes((frames + silence) * 3 + frames)


def sentences(s):
    where = s.description('播放器') or ''
    return int(where.split('共 ')[1].split(' ')[0]) if '共 ' in where else -1


with Session(program) as s:
    audio = s.path('lesson.wav')
    make_lesson(audio)
    s.args = [audio]
    s.start()
    s.wait_for(lambda: (s.text('采样数') or '').startswith('nSamples: '), what='the recording to open')
    assert sentences(s) == 0, s.description('播放器')

    s.keys('F2')
    found = s.wait_for(lambda: sentences(s) if sentences(s) > 0 else None, what='the automatic split')
    assert found >= 4, found

    s.keys('backslash', wait=0.8)  # play a little of the first sentence ...
    s.keys('backslash')            # ... and pause there
    s.keys('F3')
    s.wait_for(lambda: sentences(s) == found + 1, what='the inserted mark')
    # The cursor now starts the new sentence: F4 removes that sentence's end, merging it with the
    # next one.
    s.keys('F4')
    s.wait_for(lambda: sentences(s) == found, what='the deleted mark')

    s.keys('alt+m', 'Down', 'Down', 'Down', 'Return', wait=1.0)  # 断句 > 保存断点
    with open(s.path('lesson.lrc'), 'rb') as lrc:
        lines = [line for line in lrc.read().split(b'\r\n') if line.startswith(b'[0')]
    assert len(lines) == found + 1, lines
    assert s.close() == 0, 'the program did not exit cleanly'

    s.start()
    s.wait_for(lambda: sentences(s) >= found, what='the saved marks to come back')
    assert sentences(s) <= found + 1, sentences(s)  # reading may add an end mark of its own
    assert s.close() == 0
print('split_and_marks: 1 passed, 0 failed')
