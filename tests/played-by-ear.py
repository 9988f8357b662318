#!/usr/bin/python3
"""Plays a whole game by ear: the game under a real screen reader (Orca) whose speech server
writes every text it is given to a file, keys sent as a player types them, and after each key
what was spoken, checked and printed.

Usage: played-by-ear.py [LAUNCHER...] SCRIPTED_GAME
Needs an X server with a window manager, a session bus and a home of its own (with-servers.sh
--x11 --wm --own-home --session-bus).
"""

import os
import subprocess
import sys
import time

from drivers import TIME_SCALE, WAIT_SECONDS, CheckFailed, end_all, press, type_text, wait_for

# The screen reader itself starts within this long, even on a machine busy with other tests.
START_SECONDS = 60 * TIME_SCALE
# A step has ended once nothing more has been said for this long; a slow launcher stretches the
# gaps between what one key brings, but not by as much as it stretches the game's start.
QUIET_SECONDS = 0.8 * min(TIME_SCALE, 5)
# The last of a quick run of results begins within this long of the last key, not behind the
# earlier ones.
LATE_SECONDS = 2 * TIME_SCALE

# Quick taps, as a player taps a key again and again.
TAP_MS = 150
# Under a slow launcher the taps come as quickly as the game can take them, each a short press of
# its own, so that no key is held long enough to repeat.
TAP_GAP_SECONDS = TAP_MS / 1000 * TIME_SCALE

# The draws, one a spin, in the order the game below spins.
MISS, MATCH, LAST_DOLLAR, IN_DEBT = 12, 7, 3, 4
BURST = [100, 101, 102, 103]
DRAWS = [MISS, MATCH, LAST_DOLLAR, IN_DEBT, *BURST]
GAME_OVER = "You are out of money! Game Over! Press Reset to begin a new game."


# Orca's own launcher finds the user's other Orcas by name, refuses to start beside one, and, told
# to replace them, kills them all: the user's own screen reader and another run's. This starts
# Orca's main loop directly, under the interpreter's name, so that it ends nothing it did not
# start and no other launcher takes it for an Orca of theirs. Its settings start fresh from the
# folder given: the default desktop layout, key echo and all.
SCREEN_READER = """
import sys
from orca import orca
settings = orca.getSettingsManager()
settings.activate(sys.argv[1], {})
sys.path.insert(0, settings.getPrefsDir())
sys.exit(orca.main())
"""


def start_speech_server(home, spoken):
    """A speech server of our own whose one voice appends each text it gets to `spoken` at once;
    it opens no sound card."""
    config = os.path.join(home, "speech")
    os.makedirs(os.path.join(config, "modules"))
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write(f'LogDir "{home}"\n'
                   'AddModule "file" "sd_generic" "file.conf"\n'
                   'DefaultModule file\n'
                   'LanguageDefaultModule "en" "file"\n'
                   # The server opens an output at start even for a voice that plays nothing.
                   'AudioOutputMethod "alsa"\n'
                   'AudioALSADevice "null"\n')
    with open(os.path.join(config, "modules", "file.conf"), "w") as conf:
        conf.write("GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> "
                   f"{spoken}\"\n"
                   'GenericLanguage "en" "en" "utf-8"\n'
                   'AddVoice "en" "MALE1" "file"\n'
                   'DefaultVoice "file"\n')
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speechd.sock")
    # Clients find it here, and start no other server should it be gone.
    os.environ.update(SPEECHD_ADDRESS=f"unix_socket:{socket}", SPEECHD_CMD="/bin/false")
    server = subprocess.Popen(["speech-dispatcher", "--run-single", "--config-dir", config,
                               "--communication-method", "unix_socket", "--socket-path", socket,
                               "--timeout", "0"], stdout=subprocess.DEVNULL)
    wait_for("the speech server did not start", lambda: os.path.exists(socket))
    return server


def flat(text):
    return " ".join(text.split())


class Listener:
    """What the screen reader has said, step by step."""

    def __init__(self, path):
        self.path = path
        self.heard = 0  # how much of the file earlier steps took
        open(path, "w").close()

    def said(self):
        with open(self.path, encoding="utf-8") as spoken:
            return spoken.read()

    def since(self):
        return flat(self.said()[self.heard:])

    def step(self, what, *expected, seconds=WAIT_SECONDS):
        """Waits until something, and everything expected, has been said since the last step and
        then nothing more for a while; returns what was said."""
        wait_for(f"{what}: {expected or 'anything'} was not said (heard: {self.since()!r})",
                 lambda: self.since() and all(text in self.since() for text in expected), seconds)
        last, quiet_since = self.said(), time.monotonic()
        deadline = quiet_since + WAIT_SECONDS
        while time.monotonic() - quiet_since < QUIET_SECONDS:
            if time.monotonic() > deadline:
                raise CheckFailed(f"{what}: the speech did not stop within {WAIT_SECONDS} s")
            time.sleep(0.05)
            now = self.said()
            if now != last:
                last, quiet_since = now, time.monotonic()
        heard = flat(last[self.heard:])
        self.heard = len(last)
        print(f"{what}:\n    {heard}", flush=True)
        return heard


def refuse(heard, *texts):
    for text in texts:
        if text in heard:
            raise CheckFailed(f"{text!r} was said: {heard!r}")


def review_window(listener):
    """Reads the window line by line in the screen reader's flat review, from the top line to the
    last rule, and checks that each display field is named with its value."""
    # From the focused Spin button up to the top line, past money left, amount and number.
    for _ in range(3):
        press("KP_Home")  # the line above
        top = listener.step("KP_7")
    lines = [top]
    while not lines[-1].startswith("4."):
        if len(lines) > 16:
            raise CheckFailed(f"flat review did not reach the last rule: {lines}")
        press("KP_Page_Up")  # the line below
        lines.append(listener.step("KP_9"))
    press("KP_Subtract")
    listener.step("KP_Subtract", "Leaving flat review.")
    heard = " / ".join(lines)
    for field in ("Drawn number: 7", "Your number: 7", "Amount entered: 500", "Money left: 998",
                  "Wins: 1", "Spins: 2", "Win percentage: 50.0%", "Gold coins"):
        if field not in heard:
            raise CheckFailed(f"flat review did not say {field!r}: {heard!r}")


def play(listener, game):
    start = listener.step("the game starts", "Enter Number push button")
    refuse(start, "notification")

    press("alt+n")
    listener.step("Alt+N", "Enter the 3-digit number you wish to play")
    type_text("7")
    press("Return")
    listener.step("7, Enter", "notification Your number: 7.", "Enter Amount push button")

    press("alt+a")
    listener.step("Alt+A", "Enter amount you wish to play")
    type_text("500")
    press("Return")
    listener.step("500, Enter", "notification Amount: 500.")

    press("alt+s")
    listener.step("Alt+S, a miss", f"notification {MISS}, no match. Money left: 499.")
    press("alt+s")
    heard = listener.step("Alt+S, a match",
                          f"notification {MATCH}, a match! You win. Wins: 1. Money left: 998.")
    refuse(heard, GAME_OVER)
    review_window(listener)

    press("alt+a")
    listener.step("Alt+A", "Enter amount you wish to play")
    type_text("1")
    press("Return")
    listener.step("1, Enter", "notification Amount: 1.")
    press("alt+s")
    listener.step("Alt+S, the last dollar",
                  f"notification {LAST_DOLLAR}, no match. Money left: 0. {GAME_OVER}")
    press("alt+s")
    heard = listener.step("Alt+S, in debt", f"notification {IN_DEBT}, no match. Money left: -1.")
    # The message is said as it appears, not again at every spin while it stays.
    refuse(heard, GAME_OVER)

    press("alt+a")
    listener.step("Alt+A", "Enter amount you wish to play")
    type_text("abc")
    press("Return")
    heard = listener.step("abc, Enter", "“abc” is not a number.",
                          "Please enter a whole number from -32768 to 32767.")
    refuse(heard, "notification")
    press("Return")
    heard = listener.step("Enter on the warning", "Enter Amount push button")
    refuse(heard, "notification")

    press("alt+n")
    listener.step("Alt+N", "Enter the 3-digit number you wish to play")
    type_text("5")
    press("Escape")
    heard = listener.step("5, Escape", "Enter Number push button")
    refuse(heard, "notification")

    press("alt+r")
    listener.step("Alt+R", "notification Reset: the counters and boxes are cleared; your number "
                           "and money are kept.")

    # Each spin of a quick run starts its result, and the last is heard whole and at once rather
    # than after the earlier ones have been read out.
    if TIME_SCALE == 1:
        press(*["alt+s"] * len(BURST), delay_ms=TAP_MS)
    else:
        for _ in BURST:
            press("alt+s")
            time.sleep(TAP_GAP_SECONDS)
    keys_sent = time.monotonic()
    last = f"notification {BURST[-1]}, no match. Money left: -{1 + len(BURST)}."
    wait_for("the last of a quick run of spins was not said", lambda: last in listener.since())
    delay = time.monotonic() - keys_sent
    heard = listener.step(f"Alt+S {len(BURST)} times", last)
    starts = [heard.find(f"notification {drawn}, no match.") for drawn in BURST]
    if -1 in starts or starts != sorted(starts):
        raise CheckFailed(f"not every spin of a quick run started its result, in order: {heard!r}")
    if not heard.endswith(last):
        raise CheckFailed(f"something was said after the last spin's result: {heard!r}")
    print(f"    (the last result began within {delay:.1f} s of the last key)")
    if delay > LATE_SECONDS:
        raise CheckFailed(f"the last spin's result began {delay:.1f} s after the last key, "
                          f"not within {LATE_SECONDS} s")

    press("alt+e")
    try:
        game.wait(timeout=5 * TIME_SCALE)
    except subprocess.TimeoutExpired:
        raise CheckFailed(f"Alt+E did not end the game within {5 * TIME_SCALE} s") from None


def main(command):
    home = os.environ["HOME"]
    listener = Listener(os.path.join(home, "spoken.txt"))
    started = []
    try:
        started.append(start_speech_server(home, listener.path))
        started.append(subprocess.Popen(["/usr/bin/python3", "-c", SCREEN_READER,
                                         os.path.join(home, "orca")],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        listener.step("the screen reader starts", "Screen reader on.", seconds=START_SECONDS)
        game = subprocess.Popen([*command, *map(str, DRAWS)])
        started.append(game)
        play(listener, game)
        if game.returncode != 0:
            raise CheckFailed(f"the game ended with exit code {game.returncode}, not 0")
    except CheckFailed as failure:
        print(f"played-by-ear: FAILED {failure}", file=sys.stderr)
        return 1
    finally:
        end_all(started)
    print("played-by-ear: the whole game was heard as played")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
