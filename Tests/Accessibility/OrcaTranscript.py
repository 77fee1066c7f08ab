#!/usr/bin/python3
"""What Orca says in the home screen: the sample host and Orca under a virtual display of their
own, keys sent with xdotool, and Orca's speech taken from its debug log (every utterance is
logged as SPEECH OUTPUT, whether or not a speech synthesiser answers). Not part of the test run;
for a person who wants to hear the window without a screen.

    Tests/Accessibility/OrcaTranscript.py --host build/dev/Host/HomeScreenHost --out orca.txt
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import DesktopAccessibility as A  # noqa: E402


def speech(log_path, offset):
    with open(log_path, errors="replace") as log:
        log.seek(offset)
        text = log.read()
        end = log.tell()
    lines = re.findall(r"SPEECH OUTPUT: '(.*?)'", text)
    return [line for line in lines if line.strip()], end


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--work", default="/tmp/homescreen-orca")
    arguments = parser.parse_args()
    if os.environ.get("HOMESCREEN_A11Y_SESSION") != "1":
        runtime = os.path.join(arguments.work, "runtime")
        shutil.rmtree(arguments.work, ignore_errors=True)
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOMESCREEN_A11Y_SESSION="1")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        command = ["dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 1280x900x24", sys.executable,
                   os.path.abspath(__file__), "--host", arguments.host, "--out", os.path.abspath(arguments.out),
                   "--work", arguments.work]
        return subprocess.run(command, env=env, check=False).returncode

    session = A.Session(arguments.host, os.path.join(arguments.work, "host"), listen_from_start=False)
    log_path = os.path.join(arguments.work, "orca-debug.txt")
    prefs = os.path.join(arguments.work, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    orca = subprocess.Popen(["orca", "--replace", "-u", prefs, "--debug-file", log_path],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    report = []
    try:
        # Orca is up once it logs; the host then starts its web process again (a screen reader
        # that came late) and the page loads once more.
        A.wait_for(lambda: os.path.exists(log_path) and os.path.getsize(log_path) > 0, 30, "Orca's log")
        A.pump(6.0)
        session.wait_for_page_content()
        subprocess.run(["xdotool", "windowfocus", "--sync", session.window_id], check=False)
        A.pump(1.0)
        offset = os.path.getsize(log_path)

        def phase(title, steps):
            # Orca speaks a little after each key, and echoes the keys ("tab", "left shift"), so
            # the phase's whole speech in order is the transcript.
            nonlocal offset
            for keys in steps:
                session.key(keys, timeout=2.0)
                A.pump(1.2)
            A.pump(2.0)
            said, offset = speech(log_path, offset)
            report.append(f"== {title}\nkeys: {' '.join(steps)}")
            report.extend(f"  {line}" for line in said)

        A.focus_bar_entry(session, "Home")
        A.pump(1.0)
        _, offset = speech(log_path, offset)
        phase("Tab round: the bar, into the page and back, the help links and the user area",
              ["Tab"] * 8 + ["shift+Tab"])
        A.focus_bar_entry(session, "Home")
        A.pump(1.0)
        _, offset = speech(log_path, offset)
        phase("Tab round, backwards from Home and forwards again", ["shift+Tab"] * 4 + ["Tab"] * 4)
        A.focus_bar_entry(session, "Home")
        A.pump(1.0)
        _, offset = speech(log_path, offset)
        phase("Page switch: Home to Recent by keyboard", ["Tab", "Return"])
        session.wait_for_page_content()
        A.tab_until(session, lambda stop: stop["role"] in A.CELL_ROLES, 15, "Recent card")
        A.pump(1.5)
        said, offset = speech(log_path, offset)
        report.append("== Tab into the Recent page, the last utterances as the first card takes the focus")
        report.extend(f"  {line}" for line in said[-4:])
        phase("Moving between Recent cards", ["Right", "Right", "Left"])
        phase("Selecting two cards and removing them", ["space", "shift+Right", "Delete"])
        session.key("Escape", timeout=1.0)
        A.show_page(session, "Home")
        # The page's own controls come after its frame.
        A.pump(3.0)
        A.tab_until(session, lambda stop: "Presentation mode" in stop["name"], 6, "presentation-mode switch")
        A.pump(1.5)
        _, offset = speech(log_path, offset)
        phase("Switching presentation mode (on, then off)", ["space", "space"])
    finally:
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()
        session.close()
        with open(arguments.out, "w") as out:
            out.write("\n".join(report) + "\n")
    print("\n".join(report))
    return 0


if __name__ == "__main__":
    sys.exit(main())
