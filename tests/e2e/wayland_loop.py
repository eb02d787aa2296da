"""The program as a native Wayland client under a headless compositor: it opens a lesson, repeats
its sentences on the silent device and quits from its menu with status 0. What Wayland gives no
client falls back without an error box: the window takes the saved size but not the saved place
(the compositor places it), that place is kept for the next X11 session, and hotkeys switched on
with no hotkey portal on the desktop say in the status bar that they act in the window alone."""
import os
import shutil
import sys
import time

from wayland_session import WaylandSession

program, fixtures = sys.argv[1], sys.argv[2]
SAVED = {'MAXIMIZED': 1, 'LEFT': 100, 'TOP': 120, 'RIGHT': 740, 'BOTTOM': 480}


def no_error_box(s):
    boxes = [w for w in s.windows() if w[0] != 'frame']
    assert not boxes, 'a box appeared: %s\n%s' % (boxes, s.log())


def read_ini(path):
    values = {}
    with open(path, encoding='utf-8') as ini:
        for line in ini:
            key, sep, value = line.strip().partition('=')
            if sep:
                values[key] = value
    return values


with WaylandSession(program, settings={'ITERATE': {'TIMES': 1, 'INTERVAL': 0}, 'VIEW': SAVED}) as s:
    audio = s.path('lesson.wav')
    shutil.copy(os.path.join(fixtures, 'ten-seconds-mono-44100.wav'), audio)
    with open(s.path('lesson.lrc'), 'wb') as lrc:
        lrc.write(b'[00:00.000]\r\n[00:01.500]\r\n[00:03.000]\r\n[00:04.500]\r\n[00:06.000]\r\n')
    s.args = [audio]
    s.start()
    s.wait_for(lambda: s.text('采样数') == 'nSamples: 441000', what='the recording to open')
    frame = s.find_where(lambda acc: acc.getRoleName() == 'frame')
    extents = frame.queryComponent().getExtents(0)
    assert (extents.width, extents.height) == (640, 360), 'window %dx%d, want the saved 640x360' % (
        extents.width, extents.height)
    no_error_box(s)

    assert s.press('复读'), 'no 复读 in the menu'
    s.wait_for(lambda: s.text('播放状态') == '播放', what='the loop to play')
    # Sentences of 1.5 s played once each: the loop moves on by itself.
    s.wait_for(lambda: (s.description('播放器') or '').startswith(('第 2 句', '第 3 句')), timeout=20,
               what='the loop to reach the next sentence')

    assert s.press('热键允许'), 'no 热键允许 in the menu'
    s.wait_for(lambda: '快捷键只在窗口有焦点时有效' in (s.find_where(lambda a: a.getRoleName() == 'status bar').name or ''),
               what='the status bar to say the hotkeys act in the window alone')
    no_error_box(s)

    assert s.press('停止'), 'no 停止 in the menu'
    s.wait_for(lambda: (s.text('播放状态') or '').strip() == '', what='the loop to stop')
    status = s.close()
    assert status == 0, 'the program ended with status %s: %s' % (status, s.log())
    saved = read_ini(s.ini_path())
    assert (saved['LEFT'], saved['TOP']) == ('100', '120'), 'the saved place was lost: %s' % saved
    assert (int(saved['RIGHT']) - int(saved['LEFT']), int(saved['BOTTOM']) - int(saved['TOP'])) == (640, 360), saved
print('wayland_loop: 1 passed, 0 failed')
