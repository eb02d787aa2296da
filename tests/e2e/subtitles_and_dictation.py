"""The subtitle bar, remembered from the last run, shows the sentence being repeated and moves on
with "]"; a row typed in the dictation list ends up in the marks file. Read from outside, as a
screen reader sees the bar (its name is its text) and the list's rows.

Every step waits for what the program shows, never for a fixed time: on a loaded machine each
answer of the accessibility bus can take long, so the ceilings are generous and the widgets, once
found, are asked directly instead of being looked for again through the whole window."""
import os
import shutil
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from echoloop_e2e import Session

program, fixtures = sys.argv[1], sys.argv[2]

LINES = [(0, 'the first sentence'), (2, 'the second sentence'), (4, 'the third one'), (6, 'the last one')]
# Remembered: the subtitle bar shown, the dictation list and repeat mode off.
WINSTYLE_BAR = 0x00FF00FF
# How long any one step may take on a busy machine; a quiet one answers in a fraction of a second.
CEILING = 120


def wait(s, predicate, what, now=None):
    """Waits for predicate; on timing out, says what was awaited and, from now(), what there was."""
    try:
        return s.wait_for(predicate, timeout=CEILING, what=what)
    except AssertionError:
        if now is None:
            raise
        raise AssertionError('timed out waiting for %s: %r' % (what, now())) from None


def find_in_view(s, predicate):
    """The first widget outside the menus and tool bars for which predicate holds, or None: the
    menus alone hold a hundred items, each a round trip on the accessibility bus."""
    return s.find_where(predicate, skip=lambda acc: acc.getRole() in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_TOOL_BAR))


class Widget:
    """A widget of the view found by its name once, then asked directly."""

    def __init__(self, s, name):
        self.s, self.name, self.acc = s, name, None

    def found(self):
        if self.acc is None:
            self.acc = find_in_view(self.s, lambda acc: acc.name == self.name)
        return self.acc

    def description(self):
        try:
            return self.found().description
        except Exception:
            return None

    def text(self):
        try:
            return self.found().queryText().getText(0, -1) or self.found().description
        except Exception:
            return self.description()


def has_state(acc, state):
    try:
        return acc.getState().contains(state)
    except Exception:
        return False


def name_of(acc):
    try:
        return acc.name
    except Exception:
        return None


menus = {}  # the menu bar's menus by title, found once


def choose(s, title, item):
    """Chooses the command item of the menu bar's menu called title, as a screen reader does: by
    the item's own action, so no key press can go astray on the way to an opening menu."""
    if title not in menus:
        menus[title] = wait(s, lambda: s.find_where(lambda acc: acc.getRole() == pyatspi.ROLE_MENU_ITEM
                                                    and acc.name == title and acc.childCount == 1),
                            what='the menu ' + title).getChildAtIndex(0)
    popup = menus[title]
    entries = [popup.getChildAtIndex(i) for i in range(popup.childCount)]
    chosen = next((e for e in entries if name_of(e) is not None and name_of(e).split('\t')[0] == item), None)
    assert chosen is not None, 'no %s in the menu %s: %r' % (item, title, [name_of(e) for e in entries])
    chosen.queryAction().doAction(0)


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


class Rows:
    """The dictation list's rows, read from the list once it is found."""

    def __init__(self, s):
        self.s = s
        self.listing = None

    def cells(self):
        if self.listing is None:
            self.listing = find_in_view(self.s, lambda acc: acc.name == '听写本')
        if self.listing is None:
            return []
        try:
            children = [self.listing.getChildAtIndex(i) for i in range(self.listing.childCount)]
            return [c for c in children if c is not None and c.getRole() == pyatspi.ROLE_TABLE_CELL]
        except Exception:
            return []

    def texts(self):
        """The sentences' rows, the header row left out."""
        return [name_of(cell) for cell in self.cells()[1:]]

    def focused(self):
        """The number of the row that has the keyboard (its editor is open there), or None."""
        for row, cell in enumerate(self.cells()):
            if has_state(cell, pyatspi.STATE_FOCUSED):
                return row
        return None


def file_bytes(path):
    try:
        with open(path, 'rb') as f:
            return f.read()
    except OSError:
        return None


with Session(program, settings={'PREFERENCE': {'WINSTYLE': WINSTYLE_BAR}}) as s:
    audio = s.path('lesson.wav')
    shutil.copy(os.path.join(fixtures, 'ten-seconds-mono-44100.wav'), audio)
    with open(s.path('lesson.lrc'), 'wb') as lrc:
        lrc.write(b''.join(b'[00:%02d.000]%s\r\n' % (sec, text.encode()) for sec, text in LINES))
    s.args = [audio]
    s.start()
    samples, player, score = Widget(s, '采样数'), Widget(s, '播放器'), Widget(s, '听写得分')
    wait(s, lambda: samples.text() == 'nSamples: 441000', what='the recording to open')
    bar = wait(s, lambda: find_in_view(s, lambda acc: acc.description == '字幕条'),
               what='the remembered subtitle bar')
    pyatspi.Registry.registerEventListener(on_name_changed, 'object:property-change:accessible-name')

    s.keys('F10', wait=0)
    wait(s, lambda: name_of(bar) == 'the first sentence', what='sentence 1 in the bar', now=lambda: name_of(bar))
    s.keys('bracketright', wait=0)
    wait(s, lambda: name_of(bar) == 'the second sentence', what='sentence 2 in the bar', now=lambda: name_of(bar))
    # A screen reader is told of each new sentence, not only able to ask for it.
    wait(s, lambda: announced('the second sentence'), what='the name change event', now=lambda: renamed)

    # 听写及工具 > 听写: the list opens on the sentence being repeated, ready for typing.
    rows = Rows(s)
    choose(s, '听写及工具(W)', '听写')
    wait(s, lambda: 'the third one' in rows.texts(), what='the dictation rows', now=lambda: rows.texts())
    wait(s, lambda: rows.focused() == 2, what='row 2 open for typing', now=lambda: rows.focused())
    s.type(', as heard', wait=0)  # the caret waits after the row's text
    s.keys('Return', wait=0)
    wait(s, lambda: 'the second sentence, as heard' in rows.texts(), what='the typed row', now=lambda: rows.texts())

    choose(s, '断句(M)', '保存断点')
    saved = wait(s, lambda: (lambda b: b if b and b'as heard' in b else None)(file_bytes(s.path('lesson.lrc'))),
                 what='the marks file to be saved')
    assert b'[00:02.000]the second sentence, as heard\r\n' in saved, saved
    assert b'[00:04.000]the third one\r\n' in saved, saved

    # 检查听写 (Ctrl+J): the rows hold what is typed, apart from the texts, and are checked.
    s.keys('ctrl+j', wait=0)
    wait(s, lambda: rows.texts() == ['', '', '', ''], what='the rows kept apart', now=lambda: rows.texts())
    wait(s, lambda: rows.focused() == 2, what='row 2 open for typing again', now=lambda: rows.focused())
    s.type('The second sentence as herd', wait=0)
    s.keys('Return', wait=0)
    wait(s, lambda: (score.text() or '').startswith('听写得分 80%'), what='the lesson score', now=lambda: score.text())
    checked = s.find_where(lambda acc: '写错：herd 应为 heard' in (acc.description or ''))
    assert checked is not None, 'no row tells its mistake: %r' % rows.texts()
    typed = wait(s, lambda: file_bytes(s.path('lesson.dictation.txt')), what='the typed lines to be saved')
    assert typed == b'\nThe second sentence as herd\n\n\n', typed
    with open(s.path('lesson.lrc'), 'rb') as lrc:
        assert lrc.read() == saved, 'the check wrote into the marks file'
    # 重放错句 (Ctrl+E): repeat mode goes to the one sentence with a mistake.
    s.keys('ctrl+e', 'bracketright', wait=0)
    wait(s, lambda: player.description() == '第 2 句，共 4 句',
         what='the walk of one mistake', now=lambda: player.description())
    s.keys('ctrl+e', 'bracketright', wait=0)
    wait(s, lambda: player.description() == '第 3 句，共 4 句',
         what='all sentences again', now=lambda: player.description())
    choose(s, '文件(F)', '退出')
    try:
        status = s.app.wait(timeout=CEILING)
    except subprocess.TimeoutExpired:
        status = None
    assert status == 0, 'the program did not exit cleanly: %r' % status
print('subtitles_and_dictation: 1 passed, 0 failed')
