"""The program started with a recording on the command line opens it on its first tick, shows its
facts in the status bar, and the save command rewrites its marks file in the program's own form."""
import os
import shutil
import sys

from echoloop_e2e import Session

program, fixtures = sys.argv[1], sys.argv[2]

with Session(program) as s:
    audio = s.path('lesson.wav')
    shutil.copy(os.path.join(fixtures, 'ten-seconds-mono-44100.wav'), audio)
    with open(s.path('lesson.lrc'), 'wb') as lrc:
        # Bare line feeds and two-decimal times, as another program may have written them.
        lrc.write('[ti:课文]\n[00:01.00]one\n\n[00:04.5]two\n'.encode('utf-8'))
    s.args = [audio]
    s.start()
    s.wait_for(lambda: s.text('采样数') == 'nSamples: 441000', what='the sample count pane')
    assert s.text('时长') == 'Time: 10.00 s', s.text('时长')
    assert s.text('文件路径') == audio, s.text('文件路径')
    assert 'Hz' in (s.text('格式') or ''), s.text('格式')

    s.keys('alt+m', 'Down', 'Down', 'Down', 'Return', wait=1.5)  # 断句 > 保存断点
    with open(s.path('lesson.lrc'), 'rb') as lrc:
        saved = lrc.read()
    expected = '[ti:课文] \r\n[00:01.000]one\r\n[00:04.500]two\r\n'.encode('utf-8')
    assert saved == expected, saved
    assert s.close() is not None, 'the program did not exit'
print('open_and_save: 1 passed, 0 failed')
