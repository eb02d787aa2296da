"""F5 shows the favourites and playlist dialog with the current entry selected; a numeric sort and
"顺序播放" start the playlist, Page Down steps to the next file, and at exit the position file
beside the first entry remembers where the learner was. Read from outside, as a screen reader does."""
import os
import shutil
import sys

from echoloop_e2e import Session

program, fixtures = sys.argv[1], sys.argv[2]


def press(s, name):
    button = s.wait_for(lambda: s.find(name), what='the button ' + name)
    button.queryAction().doAction(0)


def selected_rows(s, list_name):
    lst = s.find(list_name)
    rows = []
    for i in range(lst.childCount):
        cell = lst.getChildAtIndex(i)
        if cell.getRoleName() == 'table cell' and 'STATE_SELECTED' in str(cell.getState().getStates()):
            rows.append(cell.name)
    return rows


with Session(program) as s:
    paths = []
    for name in ('Unit10.wav', 'Unit2.wav', 'Unit1.wav'):
        paths.append(s.path(name))
        shutil.copy(os.path.join(fixtures, 'ten-seconds-mono-44100.wav'), paths[-1])
    with open(s.ini_path(), 'w', encoding='utf-8') as ini:
        ini.write('[PLAYLIST]\nCOUNT=3\nPLAYLISTPOS=1\n')
        ini.write(''.join('F%d=%s\n' % (n, path) for n, path in enumerate(paths)))
    s.start()

    s.keys('F5', wait=1.0)
    s.wait_for(lambda: s.find('乱序播放'), what='the favourites and playlist dialog')
    assert selected_rows(s, '播放列表') == [paths[1]], selected_rows(s, '播放列表')
    press(s, '按数字排序')
    press(s, '顺序播放')
    # Sorted Unit1, Unit2, Unit10: the position (1) now names Unit2, which opens and plays.
    s.wait_for(lambda: s.text('文件路径') == s.path('Unit2.wav'), what='Unit2 to open')
    assert s.text('播放状态') == '播放', s.text('播放状态')

    s.keys('Next')
    s.wait_for(lambda: s.text('文件路径') == s.path('Unit10.wav'), what='Page Down to open Unit10')
    assert s.close() is not None, 'the program did not exit'

    with open(s.path('playlist.bin'), 'rb') as bin_file:
        assert bin_file.read() == b'\x02\x00\x00\x00\x02\x00\x00\x00'
    with open(s.ini_path(), encoding='utf-8') as ini:
        stored = ini.read()
    assert 'F0=' + s.path('Unit1.wav') in stored, stored
    assert 'PLAYLISTPOS=2' in stored and 'SORTTYPE=2' in stored, stored
print('playlist_dialog: 1 passed, 0 failed')
