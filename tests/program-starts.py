#!/usr/bin/python3
"""Starts the real game as a German player would and checks from outside what the player gets:
the window, what the window manager offers for it, its icon, a prompt in the player's language
that screen readers can read, and End.

Usage: program-starts.py [LAUNCHER...] TOLVANE_EXECUTABLE
Needs an X server with a window manager and a session bus (with-servers.sh --x11 --wm
--session-bus). A launcher (valgrind, say) starts the game in the same process, so the window's
process id stays the game's.
"""

import os
import subprocess
import sys

import pyatspi

from drivers import (TIME_SCALE, CheckFailed, accessible_app, descendants, output_of, press,
                     prompt_of, wait_for)

# German through the environment only, as a desktop session sets it. The character type comes
# from C.UTF-8, which every system has, so no German glibc locale needs to be generated: Qt takes
# its locale and languages from these variables, not from glibc.
GERMAN = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de", "LC_CTYPE": "C.UTF-8"}
# What a German player reads: the buttons in the window's order, their access keys, the number
# prompt's question and the spin counter's name and caption after ten spins.
GERMAN_BUTTONS = ["Beenden", "Zurücksetzen", "Drehen", "Betrag eingeben", "Zahl eingeben"]
GERMAN_END, GERMAN_ENTER_NUMBER = "alt+b", "alt+e"
GERMAN_QUESTION = "Gib die dreistellige Zahl ein, mit der du spielen willst"
GERMAN_SPINS, GERMAN_TEN_SPINS = "Runden", "Runden: 10"

# What the launcher in the application menu says the game's windows are.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging",
                       "io.github.tolvane.game.desktop"), encoding="utf-8") as launcher:
    LAUNCHER_WM_CLASS = next(line.split("=", 1)[1].strip() for line in launcher
                             if line.startswith("StartupWMClass="))

# _MOTIF_WM_HINTS: flags, functions, decorations.
MOTIF_FUNCTIONS = {1: "all", 2: "resize", 4: "move", 8: "minimize", 16: "maximize", 32: "close"}
MOTIF_DECORATIONS = {1: "all", 2: "border", 4: "resize handles", 8: "title", 16: "menu",
                     32: "minimize", 64: "maximize"}


def x_property(window, name):
    """The value of an X property as xprop prints it after '=' or '#', or None when unset;
    window is an id or "-root"."""
    line = output_of("xprop", "-notype", *(["-root"] if window == "-root" else ["-id", window]),
                     name)
    for separator in (" = ", "# "):
        if separator in line:
            return line.split(separator, 1)[1].strip()
    return None


def numbers(text):
    return [int(value, 0) for value in text.split(",")] if text else []


def atoms(text):
    return [] if text is None else [atom.strip() for atom in text.split(",")]


def clients():
    """The windows the window manager manages, as hexadecimal ids."""
    return atoms(x_property("-root", "_NET_CLIENT_LIST"))


def windows_of(process):
    return [window for window in clients()
            if numbers(x_property(window, "_NET_WM_PID")) == [process.pid]]


def window_info(window):
    return output_of("xwininfo", "-id", window)


def size_hints(window):
    """The sizes the program gives the window manager in WM_NORMAL_HINTS, by kind ("minimum",
    "maximum"), as (width, height)."""
    hints = {}
    for line in output_of("xprop", "-id", window, "WM_NORMAL_HINTS").splitlines():
        kind, _, value = line.strip().partition(" size: ")
        if value and kind.startswith("program specified "):
            width, _, height = value.partition(" by ")
            hints[kind.removeprefix("program specified ")] = (int(width), int(height))
    return hints


def check_window_appears(game):
    # main() creates and shows the window: a player gets it, titled and at its fixed size.
    window = wait_for("no window of the game was managed", lambda: windows_of(game)[:1])[0]
    title = x_property(window, "_NET_WM_NAME")
    if title != '"Tolvane"':
        raise CheckFailed(f"the window is titled {title}, not \"Tolvane\"")
    wait_for("the window was not mapped", lambda: "IsViewable" in window_info(window))
    # On X11 a dock ties a window to its launcher by the launcher's StartupWMClass.
    window_class = x_property(window, "WM_CLASS")
    if f'"{LAUNCHER_WM_CLASS}"' not in (window_class or "").split(", ")[1:]:
        raise CheckFailed(f"the window's class is {window_class}, not the launcher's "
                          f"StartupWMClass {LAUNCHER_WM_CLASS!r}")
    info = dict(line.strip().split(": ", 1) for line in window_info(window).splitlines()
                if line.strip().startswith(("Width:", "Height:")))
    size = (int(info["Width"]), int(info["Height"]))
    # The size the window itself asks for, so that it is written in one place only.
    hints = size_hints(window)
    fixed = hints.get("minimum")
    if fixed is None or hints.get("maximum") != fixed:
        raise CheckFailed(f"the window asks for no fixed size: minimum {fixed}, "
                          f"maximum {hints.get('maximum')}")
    if size != fixed:
        raise CheckFailed(f"the client area is {size[0]}x{size[1]}, not the window's fixed "
                          f"{fixed[0]}x{fixed[1]}")
    print(f"client area: {size[0]}x{size[1]}, the window's fixed size")
    return window


def motif_hints(window):
    """What the window asks of the window manager through its Motif hints, as two sets of names;
    an absent field asks for everything."""
    values = numbers(x_property(window, "_MOTIF_WM_HINTS")) + [0, 0, 0]
    flags, functions, decorations = values[:3]

    def names(field_is_set, bits, table):
        if not field_is_set:
            return {"all"}
        named = {name for bit, name in table.items() if bits & bit}
        # With "all" set, the other bits name what is taken away.
        return set(table.values()) - named if "all" in named else named

    return (names(flags & 1, functions, MOTIF_FUNCTIONS),
            names(flags & 2, decorations, MOTIF_DECORATIONS))


def check_window_buttons(window):
    # A fixed-size window offers no maximize that would do nothing, but keeps minimize and close.
    allowed = set(wait_for("the window manager did not say what it allows for the window",
                           lambda: atoms(x_property(window, "_NET_WM_ALLOWED_ACTIONS"))))
    functions, decorations = motif_hints(window)
    print(f"window manager allows: {', '.join(sorted(allowed))}")
    print(f"Motif hints ask for functions: {', '.join(sorted(functions))}; "
          f"decorations: {', '.join(sorted(decorations))}")
    for action in ("_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"):
        if action not in allowed:
            raise CheckFailed(f"the window manager does not offer {action}")
    for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
        if action in allowed:
            raise CheckFailed(f"the window manager offers {action}")
    # Window managers that draw the buttons the window asks for go by these hints.
    if {"all", "maximize"} & (functions | decorations):
        raise CheckFailed("the window's Motif hints ask for a maximize button")
    if not {"minimize", "close"} <= functions or "minimize" not in decorations:
        raise CheckFailed("the window's Motif hints take away minimize or close")


def check_window_icon(window):
    # The title bar and task switchers show the game's own icon, not a generic one.
    data = numbers(output_of("xprop", "-notype", "-id", window, "-f", "_NET_WM_ICON", "32c",
                             " $0+", "_NET_WM_ICON").partition(" ")[2])
    sizes = []
    while len(data) >= 2 and data[0] > 0 and data[1] > 0:
        width, height = data[:2]
        pixels, data = data[2:2 + width * height], data[2 + width * height:]
        if len(pixels) == width * height and any(pixel >> 24 for pixel in pixels):
            sizes.append(f"{width}x{height}")
    if not sizes or data:
        raise CheckFailed("the window has no icon of its own (_NET_WM_ICON empty or broken)")
    print(f"icon sizes: {', '.join(sizes)}")
    # Drawn for the title bar and the task switcher alike, so neither scales a smaller one up.
    if not {"32x32", "64x64"} <= set(sizes):
        raise CheckFailed(f"the window's icon comes in {', '.join(sizes)}, not 32 and 64 pixels")


def check_german_prompt(game, window):
    # main() installs Qt's translations: a German player's prompt says "Abbrechen", and screen
    # readers can reach it and its one-line field.
    app = wait_for("the game did not appear on the accessibility bus", lambda: accessible_app(game))
    wait_for("the window did not get the focus",
             lambda: numbers(x_property("-root", "_NET_ACTIVE_WINDOW")) == [int(window, 16)])
    window_buttons = [item.name for item in descendants(app)
                      if item.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if window_buttons != GERMAN_BUTTONS:
        raise CheckFailed(f"the window's buttons read {window_buttons}, not {GERMAN_BUTTONS}")
    press(GERMAN_ENTER_NUMBER)
    prompt = wait_for(f"{GERMAN_ENTER_NUMBER} opened no prompt with a text field",
                      lambda: prompt_of(app))
    items = list(descendants(prompt))
    buttons = [item.name for item in items if item.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if "Abbrechen" not in buttons:
        raise CheckFailed(f"the prompt's buttons are {buttons}, with no \"Abbrechen\"")
    if GERMAN_QUESTION not in [item.name for item in items]:
        raise CheckFailed(f"the prompt does not ask \"{GERMAN_QUESTION}\"")
    # Qt marks a many-line field as such and a one-line field by leaving that mark off.
    fields = [item.getState() for item in items if item.getRole() == pyatspi.ROLE_TEXT]
    if len(fields) != 1 or not fields[0].contains(pyatspi.STATE_EDITABLE) or fields[0].contains(
            pyatspi.STATE_MULTI_LINE):
        raise CheckFailed("the prompt does not have exactly one editable one-line text field")
    # The prompt has a fixed size: the window manager offers neither resizing nor maximizing it.
    # The accessibility bus can show the prompt before the window manager has taken it on.
    def prompt_allowed():
        for other in windows_of(game):
            allowed = atoms(x_property(other, "_NET_WM_ALLOWED_ACTIONS"))
            if other != window and allowed:
                return set(allowed)
        return None

    allowed = wait_for("the window manager did not take on the prompt and say what it allows",
                       prompt_allowed)
    if allowed & {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                  "_NET_WM_ACTION_MAXIMIZE_VERT"}:
        raise CheckFailed(f"the window manager offers the prompt: {', '.join(sorted(allowed))}")
    press("Escape")
    wait_for("Escape did not close the prompt", lambda: prompt_of(app) is None)


def check_press_action(game):
    # Switch access, voice control and scripts press buttons through the accessibility bus: every
    # Press clicks at once, so ten of them in a row are ten spins, shown when the last returns.
    items = list(descendants(accessible_app(game)))
    spin = next((item for item in items
                 if item.getRole() == pyatspi.ROLE_PUSH_BUTTON and item.name == "Drehen"), None)
    spins = next((item for item in items if item.description == GERMAN_SPINS), None)
    if spin is None or spins is None:
        raise CheckFailed("no Spin button or spin counter on the accessibility bus")
    action = spin.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    press_index = next((i for i, name in enumerate(names) if name.lower() == "press"), None)
    if press_index is None:
        raise CheckFailed(f"the Spin button offers no Press action, only {names}")
    for _ in range(10):
        action.doAction(press_index)
    shown = spins.name
    if shown != GERMAN_TEN_SPINS:
        raise CheckFailed(f"ten Press actions show \"{shown}\", not \"{GERMAN_TEN_SPINS}\"")


def check_end_closes(game, window):
    # End ends the program at once and cleanly: exit code 0 and no window left behind.
    wait_for("the window did not get the focus back",
             lambda: numbers(x_property("-root", "_NET_ACTIVE_WINDOW")) == [int(window, 16)])
    press(GERMAN_END)
    try:
        code = game.wait(timeout=5 * TIME_SCALE)
    except subprocess.TimeoutExpired:
        raise CheckFailed(f"{GERMAN_END} did not end the program within {5 * TIME_SCALE} s") from None
    if code != 0:
        raise CheckFailed(f"the program ended with exit code {code}, not 0")
    # The window manager drops a window from its list only once it hears the window has gone.
    wait_for("the window is still there after the program ended",
             lambda: window not in clients())


def run_check(name, check, *arguments):
    try:
        return check(*arguments)
    except CheckFailed as failure:
        raise CheckFailed(f"{name}: {failure}") from None


def main(command):
    # Bound every call to the accessibility bus, so that a stuck application fails the check.
    pyatspi.setTimeout(3000 * TIME_SCALE, 5000 * TIME_SCALE)
    # Joining the accessibility bus first starts it, so the game finds it when it starts.
    pyatspi.Registry.getDesktop(0)
    environment = {key: value for key, value in os.environ.items()
                   if not key.startswith("LC_") and key != "LANGUAGE"}
    environment.update(GERMAN, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen(command, env=environment)
    try:
        window = run_check("window appears", check_window_appears, game)
        run_check("window buttons", check_window_buttons, window)
        run_check("window icon", check_window_icon, window)
        run_check("German prompt", check_german_prompt, game, window)
        run_check("Press action", check_press_action, game)
        run_check("End closes", check_end_closes, game, window)
    except CheckFailed as failure:
        print(f"program-starts: FAILED {failure}", file=sys.stderr)
        return 1
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    print("program-starts: all checks passed")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
