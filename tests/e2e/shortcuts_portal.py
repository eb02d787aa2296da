"""A desktop portal with global shortcuts alone, for the tests: it owns org.freedesktop.portal.Desktop
on the session bus it is started on and answers org.freedesktop.portal.GlobalShortcuts the way the
portal documents it: CreateSession and BindShortcuts return a Request object whose Response signal
carries the result, a session is an org.freedesktop.portal.Session object the client may Close, and
an activated shortcut is the Activated signal (with Deactivated after it).

    python3 shortcuts_portal.py LOG

Every call a client makes is appended to LOG as one JSON object a line ({"call": "BindShortcuts",
"session": ..., ...}), so a test can wait for it. The test presses a bound shortcut by calling
Press(shortcut_id) on the interface org.echoloop.test.ShortcutsPortal of the same object; it fails
when no open session bound that shortcut."""
import json
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.portal.Desktop'
PORTAL_PATH = '/org/freedesktop/portal/desktop'
SHORTCUTS = 'org.freedesktop.portal.GlobalShortcuts'
REQUEST = 'org.freedesktop.portal.Request'
SESSION = 'org.freedesktop.portal.Session'
CONTROL = 'org.echoloop.test.ShortcutsPortal'


def sender_part(sender):
    """':1.42' as the portal spells it in object paths: '1_42'."""
    return sender[1:].replace('.', '_')


class Request(dbus.service.Object):
    """One call's answer: its Response comes once the method has returned the request's path, so a
    client that subscribed to the path it predicted from handle_token hears it."""

    def __init__(self, bus, path, results):
        super().__init__(bus, path)
        self.path = path
        GLib.idle_add(self.respond, results)

    def respond(self, results):
        self.Response(dbus.UInt32(0), results)
        self.remove_from_connection()
        return False

    @dbus.service.signal(REQUEST, signature='ua{sv}')
    def Response(self, response, results):
        pass

    @dbus.service.method(REQUEST, in_signature='', out_signature='')
    def Close(self):
        self.remove_from_connection()


class Session(dbus.service.Object):
    def __init__(self, portal, bus, path, owner):
        super().__init__(bus, path)
        self.portal = portal
        self.path = path
        self.owner = owner
        self.shortcuts = {}  # id -> properties

    @dbus.service.method(SESSION, in_signature='', out_signature='', sender_keyword='sender')
    def Close(self, sender=None):
        if sender != self.owner:
            raise dbus.exceptions.DBusException('not your session', name='org.freedesktop.DBus.Error.AccessDenied')
        self.portal.log({'call': 'Close', 'session': self.path})
        self.portal.sessions.pop(self.path, None)
        self.remove_from_connection()

    @dbus.service.signal(SESSION, signature='a{sv}')
    def Closed(self, details):
        pass


class Portal(dbus.service.Object):
    def __init__(self, bus, log_path):
        super().__init__(bus, PORTAL_PATH)
        self.bus = bus
        self.log_path = log_path
        self.sessions = {}

    def log(self, entry):
        with open(self.log_path, 'a', encoding='utf-8') as log:
            log.write(json.dumps(entry, ensure_ascii=False) + '\n')

    def request(self, sender, options, results):
        token = str(options.get('handle_token', 'request%d' % int(time.monotonic() * 1000)))
        path = '%s/request/%s/%s' % (PORTAL_PATH, sender_part(sender), token)
        return Request(self.bus, path, results).path

    def session(self, handle, sender):
        session = self.sessions.get(str(handle))
        if session is None or session.owner != sender:
            raise dbus.exceptions.DBusException('no such session: %s' % handle,
                                                name='org.freedesktop.DBus.Error.InvalidArgs')
        return session

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature='ss', out_signature='v')
    def Get(self, interface, name):
        if interface == SHORTCUTS and name == 'version':
            return dbus.UInt32(1, variant_level=1)
        raise dbus.exceptions.DBusException('no property %s.%s' % (interface, name),
                                            name='org.freedesktop.DBus.Error.UnknownProperty')

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature='s', out_signature='a{sv}')
    def GetAll(self, interface):
        return {'version': dbus.UInt32(1)} if interface == SHORTCUTS else {}

    @dbus.service.method(SHORTCUTS, in_signature='a{sv}', out_signature='o', sender_keyword='sender')
    def CreateSession(self, options, sender=None):
        token = str(options.get('session_handle_token', 'session'))
        path = '%s/session/%s/%s' % (PORTAL_PATH, sender_part(sender), token)
        if path in self.sessions:
            raise dbus.exceptions.DBusException('session %s exists' % path,
                                                name='org.freedesktop.DBus.Error.InvalidArgs')
        self.sessions[path] = Session(self, self.bus, path, sender)
        self.log({'call': 'CreateSession', 'session': path})
        return self.request(sender, options, {'session_handle': dbus.String(path, variant_level=1)})

    @dbus.service.method(SHORTCUTS, in_signature='oa(sa{sv})sa{sv}', out_signature='o', sender_keyword='sender')
    def BindShortcuts(self, handle, shortcuts, parent_window, options, sender=None):
        session = self.session(handle, sender)
        bound = []
        for shortcut_id, properties in shortcuts:
            props = {str(k): str(v) for k, v in properties.items()}
            session.shortcuts[str(shortcut_id)] = props
            described = dict(props)
            described['trigger_description'] = props.get('preferred_trigger', '')
            bound.append((str(shortcut_id), described))
        self.log({'call': 'BindShortcuts', 'session': session.path,
                  'shortcuts': {sid: props for sid, props in bound}})
        results = {'shortcuts': dbus.Array([dbus.Struct((sid, dbus.Dictionary(props, signature='sv')))
                                            for sid, props in bound], signature='(sa{sv})', variant_level=1)}
        return self.request(sender, options, results)

    @dbus.service.method(SHORTCUTS, in_signature='oa{sv}', out_signature='o', sender_keyword='sender')
    def ListShortcuts(self, handle, options, sender=None):
        session = self.session(handle, sender)
        results = {'shortcuts': dbus.Array([dbus.Struct((sid, dbus.Dictionary(props, signature='sv')))
                                            for sid, props in session.shortcuts.items()],
                                           signature='(sa{sv})', variant_level=1)}
        return self.request(sender, options, results)

    @dbus.service.signal(SHORTCUTS, signature='osta{sv}')
    def Activated(self, session_handle, shortcut_id, timestamp, options):
        pass

    @dbus.service.signal(SHORTCUTS, signature='osta{sv}')
    def Deactivated(self, session_handle, shortcut_id, timestamp, options):
        pass

    @dbus.service.method(CONTROL, in_signature='s', out_signature='')
    def Press(self, shortcut_id):
        """The learner presses the key bound to shortcut_id, as the desktop would report it."""
        sessions = [s for s in self.sessions.values() if shortcut_id in s.shortcuts]
        if not sessions:
            raise dbus.exceptions.DBusException('no open session bound %s' % shortcut_id,
                                                name='org.freedesktop.DBus.Error.InvalidArgs')
        stamp = dbus.UInt64(int(time.monotonic() * 1000))
        for session in sessions:
            self.Activated(dbus.ObjectPath(session.path), shortcut_id, stamp, {})
            self.Deactivated(dbus.ObjectPath(session.path), shortcut_id, stamp, {})


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus, sys.argv[1])
    name = dbus.service.BusName(BUS_NAME, bus, do_not_queue=True)
    portal.log({'call': 'ready', 'name': name.get_name()})
    GLib.MainLoop().run()


if __name__ == '__main__':
    main()
