"""With the hotkeys allowed (Ctrl+H), the play key starts playback while another program's window
has the focus, heard in the sink; a media-player PlayPause over the session bus starts it too and
the player reports "Playing". Runs inside a private PulseAudio server and a private session bus."""
import array
import math
import os
import shutil
import subprocess
import sys
import time

from echoloop_e2e import Session

program, fixtures = sys.argv[1], sys.argv[2]
sink = os.environ['ECHOLOOP_TEST_SINK']
MPRIS = ['--dest=org.mpris.MediaPlayer2.echoloop', '/org/mpris/MediaPlayer2']
QUIET, LOUD = 0.003, 0.02  # RMS of full scale: the null sink's silence, and the recording playing


def loudness(seconds):
    """RMS (0..1) of what the sink plays over the next seconds."""
    rec = subprocess.Popen(['parec', '--device=%s.monitor' % sink, '--raw', '--format=s16le', '--rate=44100',
                            '--channels=2', '--latency-msec=20'], stdout=subprocess.PIPE)
    time.sleep(seconds)
    rec.terminate()
    data = rec.communicate()[0]
    samples = array.array('h', data[:len(data) // 2 * 2])
    if not samples:
        return 0.0
    return math.sqrt(sum(x * x for x in samples) / len(samples)) / 32768.0


def mpris(*args):
    return subprocess.run(['dbus-send', '--session', '--print-reply', *MPRIS, *args],
                          capture_output=True, text=True, timeout=10).stdout


def playback_status():
    return mpris('org.freedesktop.DBus.Properties.Get', 'string:org.mpris.MediaPlayer2.Player',
                 'string:PlaybackStatus')


def visible_windows(session):
    return subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(session.app.pid)], env=session.env,
                          capture_output=True, text=True).stdout.split()


def focused(env):
    return subprocess.run(['xdotool', 'getwindowfocus'], env=env, capture_output=True, text=True).stdout.strip()


with Session(program, real_audio=True) as s:
    audio = s.path('lesson.wav')
    shutil.copy(os.path.join(fixtures, 'ten-seconds-mono-44100.wav'), audio)
    s.args = [audio]
    s.start()
    s.wait_for(lambda: s.text('采样数') == 'nSamples: 441000', what='the recording to open')
    s.keys('ctrl+h', wait=0.8)  # hotkeys on: a short high beep
    assert loudness(0.6) < QUIET, 'the player should be silent before the play key'

    other = subprocess.Popen(['xmessage', '-geometry', '300x100+400+500', 'another program'], env=s.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    s.procs.append(other)
    found = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--class', 'xmessage'], env=s.env,
                           capture_output=True, text=True, timeout=15).stdout.split()
    window = found[-1]
    subprocess.run(['xdotool', 'windowfocus', '--sync', window], env=s.env, check=True)
    assert focused(s.env) == window, 'the other program should hold the focus'

    subprocess.run(['xdotool', 'key', 'backslash'], env=s.env, check=True)
    s.wait_for(lambda: s.text('播放状态') == '播放', what='the play key to start playback')
    heard = loudness(1.0)
    assert heard > LOUD, 'nothing heard after the play key (RMS %.4f)' % heard
    assert focused(s.env) == window, 'the play key should leave the focus where it was'

    mpris('org.mpris.MediaPlayer2.Player.Stop')
    s.wait_for(lambda: 'Stopped' in playback_status(), what='the media player to stop')
    time.sleep(0.3)
    assert loudness(0.6) < QUIET, 'still playing after Stop'
    mpris('org.mpris.MediaPlayer2.Player.PlayPause')
    s.wait_for(lambda: 'Playing' in playback_status(), what='PlayPause to start playback')
    heard = loudness(1.0)
    assert heard > LOUD, 'nothing heard after PlayPause (RMS %.4f)' % heard

    # With the main window hidden (mini display) the play key still reaches the player.
    mpris('org.mpris.MediaPlayer2.Player.Stop')
    s.wait_for(lambda: 'Stopped' in playback_status(), what='the media player to stop again')
    main_window = s.window_id()
    s.keys('F9')
    s.wait_for(lambda: main_window not in visible_windows(s), what='the main window to hide')
    subprocess.run(['xdotool', 'windowfocus', '--sync', window], env=s.env, check=True)
    time.sleep(0.3)
    assert loudness(0.5) < QUIET, 'still playing after the second Stop'
    subprocess.run(['xdotool', 'key', 'backslash'], env=s.env, check=True)
    s.wait_for(lambda: 'Playing' in playback_status(), what='the play key to start the hidden player')
    heard = loudness(1.0)
    assert heard > LOUD, 'nothing heard from the hidden player (RMS %.4f)' % heard
    mpris('org.mpris.MediaPlayer2.Raise')
    s.wait_for(lambda: main_window in visible_windows(s), what='Raise to bring the main window back')
    assert s.close() is not None, 'the program did not exit'
print('global_hotkeys: 1 passed, 0 failed')
