"""Global hotkeys on Wayland through the desktop portal: with a stand-in GlobalShortcuts portal on
the private session bus, switching the hotkeys on creates a portal session and binds the hotkeys
in it with their keys as preferred triggers, the portal's Activated signal for the play hotkey
starts playback, switching the hotkeys off closes the session (the desktop frees the keys), and
switching them on again binds them in a new session, closed in turn when the program quits."""
import json
import os
import shutil
import subprocess
import sys
import time

from wayland_session import WaylandSession

program, fixtures = sys.argv[1], sys.argv[2]
here = os.path.dirname(os.path.abspath(__file__))


class PortalLog:
    def __init__(self, path):
        self.path = path

    def calls(self, name):
        try:
            with open(self.path, encoding='utf-8') as log:
                entries = [json.loads(line) for line in log if line.strip()]
        except OSError:
            return []
        return [e for e in entries if e['call'] == name]


def press_shortcut(shortcut_id):
    """The desktop reports the key bound to shortcut_id pressed; False when no open session bound it."""
    done = subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.freedesktop.portal.Desktop',
                           '/org/freedesktop/portal/desktop', 'org.echoloop.test.ShortcutsPortal.Press',
                           'string:' + shortcut_id], capture_output=True, text=True, timeout=10)
    return done.returncode == 0


with WaylandSession(program) as s:
    log = PortalLog(s.path('portal.log'))
    portal = subprocess.Popen([sys.executable, os.path.join(here, 'shortcuts_portal.py'), log.path])
    s.procs.append(portal)
    s.wait_for(lambda: log.calls('ready'), what='the stand-in portal to own its name')

    audio = s.path('lesson.wav')
    shutil.copy(os.path.join(fixtures, 'ten-seconds-mono-44100.wav'), audio)
    s.args = [audio]
    s.start()
    s.wait_for(lambda: s.text('采样数') == 'nSamples: 441000', what='the recording to open')
    assert not log.calls('CreateSession'), 'a portal session before the hotkeys were switched on'

    assert s.press('热键允许'), 'no 热键允许 in the menu'
    bound = s.wait_for(lambda: log.calls('BindShortcuts'), what='the hotkeys to be bound')[-1]
    first = bound['session']
    assert [c['session'] for c in log.calls('CreateSession')] == [first], log.calls('CreateSession')
    play = bound['shortcuts'].get('hotkey0')
    assert play == {'description': '播放/暂停', 'preferred_trigger': 'backslash',
                    'trigger_description': 'backslash'}, bound['shortcuts']
    assert len(bound['shortcuts']) == 5, 'the five hotkeys on by default: %s' % sorted(bound['shortcuts'])

    assert (s.text('播放状态') or '').strip() == ''
    assert press_shortcut('hotkey0'), 'the portal did not take the press'
    s.wait_for(lambda: s.text('播放状态') == '播放', what='the play hotkey to start playback')
    assert press_shortcut('hotkey0')
    s.wait_for(lambda: s.text('播放状态') == '暂停', what='the play hotkey to pause')

    assert s.press('热键允许')
    s.wait_for(lambda: log.calls('Close'), what='switching the hotkeys off to close the portal session')
    assert [c['session'] for c in log.calls('Close')] == [first], log.calls('Close')
    assert not press_shortcut('hotkey0'), 'the play key is still bound at the portal'

    assert s.press('热键允许')
    s.wait_for(lambda: len(log.calls('BindShortcuts')) == 2, what='the hotkeys to be bound again')
    second = log.calls('BindShortcuts')[-1]['session']
    assert second != first, 'bound again in the closed session'
    assert press_shortcut('hotkey0')
    s.wait_for(lambda: s.text('播放状态') == '播放', what='the play hotkey to play again')

    status = s.close()
    assert status == 0, 'the program ended with status %s: %s' % (status, s.log())
    s.wait_for(lambda: len(log.calls('Close')) == 2, what='quitting to close the portal session')
    assert log.calls('Close')[-1]['session'] == second
print('wayland_hotkey_portal: 1 passed, 0 failed')
