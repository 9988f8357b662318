#!/usr/bin/python3
"""Plays the real game with the keyboard alone, as a player without a mouse does: keys are sent to
the X server, on X11 to the game under a window manager, on Wayland to a Weston running in a
window of the X server, which hands them to the game through its seat; what the game shows is read
over the accessibility bus. After every prompt and warning, the next key must reach the window.

Usage: keys-only.py [LAUNCHER...] TOLVANE_EXECUTABLE
Needs a session bus, and a window manager or Weston on an X server (with-servers.sh --x11
--session-bus, with --wm or --wayland).
"""

import os
import subprocess
import sys

import pyatspi

from drivers import (TIME_SCALE, CheckFailed, accessible_app, descendants, dialog_of, end_all,
                     output_of, press, prompt_of, type_text, wait_for)


def field(app, meaning):
    """The display field that stands for `meaning`, as a screen reader names it."""
    return next((item for item in descendants(app) if item.description == meaning), None)


def shows(app, meaning, name):
    return lambda: getattr(field(app, meaning), "name", None) == name


def asks(app, question):
    """Whether the prompt open is the one that asks the question."""
    def probe():
        prompt = prompt_of(app)
        return prompt is not None and any(item.name == question for item in descendants(prompt))
    return probe


NUMBER_QUESTION = "Enter the 3-digit number you wish to play"
AMOUNT_QUESTION = "Enter amount you wish to play"


def holds_the_keyboard(window):
    return window is not None and window.getState().contains(pyatspi.STATE_ACTIVE)


def main_window(app):
    return next((window for window in app if window is not None and
                 window.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)), None)


def step(what, app, keys, probe, typed=None):
    """Once the window or prompt that should hold the keyboard holds it, as a player hears it
    named, types the text if any, presses the keys and waits for the game's answer."""
    target = dialog_of(app) or main_window(app)
    wait_for(f"{what}: the keyboard did not come to {target.name!r}",
             lambda: holds_the_keyboard(dialog_of(app) or main_window(app)))
    if typed:
        type_text(typed)
    press(*keys)
    wait_for(f"{what}: the game did not answer", probe)
    print(f"{what}: answered", flush=True)


def play(game):
    app = wait_for("the game did not appear on the accessibility bus", lambda: accessible_app(game))
    step("Alt+N opens the number prompt", app, ["alt+n"], asks(app, NUMBER_QUESTION))
    step("7, Enter stores the number", app, ["Return"],
         lambda: dialog_of(app) is None and shows(app, "Your number", "Your number: 7")(), "7")
    # The focus moved on to Enter Amount, which Space presses.
    step("Space opens the amount prompt", app, ["space"], asks(app, AMOUNT_QUESTION))
    step("Escape cancels it", app, ["Escape"], lambda: dialog_of(app) is None)
    step("Alt+S spins after a cancelled prompt", app, ["alt+s"], shows(app, "Spins", "Spins: 1"))
    step("Alt+A opens the amount prompt", app, ["alt+a"], asks(app, AMOUNT_QUESTION))
    step("abc, Enter is refused with a warning", app, ["Return"],
         lambda: dialog_of(app) is not None and prompt_of(app) is None, "abc")
    step("Enter closes the warning", app, ["Return"], lambda: dialog_of(app) is None)
    step("Alt+S spins after a warning", app, ["alt+s"], shows(app, "Spins", "Spins: 2"))
    step("Alt+E closes the window", app, ["alt+e"],
         lambda: game.poll() is not None or main_window(app) is None)
    wait_for("the window closed but the program did not end", lambda: game.poll() is not None)
    if game.returncode != 0:
        raise CheckFailed(f"the game ended with exit code {game.returncode}, not 0")


def main(command):
    pyatspi.setTimeout(3000 * TIME_SCALE, 5000 * TIME_SCALE)
    environment = {key: value for key, value in os.environ.items()
                   if not key.startswith("LC_") and key != "LANGUAGE"}
    environment.update(LANG="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    if os.environ.get("WAYLAND_DISPLAY"):
        # The compositor's window takes the X server's keyboard, and the compositor gives it to
        # the game's window as it appears.
        compositor = wait_for("Weston's window did not appear", lambda: output_of(
            "xdotool", "search", "--class", "Weston Compositor").split())[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", compositor], check=True, timeout=10)
    game = subprocess.Popen(command, env=environment)
    try:
        play(game)
    except CheckFailed as failure:
        print(f"keys-only: FAILED {failure}", file=sys.stderr)
        return 1
    finally:
        end_all([game])
    print("keys-only: every key reached the game")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
