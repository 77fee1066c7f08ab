#!/usr/bin/python3
"""The sample host as a screen-reader user meets it: the real window under a virtual display, the
accessibility bus, the AT-SPI tree read with pyatspi, keys sent with xdotool, and the focus,
notification and announcement events a screen reader gets.

Run inside a session bus of its own and a virtual display (CTest: dbus-run-session and xvfb-run):
    DesktopAccessibility.py --host build/dev/Host/HomeScreenHost --work /tmp/scratch
Each case prints PASS, FAIL or XFAIL (a failure that is known and switched off, with its reason);
the exit code is 1 when a case failed.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time
import traceback

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

# Cases that wait for the page side of the same work (names of the Recent cards and the pages'
# calls of announce): until that is merged their failure is expected, not fatal. Remove a name
# here once its page side is in.
EXPECTED_FAILURES = {}

INTERACTIVE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_LINK,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER,
}
# The web view itself: a stop for an instant on the way into the page, before its first control.
CONTAINER_ROLES = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_PANE}
PAGE_ROLES = {pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_DOCUMENT_FRAME}

CELL_ROLES = {pyatspi.ROLE_TABLE_CELL, getattr(pyatspi, "ROLE_GRID_CELL", pyatspi.ROLE_TABLE_CELL)}

BAR = ["Home", "Recent", "Learn", "News", "New project", "Open project", "Join shared project", "About"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump(seconds):
    """Runs the main loop (AT-SPI events) for that long."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(predicate, timeout, what):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump(0.05)
        try:
            result = predicate()
        except GLib.Error:
            result = None
        if result:
            return result
    raise Failure(f"timed out after {timeout} s waiting for {what}")


def safe(call, default=None):
    try:
        return call()
    except Exception:  # a dead object, a vanished window
        return default


def describe(accessible):
    return f'{safe(accessible.getRoleName, "?")} "{safe(lambda: accessible.name, "?")}"'


def states(accessible):
    return safe(lambda: accessible.getState(), None)


def has_state(accessible, state):
    state_set = states(accessible)
    return state_set is not None and state_set.contains(state)


def walk(accessible, depth=0, limit=60):
    """The tree below the object, depth first, without hidden subtrees of the web pages."""
    yield accessible
    if depth >= limit:
        return
    for index in range(safe(lambda: accessible.childCount, 0)):
        child = safe(lambda: accessible.getChildAtIndex(index))
        if child is not None:
            yield from walk(child, depth + 1, limit)


def in_page(accessible):
    node = accessible
    for _ in range(80):
        node = safe(lambda: node.parent)
        if node is None:
            return False
        if safe(node.getRole) in PAGE_ROLES:
            return True
    return False


class Listener:
    """The focus and notification events a screen reader gets, in order."""

    def __init__(self):
        self.events = []
        for kind in (
            "object:state-changed:focused",
            "object:state-changed:showing",
            "object:announcement",
            "object:property-change:accessible-name",
        ):
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        source = event.source
        self.events.append(
            {
                "type": event.type,
                "detail1": event.detail1,
                "role": safe(source.getRole),
                "roleName": safe(source.getRoleName, "?"),
                "name": safe(lambda: source.name, "") or "",
                "data": event.any_data if isinstance(event.any_data, str) else "",
                "source": source,
                "time": time.monotonic(),
            }
        )

    def focus_events(self, since):
        return [e for e in self.events[since:] if e["type"].endswith("focused") and e["detail1"] == 1]

    def heard(self, since):
        """What a screen reader is given to speak without a focus move: announcements and
        notifications that turn up."""
        texts = []
        for e in self.events[since:]:
            if e["type"].startswith("object:announcement"):
                texts.append(e["data"] or e["name"])
            elif e["type"].endswith("showing") and e["detail1"] == 1 and e["role"] == pyatspi.ROLE_NOTIFICATION:
                texts.append(e["name"])
        return texts


class Session:
    def __init__(self, host, work, listen_from_start=True):
        self.work = work
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        env = dict(os.environ)
        for name, folder in (("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache")):
            env[name] = os.path.join(work, folder)
        env["HOME"] = work
        # GTK talks to the accessibility bus of this session (at-spi2-core starts it on demand).
        env.pop("NO_AT_BRIDGE", None)
        env["GTK_MODULES"] = ""
        self.stderr_path = os.path.join(work, "host-stderr.txt")
        self.stderr = open(self.stderr_path, "w")
        # A screen reader that runs before the window, or (late) one that starts once it is up.
        self.listener = Listener() if listen_from_start else None
        self.started = time.monotonic()
        self.process = subprocess.Popen([host], env=env, stdout=subprocess.DEVNULL, stderr=self.stderr)
        self.app = wait_for(self.find_app, 30, "the host's application in the AT-SPI tree")
        self.frame = wait_for(lambda: self.find_frame(), 30, "the home screen's window")
        self.window_id = wait_for(
            lambda: subprocess.run(
                ["xdotool", "search", "--name", "^Planora$"], capture_output=True, text=True
            ).stdout.split(),
            20,
            "the window on the display",
        )[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window_id], check=False)
        self.wait_for_page_content()
        if self.listener is None:
            self.listener = Listener()

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = safe(lambda: desktop.getChildAtIndex(index))
            if app is not None and safe(lambda: app.name) == "HomeScreenHost":
                return app
        return None

    def find_frame(self):
        for index in range(safe(lambda: self.app.childCount, 0)):
            window = safe(lambda: self.app.getChildAtIndex(index))
            if window is not None and safe(lambda: window.name) == "Planora":
                return window
        return None

    def shown_page(self):
        for node in walk(self.frame):
            if safe(node.getRole) in PAGE_ROLES and has_state(node, pyatspi.STATE_SHOWING):
                return node
        return None

    def wait_for_page_content(self):
        def ready():
            page = self.shown_page()
            return page is not None and any(
                safe(n.getRole) in INTERACTIVE_ROLES for n in walk(page)
            )

        wait_for(ready, 60, "the shown page's controls")

    def find(self, role, name, root=None):
        for node in walk(root or self.frame):
            if safe(node.getRole) == role and safe(lambda: node.name) == name and has_state(node, pyatspi.STATE_SHOWING):
                return node
        return None

    def focused(self):
        for node in walk(self.frame):
            if has_state(node, pyatspi.STATE_FOCUSED):
                if not in_page(node) or has_state(node, pyatspi.STATE_SHOWING):
                    return node
        return None

    def key(self, keys, settle=0.4, timeout=4.0):
        """Sends one key and gives the focus events it caused, once they have settled."""
        since = len(self.listener.events)
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            pump(0.05)
            events = self.listener.focus_events(since)
            if events and time.monotonic() - events[-1]["time"] >= settle:
                return events
        return self.listener.focus_events(since)

    def focus_window(self, title, timeout=10):
        window = wait_for(
            lambda: subprocess.run(["xdotool", "search", "--name", title], capture_output=True, text=True).stdout.split(),
            timeout,
            f"a window named {title}",
        )[-1]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
        pump(0.3)
        return window

    def dismiss_other_windows(self):
        """After a failed case: Escape in every window but the home screen's."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], capture_output=True, text=True)
        for window in found.stdout.split():
            if window != self.window_id:
                subprocess.run(["xdotool", "key", "--window", window, "Escape"], check=False)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window_id], check=False)
        self.key("Escape", timeout=0.5)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
        pump(0.3)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.stderr.close()


def stop_of(events):
    """The control one key landed on: the last focus event, with the web view's own (on the way
    into the page) left out."""
    controls = [e for e in events if e["role"] not in CONTAINER_ROLES]
    return controls[-1] if controls else (events[-1] if events else None)


def expect_one_stop(events, key):
    check(events, f"{key}: the focus did not move")
    # The web view itself has the focus for an instant on the way into the page (screen readers
    # say nothing for it); anything else unnamed is a silent stop.
    unnamed = [
        e for index, e in enumerate(events)
        if not e["name"].strip() and not (e["role"] in CONTAINER_ROLES and index < len(events) - 1)
    ]
    check(not unnamed, f"{key}: unnamed stop {[e['roleName'] for e in unnamed]}")
    controls = []
    for e in events:
        if e["role"] in CONTAINER_ROLES:
            continue
        if not controls or controls[-1]["name"] != e["name"] or controls[-1]["role"] != e["role"]:
            controls.append(e)
    check(
        len(controls) == 1,
        f"{key}: {len(controls)} stops in one key press: {[c['roleName'] + ' ' + c['name'] for c in controls]}",
    )
    return controls[0]


def is_bar(stop, name):
    return stop["name"] == name and stop["role"] in (pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_PUSH_BUTTON)


def focus_bar_entry(session, name):
    """Tabs round to a navigator entry (at most one cycle)."""
    for _ in range(45):
        focused = session.focused()
        if focused is not None and safe(lambda: focused.name) == name and not in_page(focused):
            return
        session.key("Tab", timeout=1.5)
    raise Failure(f"Tab never reached {name}")


def show_page(session, name):
    """Makes the page current by keyboard (its entry, Return) and waits for its controls."""
    focus_bar_entry(session, name)
    entry = session.find(pyatspi.ROLE_TOGGLE_BUTTON, name)
    if not has_state(entry, pyatspi.STATE_CHECKED):
        session.key("Return", timeout=1.0)
        wait_for(lambda: has_state(entry, pyatspi.STATE_CHECKED), 5, f"{name} to be the current page")
    session.wait_for_page_content()


# ---------------------------------------------------------------------------------------------
# The cases


def unnamed_controls(session, pages):
    unnamed = []
    for node in walk(session.frame):
        if in_page(node) != pages:
            continue
        role = safe(node.getRole)
        interactive = role in INTERACTIVE_ROLES or (
            has_state(node, pyatspi.STATE_FOCUSABLE) and role not in CONTAINER_ROLES | PAGE_ROLES
        )
        if interactive and has_state(node, pyatspi.STATE_SHOWING) and not (safe(lambda: node.name) or "").strip():
            unnamed.append(describe(node))
    return unnamed


def case_every_page_control_is_named(session):
    try:
        for name in ("Home", "Recent", "Learn", "News"):
            show_page(session, name)
            unnamed = unnamed_controls(session, pages=True)
            check(not unnamed, f"controls without a name on {name}: {unnamed}")
    finally:
        # The cases after this one start from Home, as the window does.
        show_page(session, "Home")


def case_every_control_is_named(session):
    unnamed = unnamed_controls(session, pages=False)
    check(not unnamed, f"controls without a name: {unnamed}")
    for name in BAR:
        check(session.find(pyatspi.ROLE_TOGGLE_BUTTON, name) or session.find(pyatspi.ROLE_PUSH_BUTTON, name), name)
    for link in ("Support centre", "Community"):
        found = session.find(pyatspi.ROLE_LINK, link)
        check(found is not None, f"{link} is no link")
        check(has_state(found, pyatspi.STATE_FOCUSABLE), f"{link} takes no focus")
    sign_in = session.find(pyatspi.ROLE_PUSH_BUTTON, "Sign in")
    check(sign_in is not None and has_state(sign_in, pyatspi.STATE_FOCUSABLE), "Sign in is no focusable button")


def case_tab_cycle(session):
    focus_bar_entry(session, "Home")
    # Forward through the bar and into the page.
    for name in BAR[1:]:
        check(is_bar(expect_one_stop(session.key("Tab"), "Tab"), name), f"Tab did not reach {name}")
    first = expect_one_stop(session.key("Tab"), "Tab from About")
    check(in_page(first["source"]), f"Tab from About went to {first['roleName']} {first['name']}, not into the page")
    # Out backwards in one step, and in again: the page is not skipped once it was left.
    check(is_bar(expect_one_stop(session.key("shift+Tab"), "Shift+Tab"), "About"), "Shift+Tab did not return to About")
    again = expect_one_stop(session.key("Tab"), "Tab from About, again")
    check(
        in_page(again["source"]) and again["name"] == first["name"],
        f"the second Tab from About went to {again['roleName']} {again['name']}",
    )
    # Backwards along the bar, one entry per key.
    check(is_bar(expect_one_stop(session.key("shift+Tab"), "Shift+Tab"), "About"), "back to About")
    check(is_bar(expect_one_stop(session.key("shift+Tab"), "Shift+Tab"), "Join shared project"), "back to Join shared project")
    # Wrap backwards from Home: the user area, the links, then the page's last control.
    focus_bar_entry(session, "Home")
    backwards = [("Sign in", pyatspi.ROLE_PUSH_BUTTON), ("Community", pyatspi.ROLE_LINK), ("Support centre", pyatspi.ROLE_LINK)]
    for name, role in backwards:
        stop = expect_one_stop(session.key("shift+Tab"), "Shift+Tab")
        check(stop["name"] == name and stop["role"] == role, f"Shift+Tab reached {stop['roleName']} {stop['name']}, not {name}")
    last = expect_one_stop(session.key("shift+Tab"), "Shift+Tab from Support centre")
    check(in_page(last["source"]), f"Shift+Tab from Support centre went to {last['roleName']} {last['name']}")
    # Forward out of the page's last control: one step to Support centre, then round.
    forwards = [("Support centre", pyatspi.ROLE_LINK), ("Community", pyatspi.ROLE_LINK), ("Sign in", pyatspi.ROLE_PUSH_BUTTON), ("Home", pyatspi.ROLE_TOGGLE_BUTTON)]
    for name, role in forwards:
        stop = expect_one_stop(session.key("Tab"), "Tab")
        check(stop["name"] == name and stop["role"] == role, f"Tab reached {stop['roleName']} {stop['name']}, not {name}")


def case_tab_after_leaving_forwards(session):
    focus_bar_entry(session, "Home")
    for name in ("Sign in", "Community", "Support centre"):
        session.key("shift+Tab")
    last = expect_one_stop(session.key("shift+Tab"), "Shift+Tab from Support centre")
    check(in_page(last["source"]), "Shift+Tab from Support centre did not enter the page")
    check(expect_one_stop(session.key("Tab"), "Tab")["name"] == "Support centre", "Tab did not leave to Support centre")
    focus_bar_entry(session, "About")
    first = expect_one_stop(session.key("Tab"), "Tab from About")
    check(in_page(first["source"]), "Tab from About did not enter the page")
    second = expect_one_stop(session.key("Tab"), "Tab in the page")
    check(in_page(second["source"]), f"the Tab after entering left the page for {second['roleName']} {second['name']}")


def case_current_page(session):
    focus_bar_entry(session, "Home")
    home = session.find(pyatspi.ROLE_TOGGLE_BUTTON, "Home")
    check(home is not None and has_state(home, pyatspi.STATE_CHECKED), "Home is not told to be the current page")
    stop = expect_one_stop(session.key("Tab"), "Tab")
    check(is_bar(stop, "Recent"), "Tab did not reach Recent")
    since = len(session.listener.events)
    session.key("Return", timeout=2.0)
    recent = session.find(pyatspi.ROLE_TOGGLE_BUTTON, "Recent")
    wait_for(lambda: has_state(recent, pyatspi.STATE_CHECKED), 5, "Recent to be checked")
    check(not has_state(home, pyatspi.STATE_CHECKED), "Home is still checked")
    focused = session.focused()
    check(
        focused is not None and safe(lambda: focused.name) == "Recent",
        f"the switch moved the focus to {describe(focused) if focused else 'nothing'}",
    )
    moved = [e for e in session.listener.focus_events(since) if e["name"] != "Recent"]
    check(not moved, f"the switch gave the focus to {[(e['roleName'], e['name']) for e in moved]}")
    session.wait_for_page_content()


def case_sign_in_and_user_menu(session):
    focus_bar_entry(session, "Home")
    stop = expect_one_stop(session.key("shift+Tab"), "Shift+Tab from Home")
    check(stop["name"] == "Sign in", f"Shift+Tab from Home reached {stop['name']}")
    session.key("Return", timeout=1.0)
    # No window manager here: the test gives the new window the keyboard, as one would.
    dialog = session.focus_window("^Sign in$")
    field = wait_for(
        lambda: next((e for e in session.listener.focus_events(0)[-3:] if e["role"] in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)), None),
        5,
        "the focus in the sign-in dialog's first field",
    )
    check(field["name"].replace("_", "") == "User name", f"the first field is named {field['name']!r}")
    session.type_text("Robin")
    session.key("Tab")
    session.type_text("secret")
    session.key("Return", timeout=1.0)
    session.focus_window("^Planora$")
    user = wait_for(lambda: session.find(pyatspi.ROLE_PUSH_BUTTON, "Robin"), 10, "the user's name in the user area")
    wait_for(lambda: has_state(user, pyatspi.STATE_FOCUSED), 5, "the focus on the user's name")
    events = session.key("Return", timeout=4.0)
    item = stop_of(events)
    check(item is not None and item["role"] == pyatspi.ROLE_MENU_ITEM, f"the user menu gave no menu item the focus: {item and item['roleName']}")
    check("Robin" in item["name"], f"the first entry is {item['name']}")
    events = session.key("Down")
    check(stop_of(events) and stop_of(events)["name"] == "Account settings", "Down did not reach Account settings")
    session.key("Escape")
    wait_for(lambda: has_state(user, pyatspi.STATE_FOCUSED), 5, "the focus back on the user's name after Escape")


def tab_until(session, predicate, limit, what):
    """Tabs from About into the page until a stop fits; gives that stop."""
    focus_bar_entry(session, "About")
    for _ in range(limit):
        stop = stop_of(session.key("Tab", timeout=1.5))
        if stop is not None and predicate(stop):
            return stop
    raise Failure(f"Tab reached no {what}")


def case_recent_card_name(session):
    show_page(session, "Recent")
    card = tab_until(session, lambda stop: stop["role"] in CELL_ROLES, 15, "Recent card")
    name = card["name"].strip()
    check(name, "the focused card has no name")
    buttons = [safe(lambda: n.name, "") for n in walk(card["source"]) if safe(n.getRole) == pyatspi.ROLE_PUSH_BUTTON]
    check(not any(b and b in name for b in buttons), f"the card's name holds its buttons: {name}")
    check(not name.lower().startswith(("open", "pin", "more", "remove")), f"the name does not start with the project: {name}")
    # The card's title (its heading) is the project's name: the accessible name starts with it.
    headings = [safe(lambda: n.name, "") or "" for n in walk(card["source"]) if safe(n.getRole) == pyatspi.ROLE_HEADING]
    titles = [h.strip() for h in headings if h.strip()]
    if titles:
        check(name.startswith(titles[0]), f"the name {name!r} does not start with the project {titles[0]!r}")


def case_announcements(session):
    show_page(session, "Home")
    tab_until(session, lambda stop: "Presentation mode" in stop["name"], 6, "presentation-mode switch")
    since = len(session.listener.events)
    session.key("space", timeout=1.0)
    heard = wait_for(lambda: session.listener.heard(since), 5, "an announcement after the switch")
    check(any("resentation" in text for text in heard), f"heard {heard}")
    # Back as it was: the page remembers the mode.
    session.key("space", timeout=1.0)


def case_late_screen_reader(session):
    """Run in a session of its own whose listener registered only once the pages were up."""
    # The host starts the web process again once the new listener has registered its events
    # (after a second of quiet), and the pages load again.
    pump(2.0)
    session.wait_for_page_content()
    focus_bar_entry(session, "About")
    stop = expect_one_stop(session.key("Tab"), "Tab from About")
    check(in_page(stop["source"]), f"the late screen reader heard {stop['roleName']} {stop['name']}, nothing of the page")


CASES = [
    ("every control of the window has a role and a name", case_every_control_is_named),
    ("every control in the pages has a name", case_every_page_control_is_named),
    ("Tab cycle: bar, page, help links, user area, one stop per key both ways", case_tab_cycle),
    ("Tab inside the page after it was left forwards", case_tab_after_leaving_forwards),
    ("the current page is told and keeps the focus on its entry", case_current_page),
    ("Sign in and the user menu by keyboard", case_sign_in_and_user_menu),
    ("recent card is named by its project first", case_recent_card_name),
    ("announcements are heard", case_announcements),
    ("a screen reader started late hears the page", case_late_screen_reader),
]
# Cases that need a session of their own: the screen reader starts after the window.
LATE_CASES = {"a screen reader started late hears the page"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host")
    parser.add_argument("--work", default="/tmp/homescreen-accessibility")
    parser.add_argument("--only", help="run only the cases whose names hold this text")
    arguments = parser.parse_args()
    if os.environ.get("HOMESCREEN_A11Y_SESSION") != "1":
        return in_private_session(arguments)
    started = time.monotonic()
    failed = 0
    for late in (False, True):
        cases = [(name, case) for name, case in CASES if (name in LATE_CASES) == late]
        cases = [(name, case) for name, case in cases if not arguments.only or arguments.only in name]
        if cases:
            failed += run_session(arguments, cases, late)
    print(f"{failed} failed, {time.monotonic() - started:.1f} s in all")
    return 1 if failed else 0


def in_private_session(arguments):
    """Runs this script again inside a session bus, an accessibility bus and a display of its own.
    The accessibility bus's socket is in XDG_RUNTIME_DIR (else in ~/.cache, shared by every
    session of the user), so that runs side by side do not meet."""
    runtime = os.path.join(arguments.work, "runtime")
    shutil.rmtree(arguments.work, ignore_errors=True)
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOMESCREEN_A11Y_SESSION="1")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    command = [
        "dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 1280x900x24",
        sys.executable, os.path.abspath(__file__), "--host", arguments.host, "--work", arguments.work,
    ]
    if arguments.only:
        command += ["--only", arguments.only]
    return subprocess.run(command, env=env, check=False).returncode


def run_session(arguments, cases, late):
    session = Session(arguments.host, os.path.join(arguments.work, "late" if late else "session"), listen_from_start=not late)
    print(f"the host's window and first page were up after {time.monotonic() - session.started:.1f} s", flush=True)
    failed = 0
    try:
        for name, case in cases:
            try:
                case(session)
                result = "PASS"
            except Exception as error:  # noqa: BLE001 - every case reports, the run goes on
                detail = str(error) if isinstance(error, Failure) else traceback.format_exc()
                if name in EXPECTED_FAILURES:
                    result = f"XFAIL ({EXPECTED_FAILURES[name]}): {detail}"
                else:
                    result = f"FAIL: {detail}"
                    failed += 1
                session.dismiss_other_windows()
            print(f"{result.split(':')[0] if result.startswith('PASS') else result} - {name}", flush=True)
    finally:
        session.close()
    with open(session.stderr_path) as errors:
        warnings = [line.strip() for line in errors if "CRITICAL" in line or "assertion" in line or "Gtk-WARNING" in line]
    if warnings:
        print("FAIL - the host printed GTK warnings:\n  " + "\n  ".join(warnings[:10]))
        failed += 1
    return failed


if __name__ == "__main__":
    sys.exit(main())
