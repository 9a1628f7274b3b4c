"""What a screen reader sees of apartment-plan, through AT-SPI.

Each test starts the program on the X server of its session, finds it on the
accessibility bus and reads its objects as Orca would: role, name,
description, text. Keys go through the X server with xdotool, so they
arrive as a person's would. Waits end as soon as the state arrives.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = os.environ["APARTMENT_PLAN_PROGRAM"]
WAIT_SECONDS = 30


def wait_for(condition, what, seconds=WAIT_SECONDS):
    """The first true value of condition(), or a failure naming what."""
    end = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except Exception:  # the tree may change under a walk
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        # Events from the bus arrive through GLib's main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.02)


def text_of(node):
    """The object's text as a reader reads it: its text interface, else ''."""
    try:
        text = node.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, -1)


def walk(node, depth=0, limit=30):
    """Every object below node, node first."""
    if node is None or depth > limit:
        return
    yield node
    for index in range(node.childCount):
        yield from walk(node.getChildAtIndex(index), depth + 1, limit)


def find(root, role=None, name=None, showing=True):
    """The first object below root of this role name and accessible name."""
    for node in walk(root):
        if role is not None and node.getRoleName() != role:
            continue
        if name is not None and node.name != name:
            continue
        if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        return node
    return None


def find_all(root, role=None):
    return [node for node in walk(root) if role is None or node.getRoleName() == role]


def focused(root):
    for node in walk(root):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


class Announcements:
    """What the program announces: each notification as it is shown, and
    each change of an object's name, as a screen reader hears of them."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(
            self._hear, "object:state-changed:showing", "object:property-change:accessible-name")

    def _hear(self, event):
        try:
            source = event.source
            # A notification shown (detail1 is 1), or its text changed.
            shown = event.type != "object:state-changed:showing" or event.detail1 == 1
            if shown and source is not None and source.getRoleName() == "notification":
                self.heard.append(source.name)
        except Exception:  # an object of a program that has ended
            pass

    def wait_for(self, text):
        return wait_for(lambda: any(text in heard for heard in self.heard), f"「{text}」 announced")


class FocusEvents:
    """The object a screen reader speaks as the keyboard moves: the source
    of the last focus event, as Orca follows it (a table's cell is focused
    inside its focused table, so the tree alone does not tell which)."""

    def __init__(self):
        self.last = None
        pyatspi.Registry.registerEventListener(self._hear, "object:state-changed:focused")

    def _hear(self, event):
        if event.detail1 == 1:
            self.last = event.source


def keys(*names):
    """Presses keys through the X server, as xdotool names them: "Tab", "ctrl+w"."""
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


class Program:
    """apartment-plan on the session's X server, and its accessible application."""

    def __init__(self, *arguments, environment=None):
        env = dict(os.environ)
        env.update(environment or {})
        self.process = subprocess.Popen([PROGRAM, *arguments], env=env)
        self.app = wait_for(self._find_application, "the program on the accessibility bus")
        self.frame = wait_for(lambda: find(self.app, "frame"), "the main window")
        wait_for(lambda: focused(self.app) is not None, "the caret in the window")

    def _find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        pid = self.process.pid
        for index in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # a program of an earlier test, gone from the bus
                continue
        return None

    def focused(self):
        return focused(self.app)

    def close(self):
        self.process.kill()
        self.process.wait()


def run(tests):
    """Runs each test function with a fresh program; exits 1 on a failure."""
    failed = 0
    only = sys.argv[1:]
    for test in tests:
        if only and test.__name__ not in only:
            continue
        try:
            test()
            print(f"PASS {test.__name__}")
        except Exception as error:  # noqa: BLE001 - reported, then the next test
            failed += 1
            print(f"FAIL {test.__name__}: {error!r}")
    sys.exit(1 if failed else 0)
