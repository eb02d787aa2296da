"""The program as a native Wayland client under a headless Weston compositor, read through the
accessibility bus. Nothing can type into a Wayland client from outside, so the learner's actions
are the menu items' and buttons' own actions, run the way a screen reader runs them. Run inside
dbus-run-session."""
import os
import shutil
import subprocess
import time

import pyatspi

from echoloop_e2e import Session


class WaylandSession(Session):
    def start_display(self):
        if shutil.which('weston') is None:
            raise AssertionError('weston is not installed (scripts/setup-deps installs it)')
        runtime = os.path.join(self.home, 'runtime')
        os.makedirs(runtime, mode=0o700)
        socket = 'echoloop-wayland'
        self.compositor_log = os.path.join(self.home, 'weston.log')
        self.procs.append(subprocess.Popen(
            ['weston', '--backend=headless-backend.so', '--socket=' + socket, '--width=1280', '--height=800',
             '--idle-time=0', '--log=' + self.compositor_log],
            env=dict(os.environ, XDG_RUNTIME_DIR=runtime), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        path = os.path.join(runtime, socket)
        deadline = time.time() + 15
        while not os.path.exists(path):
            if time.time() > deadline or self.procs[-1].poll() is not None:
                raise AssertionError('weston did not start: ' + self.log_of_compositor())
            time.sleep(0.1)
        return {'XDG_RUNTIME_DIR': runtime, 'WAYLAND_DISPLAY': socket, 'QT_QPA_PLATFORM': 'wayland'}

    def log_of_compositor(self):
        try:
            with open(self.compositor_log, encoding='utf-8', errors='replace') as log:
                return log.read()
        except OSError:
            return '(no log)'

    def start(self):
        # The program's own output is kept: a warning the platform prints is part of what is checked.
        self.output = open(os.path.join(self.home, 'program.log'), 'w+', encoding='utf-8')
        self.app = subprocess.Popen([self.program, *self.args], env=self.env, stdout=self.output,
                                    stderr=subprocess.STDOUT)
        self.procs.insert(0, self.app)
        deadline = time.time() + 30
        while time.time() < deadline:
            if self.app.poll() is not None:
                raise AssertionError('the program exited with status %s: %s' % (self.app.returncode, self.log()))
            if self.shown():
                return
            time.sleep(0.2)
        raise AssertionError('no window appeared: ' + self.log())

    def log(self):
        """What the program printed so far."""
        self.output.flush()
        with open(self.output.name, encoding='utf-8', errors='replace') as log:
            return log.read()

    def windows(self):
        """The program's top-level windows as the accessibility bus lists them: (role, name) pairs."""
        app = self.application()
        found = []
        if app is None:
            return found
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            try:
                if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
                    found.append((child.getRoleName(), child.name))
            except Exception:
                pass
        return found

    def shown(self):
        return bool(self.windows())

    def window_ids(self):
        raise AssertionError('a Wayland client has no window id to send keys to')

    def keys(self, *names, wait=0.6):
        raise AssertionError('nothing types into a Wayland client from outside: use press()')

    def close(self, timeout=15):
        """Quits through 文件 > 退出; returns the exit status, None when the program did not end."""
        assert self.press('退出'), 'no 退出 in the menu'
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None
