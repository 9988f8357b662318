"""What the drivers that check the real program from outside share: how long to wait, how to wait,
the keys a player types on the X server, and the game as screen readers see it."""

import os
import subprocess
import time

# How many times slower the game runs than on its own, under a launcher such as valgrind.
TIME_SCALE = int(os.environ.get("TOLVANE_TEST_TIME_SCALE", "1"))
# Nothing the game does takes this long, even on a busy machine; a wait that lasts longer has found
# a fault. With a screen reader listening, Qt hands each key to it first and delivers the key once
# it answers, or after a tenth of a second without an answer: a key reaches the game at once, but
# what the screen reader makes of it may come much later on a busy machine.
WAIT_SECONDS = 60 * TIME_SCALE


class CheckFailed(Exception):
    pass


def wait_for(failure, probe, seconds=WAIT_SECONDS):
    """Returns probe()'s first true result, or fails with `failure` (or what it returns, if it is
    a function, so that it tells what was found in the end) once `seconds` have passed."""
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise CheckFailed(f"{failure() if callable(failure) else failure} within {seconds} s")
        time.sleep(0.05)


def output_of(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=5).stdout


def press(*keys, delay_ms=12):
    """Presses and lets go of each key in turn, as xdotool names them ("alt+s", "Return")."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", str(delay_ms), *keys],
                   check=True, timeout=10 + len(keys) * delay_ms / 1000)


def type_text(text):
    subprocess.run(["xdotool", "type", text], check=True, timeout=10)


def accessible_app(game):
    """The game as screen readers see it, once it has joined the accessibility bus."""
    import pyatspi  # Debian's /usr/bin/python3 has it; only the drivers that read the bus need it

    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == game.pid:
            return app
    return None


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def dialog_of(app):
    """The open prompt or warning: a dialog or an alert."""
    import pyatspi

    for window in app:
        if window is not None and window.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            return window
    return None


def prompt_of(app):
    """The open entry prompt: a dialog with a text field."""
    import pyatspi

    dialog = dialog_of(app)
    if dialog is not None and any(item.getRole() == pyatspi.ROLE_TEXT
                                  for item in descendants(dialog)):
        return dialog
    return None


def end_all(processes):
    """Ends the processes started, the last started first."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
