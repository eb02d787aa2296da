"""A learner who quits in the middle of a lesson comes back to the same sentence: step to sentence 3,
quit from the menu, start again with the same recording, and the view says sentence 3, with nothing
playing. Read from outside, as a screen reader sees it."""
import os
import shutil
import sys

from echoloop_e2e import Session

program, fixtures = sys.argv[1], sys.argv[2]

with Session(program) as s:
    audio = s.path('lesson.wav')
    shutil.copy(os.path.join(fixtures, 'ten-seconds-mono-44100.wav'), audio)
    with open(s.path('lesson.lrc'), 'wb') as lrc:
        lrc.write(b'[00:00.000]\r\n[00:01.500]\r\n[00:03.000]\r\n[00:04.500]\r\n[00:06.000]\r\n')
    s.args = [audio]
    s.start()
    s.wait_for(lambda: s.text('采样数') == 'nSamples: 441000', what='the recording to open')

    # Repeat mode (each sentence a hundred times by default), then on to sentence 3.
    s.keys('F10', 'bracketright', 'bracketright')
    where = s.wait_for(lambda: (lambda d: d if d.startswith('第 3 句') else None)(s.description('播放器') or ''),
                       what='sentence 3: %r' % s.description('播放器'))
    assert s.close() == 0, 'the program did not end cleanly'
    assert os.path.isfile(os.path.join(s.home, 'state', 'echoloop', 'resume')), 'nothing was remembered'

    s.start()
    s.wait_for(lambda: s.text('采样数') == 'nSamples: 441000', what='the recording to open again')
    s.wait_for(lambda: s.description('播放器') == where,
               what='%r after the restart: %r' % (where, s.description('播放器')))
    assert (s.text('播放状态') or '').strip() == '', 'playing after the restart: %r' % s.text('播放状态')
    assert s.close() == 0, 'the program did not end cleanly the second time'
print('resume_place: 1 passed, 0 failed')
