"""F10 repeats each sentence and moves on by itself; the stop key ends it. Read from outside, as a
screen reader sees the status pane and the view's current sentence."""
import os
import shutil
import sys
import time

from echoloop_e2e import Session

program, fixtures = sys.argv[1], sys.argv[2]

with Session(program, settings={'ITERATE': {'TIMES': 1, 'INTERVAL': 0}}) as s:
    audio = s.path('lesson.wav')
    shutil.copy(os.path.join(fixtures, 'ten-seconds-mono-44100.wav'), audio)
    with open(s.path('lesson.lrc'), 'wb') as lrc:
        lrc.write(b'[00:00.000]\r\n[00:01.500]\r\n[00:03.000]\r\n[00:04.500]\r\n[00:06.000]\r\n')
    s.args = [audio]
    s.start()
    s.wait_for(lambda: s.text('采样数') == 'nSamples: 441000', what='the recording to open')

    s.keys('F10')
    assert s.text('播放状态') == '播放', s.text('播放状态')
    # Sentences of 1.5 s played once each: some 3 s later the player has moved on by itself.
    time.sleep(2.5)
    where = s.description('播放器') or ''
    sentence = int(where.split()[1]) if where.startswith('第 ') else 0
    assert 2 <= sentence <= 4, where
    s.keys('ctrl+backslash')
    s.wait_for(lambda: (s.text('播放状态') or '').strip() == '', what='the play status to clear')
    s.wait_for(lambda: (s.description('播放器') or '').startswith('第 1 句'), what='sentence 1 after stop')
    assert s.close() is not None, 'the program did not exit'
print('repeat_loop: 1 passed, 0 failed')
