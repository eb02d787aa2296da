"""The subtitle bar, remembered from the last run, shows the sentence being repeated and moves on
with "]"; a row typed in the dictation list ends up in the marks file. Read from outside, as a
screen reader sees the bar (its name is its text) and the list's rows."""
import os
import shutil
import sys

import pyatspi
from gi.repository import GLib

from echoloop_e2e import Session

program, fixtures = sys.argv[1], sys.argv[2]

LINES = [(0, 'the first sentence'), (2, 'the second sentence'), (4, 'the third one'), (6, 'the last one')]
# Remembered: the subtitle bar shown, the dictation list and repeat mode off.
WINSTYLE_BAR = 0x00FF00FF


def bar_text(s):
    bar = s.find_described('字幕条')
    return None if bar is None else bar.name


renamed = []  # the bar's names as announced by "name changed" events


def on_name_changed(event):
    try:
        if event.source is not None and event.source.description == '字幕条':
            renamed.append(event.source.name)
    except Exception:
        pass


def announced(text):
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    return text in renamed


def rows(s):
    listing = s.find('听写本')
    if listing is None:
        return []
    names = []
    for i in range(listing.childCount):
        child = listing.getChildAtIndex(i)
        if child is not None and child.name != 'LRC':
            names.append(child.name)
    return names


with Session(program, settings={'PREFERENCE': {'WINSTYLE': WINSTYLE_BAR}}) as s:
    audio = s.path('lesson.wav')
    shutil.copy(os.path.join(fixtures, 'ten-seconds-mono-44100.wav'), audio)
    with open(s.path('lesson.lrc'), 'wb') as lrc:
        lrc.write(b''.join(b'[00:%02d.000]%s\r\n' % (sec, text.encode()) for sec, text in LINES))
    s.args = [audio]
    s.start()
    s.wait_for(lambda: s.text('采样数') == 'nSamples: 441000', what='the recording to open')
    assert bar_text(s) is not None, 'the remembered subtitle bar is not shown'
    pyatspi.Registry.registerEventListener(on_name_changed, 'object:property-change:accessible-name')

    s.keys('F10')
    s.wait_for(lambda: bar_text(s) == 'the first sentence', what='sentence 1 in the bar: %r' % bar_text(s))
    s.keys('bracketright')
    s.wait_for(lambda: bar_text(s) == 'the second sentence', what='sentence 2 in the bar: %r' % bar_text(s))
    # A screen reader is told of each new sentence, not only able to ask for it.
    s.wait_for(lambda: announced('the second sentence'), what='the name change event: %r' % renamed)

    # 听写及工具 > 听写: the list opens on the sentence being repeated, ready for typing.
    s.keys('alt+w', 'Return', wait=1.0)
    s.wait_for(lambda: 'the third one' in rows(s), what='the dictation rows: %r' % rows(s))
    s.keys('End')
    s.type(', as heard')
    s.keys('Return')
    s.wait_for(lambda: 'the second sentence, as heard' in rows(s), what='the typed row: %r' % rows(s))

    s.keys('alt+m', 'Down', 'Down', 'Down', 'Return', wait=1.0)  # 断句 > 保存断点
    with open(s.path('lesson.lrc'), 'rb') as lrc:
        saved = lrc.read()
    assert b'[00:02.000]the second sentence, as heard\r\n' in saved, saved
    assert b'[00:04.000]the third one\r\n' in saved, saved

    # 检查听写 (Ctrl+J): the rows hold what is typed, apart from the texts, and are checked.
    s.keys('ctrl+j', wait=1.0)
    s.wait_for(lambda: 'the third one' not in rows(s), what='the rows kept apart: %r' % rows(s))
    s.type('The second sentence as herd')
    s.keys('Return')
    s.wait_for(lambda: (s.text('听写得分') or '').startswith('听写得分 80%'),
               what='the lesson score: %r' % s.text('听写得分'))
    checked = s.find_where(lambda acc: '写错：herd 应为 heard' in (acc.description or ''))
    assert checked is not None, 'no row tells its mistake: %r' % rows(s)
    with open(s.path('lesson.dictation.txt'), 'rb') as typed:
        assert typed.read() == b'\nThe second sentence as herd\n\n\n'
    with open(s.path('lesson.lrc'), 'rb') as lrc:
        assert lrc.read() == saved, 'the check wrote into the marks file'
    # 重放错句 (Ctrl+E): repeat mode goes to the one sentence with a mistake.
    s.keys('ctrl+e', 'bracketright', wait=1.0)
    s.wait_for(lambda: s.description('播放器') == '第 2 句，共 4 句',
               what='the walk of one mistake: %r' % s.description('播放器'))
    s.keys('ctrl+e', 'bracketright', wait=1.0)
    s.wait_for(lambda: s.description('播放器') == '第 3 句，共 4 句',
               what='all sentences again: %r' % s.description('播放器'))
    assert s.close() == 0, 'the program did not exit cleanly'
print('subtitles_and_dictation: 1 passed, 0 failed')
