"""Runs the real program under a private Xvfb display with the accessibility bus on, sends it keys
with xdotool and reads its widgets the way a screen reader does. Run inside dbus-run-session."""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import tempfile
import time

import pyatspi


class Session:
    def __init__(self, program, args=(), settings=None, real_audio=False):
        self.program = program
        self.real_audio = real_audio  # play through the default device (a test's private server)
        self.args = list(args)
        self.home = tempfile.mkdtemp(prefix='echoloop-e2e-')
        self.config = os.path.join(self.home, 'config')
        os.makedirs(os.path.join(self.config, 'echoloop'))
        if settings:
            with open(self.ini_path(), 'w', encoding='utf-8') as ini:
                for section, values in settings.items():
                    ini.write('[%s]\n' % section)
                    for key, value in values.items():
                        ini.write('%s=%s\n' % (key, value))
        self.procs = []

    def ini_path(self):
        return os.path.join(self.config, 'echoloop', 'echoloop.ini')

    def path(self, name):
        return os.path.join(self.home, name)

    def start_display(self):
        """Starts the display server the program shows on; returns the variables that lead it there."""
        display = next(n for n in range(150, 400) if not os.path.exists('/tmp/.X11-unix/X%d' % n))
        self.procs.append(subprocess.Popen(['Xvfb', ':%d' % display, '-screen', '0', '1280x800x24', '-nolisten', 'tcp'],
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        for _ in range(50):
            if os.path.exists('/tmp/.X11-unix/X%d' % display):
                break
            time.sleep(0.1)
        os.environ['DISPLAY'] = ':%d' % display
        return {'DISPLAY': ':%d' % display}

    def __enter__(self):
        self.env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
                        QT_ACCESSIBILITY='1', XDG_CONFIG_HOME=self.config,
                        XDG_CACHE_HOME=os.path.join(self.home, 'cache'),
                        XDG_STATE_HOME=os.path.join(self.home, 'state'))
        if not self.real_audio:
            self.env['ECHOLOOP_AUDIO'] = 'null'
        else:
            self.env.pop('ECHOLOOP_AUDIO', None)
        for name in ('DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM'):
            self.env.pop(name, None)
        self.env.update(self.start_display())
        self.set_locale(LANG='C.UTF-8')
        self.procs.append(subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'],
                                           env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.8)
        return self

    def set_locale(self, **variables):
        """The locale variables the program starts with, the others unset. The tests read the
        Chinese texts, so they pin a C locale (the Chinese interface) unless they ask for another."""
        for name in ('LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LANG'):
            self.env.pop(name, None)
        self.env.update(variables)

    def start(self):
        self.app = subprocess.Popen([self.program, *self.args], env=self.env)
        self.procs.insert(0, self.app)
        deadline = time.time() + 30
        while time.time() < deadline:
            if self.app.poll() is not None:
                raise AssertionError('the program exited with status %s' % self.app.returncode)
            if self.shown():
                return
            time.sleep(0.2)
        raise AssertionError('no window appeared')

    def shown(self):
        """Whether the program's window is up and its widgets can be read."""
        return self.window_id() and self.application()

    def window_ids(self):
        """The program's visible windows, oldest first."""
        return subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(self.app.pid)], env=self.env,
                              capture_output=True, text=True).stdout.split()

    def window_id(self):
        out = self.window_ids()
        return out[-1] if out else None

    def keys(self, *names, wait=0.6):
        win = self.window_id()
        if win:
            subprocess.run(['xdotool', 'windowfocus', '--sync', win], env=self.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(['xdotool', 'key', '--delay', '150', *names], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(wait)

    def type(self, text, wait=0.6):
        """Types text into the focused widget."""
        subprocess.run(['xdotool', 'type', '--delay', '80', text], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(wait)

    def close(self, timeout=15):
        """Quits through 文件 > 退出 (there is no window manager to ask); returns the exit status."""
        self.keys('alt+f', 'Up', 'Return', wait=0.2)
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def press(self, name):
        """Runs the default action (click, toggle) of the first widget or menu item whose accessible
        name is name (a menu item's key text after a tab may follow), as a screen reader user does.
        False when there is none."""
        def named(acc):
            try:
                return (acc.name == name or acc.name.startswith(name + '\t')) and acc.queryAction().nActions > 0
            except Exception:
                return False
        hit = self.find_where(named)
        if hit is None:
            return False
        try:
            hit.queryAction().doAction(0)
        except Exception as error:
            # An action that ends the program or opens a modal dialog answers late or never.
            if 'reply' not in str(error).lower() and 'disconnect' not in str(error).lower():
                raise
        return True

    def request_close(self, window):
        """Asks window to close as a window manager's close button does: a WM_DELETE_WINDOW
        message (there is no window manager here to send it)."""
        x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library('X11'))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                        ('display', ctypes.c_void_p), ('window', ctypes.c_ulong),
                        ('message_type', ctypes.c_ulong), ('format', ctypes.c_int),
                        ('data', ctypes.c_long * 5), ('pad', ctypes.c_long * 12)]  # an XEvent's size

        display = x11.XOpenDisplay(self.env['DISPLAY'].encode())
        assert display, 'cannot open the display'
        message = ClientMessage(type=33, window=int(window), format=32,  # 33: ClientMessage
                                message_type=x11.XInternAtom(display, b'WM_PROTOCOLS', 0))
        message.data[0] = x11.XInternAtom(display, b'WM_DELETE_WINDOW', 0)
        x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(message))
        x11.XFlush(display)
        x11.XCloseDisplay(display)

    def application(self):
        desk = pyatspi.Registry.getDesktop(0)
        for i in range(desk.childCount):
            a = desk.getChildAtIndex(i)
            try:
                if a is not None and a.get_process_id() == self.app.pid:
                    return a
            except Exception:
                pass
        return None

    def find(self, name):
        """The first widget whose accessible name is name, or None."""
        return self.find_where(lambda acc: acc.name == name)

    def find_described(self, description):
        """The first widget whose accessible description is description, or None."""
        return self.find_where(lambda acc: acc.description == description)

    def find_where(self, predicate, skip=None):
        """The first widget, depth first, for which predicate holds, or None; the children of a
        widget for which skip holds are not looked at."""
        def walk(acc):
            if acc is None:
                return None
            try:
                if predicate(acc):
                    return acc
                if skip is not None and skip(acc):
                    return None
                for i in range(acc.childCount):
                    hit = walk(acc.getChildAtIndex(i))
                    if hit is not None:
                        return hit
            except Exception:
                return None
            return None
        return walk(self.application())

    def text(self, name):
        acc = self.find(name)
        if acc is None:
            return None
        try:
            text = acc.queryText().getText(0, -1)
        except Exception:
            text = ''
        return text or acc.description

    def description(self, name):
        acc = self.find(name)
        return None if acc is None else acc.description

    def wait_for(self, predicate, timeout=15, what='condition'):
        deadline = time.time() + timeout
        while time.time() < deadline:
            value = predicate()
            if value:
                return value
            time.sleep(0.2)
        raise AssertionError('timed out waiting for ' + what)

    def __exit__(self, *exc):
        for p in self.procs:
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.home, ignore_errors=True)
        return False
