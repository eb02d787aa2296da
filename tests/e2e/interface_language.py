"""The interface speaks the user's language: English menus, dialogs and status panes under an English
locale, Chinese ones under a Chinese locale, LANGUAGE before LANG, and Help opens the user guide in
the same language. Read from outside, as a screen reader does."""
import os
import stat
import sys

from echoloop_e2e import Session

program = sys.argv[1]

ENGLISH_MENUS = ['File', 'View', 'Controls', 'Timers', 'Marks', 'Repeat & Follow-Read', 'Dictation',
                 'Portable Player', 'Shortcuts', 'Settings', 'Help']
CHINESE_MENUS = ['文件(F)', '视图(V)', '操作(C)', '定时器(T)', '断句(M)', '复读与跟读(A)', '听写及工具(W)',
                 '随身听(D)', '快捷键(K)', '设置(Z)', '帮助(H)']


def menu_titles(s):
    bar = s.wait_for(lambda: s.find_where(lambda acc: acc.getRoleName() == 'menu bar'), what='the menu bar')
    return [bar.getChildAtIndex(i).name for i in range(bar.childCount)]


def dialog_named(s, title):
    app = s.application()
    for i in range(app.childCount if app else 0):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == title:
            return window
    return None


def button_names(window):
    names = []

    def walk(acc):
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None:
                continue
            if child.getRoleName() == 'push button':
                names.append(child.name)
            walk(child)
    walk(window)
    return names


def opened_guide(s, log):
    """The file the desktop was asked to open for Help (F1), through the stand-in xdg-open."""
    if os.path.exists(log):
        os.remove(log)
    s.keys('F1')
    s.wait_for(lambda: os.path.exists(log) and os.path.getsize(log) > 0, what='Help to open the guide')
    with open(log, encoding='utf-8') as opened:
        return opened.read().strip()


with Session(program) as s:
    # The desktop's opener is replaced by one that writes down what it was given.
    tools = s.path('bin')
    os.makedirs(tools)
    log = s.path('opened')
    opener = os.path.join(tools, 'xdg-open')
    with open(opener, 'w', encoding='utf-8') as script:
        script.write('#!/bin/sh\nprintf "%%s\\n" "$1" > "%s"\n' % log)
    os.chmod(opener, os.stat(opener).st_mode | stat.S_IXUSR)
    s.env['PATH'] = tools + os.pathsep + s.env.get('PATH', '')

    s.set_locale(LANG='en_US.UTF-8')
    s.start()
    assert menu_titles(s) == ENGLISH_MENUS, menu_titles(s)
    assert s.find('Samples') is not None and s.find('采样数') is None, 'the status panes are not in English'
    s.keys('ctrl+i', wait=1.0)  # Repeat & Follow-Read > Repeat Settings
    dialog = s.wait_for(lambda: dialog_named(s, 'Repeats and Pause'), what='the repeat settings in English')
    assert {'OK', 'Cancel'} <= set(button_names(dialog)), button_names(dialog)
    s.keys('Escape')
    s.wait_for(lambda: dialog_named(s, 'Repeats and Pause') is None, what='the dialog to close')
    guide = opened_guide(s, log)
    assert guide.endswith('/user-guide.en.html'), guide
    assert s.close() is not None, 'the program did not exit'

    s.set_locale(LANG='zh_CN.UTF-8')
    s.start()
    assert menu_titles(s) == CHINESE_MENUS, menu_titles(s)
    s.keys('ctrl+i', wait=1.0)
    dialog = s.wait_for(lambda: dialog_named(s, '复读次数和延时'), what='the repeat settings in Chinese')
    assert {'确定', '取消'} <= set(button_names(dialog)), button_names(dialog)
    s.keys('Escape')
    s.wait_for(lambda: dialog_named(s, '复读次数和延时') is None, what='the dialog to close')
    guide = opened_guide(s, log)
    assert guide.endswith('/user-guide.html'), guide
    assert s.close() is not None, 'the program did not exit'

    # LANGUAGE names the preferred languages and goes before LANG, as for every program.
    s.set_locale(LANG='zh_CN.UTF-8', LANGUAGE='en')
    s.start()
    assert menu_titles(s) == ENGLISH_MENUS, menu_titles(s)
    assert s.close() is not None, 'the program did not exit'
print('interface_language: 1 passed, 0 failed')
