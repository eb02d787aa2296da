"""A film opened without a marks file takes its sentences and texts from the subtitles beside it:
the subtitle bar shows the second cue's text on the second sentence, the status bar names the
subtitle file, and saving the marks writes them as a marks file. Read from outside, as a screen
reader sees the program; every step waits for what the program shows."""
import os
import shutil
import subprocess
import sys

import pyatspi

from echoloop_e2e import Session

program, fixtures = sys.argv[1], sys.argv[2]

# Remembered: the subtitle bar shown, the dictation list and repeat mode off.
WINSTYLE_BAR = 0x00FF00FF
CEILING = 120


def skip_menus(acc):
    return acc.getRole() in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_TOOL_BAR)


def name_of(acc):
    try:
        return acc.name
    except Exception:
        return None


def choose(s, title, item):
    """Chooses item of the menu bar's menu title by the item's own action."""
    menu = s.wait_for(lambda: s.find_where(lambda acc: acc.getRole() == pyatspi.ROLE_MENU_ITEM and acc.name == title
                                           and acc.childCount == 1), timeout=CEILING, what='the menu ' + title)
    popup = menu.getChildAtIndex(0)
    entries = [popup.getChildAtIndex(i) for i in range(popup.childCount)]
    chosen = next((e for e in entries if (name_of(e) or '').split('\t')[0] == item), None)
    assert chosen is not None, 'no %s in the menu %s' % (item, title)
    chosen.queryAction().doAction(0)


def file_bytes(path):
    try:
        with open(path, 'rb') as f:
            return f.read()
    except OSError:
        return None


with Session(program, settings={'PREFERENCE': {'WINSTYLE': WINSTYLE_BAR}}) as s:
    film = s.path('film.mp4')
    shutil.copy(os.path.join(fixtures, 'film.mp4'), film)
    shutil.copy(os.path.join(fixtures, 'film.srt'), s.path('film.srt'))
    s.args = [film]
    s.start()
    told = s.wait_for(lambda: s.find_where(lambda acc: '断点和字幕取自 film.srt' in (name_of(acc) or ''), skip=skip_menus),
                      timeout=CEILING, what='the status bar to name the subtitles')
    bar = s.wait_for(lambda: s.find_where(lambda acc: acc.description == '字幕条', skip=skip_menus),
                     timeout=CEILING, what='the subtitle bar')
    s.keys('F10', 'bracketright', wait=0)
    s.wait_for(lambda: name_of(bar) == 'How are you?', timeout=CEILING, what='sentence 2 in the bar')

    # The marks are unsaved until saved; then they are an ordinary marks file beside the film.
    assert file_bytes(s.path('film.lrc')) is None, 'the marks file was written before saving'
    choose(s, '断句(M)', '保存断点')
    saved = s.wait_for(lambda: file_bytes(s.path('film.lrc')), timeout=CEILING, what='the marks file to be saved')
    assert b'[00:01.300]How are you?\r\n' in saved, saved
    assert b'[00:02.400]See you soon.\r\n' in saved, saved
    choose(s, '文件(F)', '退出')
    try:
        status = s.app.wait(timeout=CEILING)
    except subprocess.TimeoutExpired:
        status = None
    assert status == 0, 'the program did not exit cleanly: %r' % status
print('film_subtitles: 1 passed, 0 failed')
