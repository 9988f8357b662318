#!/usr/bin/python3
"""Plays a whole game by ear: the game under a real screen reader (Orca) whose speech server
writes every text it is given to a file, keys sent as a player types them, and after each key
what was spoken, checked and printed.

Usage: played-by-ear.py [--language LANGUAGE TRANSLATIONS_FOLDER] [--announced-by-value]
                        [LAUNCHER...] SCRIPTED_GAME
The game speaks English, or the language given, whose words the check takes from the translation
in the folder given; the screen reader speaks English either way. With --announced-by-value the
game's announcements carry their words (Qt 6.8), which the screen reader says as they are rather
than as a notification, and every result of a quick run is heard. Needs an X server with a window
manager, a session bus and a home of its own (with-servers.sh --x11 --wm --own-home
--session-bus).
"""

import ctypes
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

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

# How the player's desktop sets each language, and the decimal separator its numbers take.
LOCALES = {"": ({"LANG": "C.UTF-8"}, "."),
           "de": ({"LANG": "de_DE.UTF-8", "LANGUAGE": "de", "LC_CTYPE": "C.UTF-8"}, ","),
           "he": ({"LANG": "he_IL.UTF-8", "LANGUAGE": "he", "LC_CTYPE": "C.UTF-8"}, ".")}
# What a screen reader speaks aloud as a word at its default settings, as Orca's own table has
# it: everything but the full stop, the comma, the question and exclamation marks and the
# apostrophe; and a minus sign in words of its own, so the game says a number's sign in the
# language's words.
SPOKEN_PUNCTUATION = re.compile(r"[:;\"()\[\]{}<>|\\_`~#$%&*+/=@^\u2010-\u2015\u2018\u201A"
                                r"\u201C-\u201E\u00AB\u00BB\u2026\uFF1A\uFF1B\u061B-]")
# Marks that set which way a stretch of text runs: they are neither seen nor heard.
DIRECTION_MARKS = re.compile("[\u200E\u200F\u202A-\u202E\u2066-\u2069]")


class Words:
    """The game's words in the language it is played in, from the translation the game is built
    with; English where none is given."""

    def __init__(self, language, folder):
        self.language = language
        self.decimal_point = LOCALES[language][1]
        self.translated = {}
        if language:
            root = ElementTree.parse(os.path.join(folder, f"tolvane_{language}.ts")).getroot()
            for context in root.iter("context"):
                for message in context.iter("message"):
                    self.translated[(context.findtext("name"), message.findtext("source"),
                                     message.findtext("comment") or "")] = (
                        message.findtext("translation"))

    def __call__(self, context, source, *arguments, comment=""):
        text = self.translated.get((context, source, comment), source)
        for number, argument in enumerate(arguments, 1):
            text = text.replace(f"%{number}", str(argument))
        return heard_as(text)

    def number(self, value):
        """A whole number as the game says it: below zero, with the language's word for its sign,
        which a screen reader would otherwise speak in a language of its own."""
        if value >= 0:
            return str(value)
        return self("NumberCaptions", "minus %1", -value, comment="said")

    def button(self, caption):
        """A button's name as read, without its access-key mark."""
        return self("Layout", caption).replace("&", "")

    def access_key(self, caption):
        """The keys that press the button, as xdotool names them: Alt and the marked letter."""
        letter = self.translated.get(("Layout", caption, ""), caption).split("&")[1][0].lower()
        return "alt+" + (letter if letter.isascii() else f"U{ord(letter):04X}")

    def letters(self):
        """The access keys' letters that an English keyboard lacks."""
        captions = [self.translated.get(("Layout", caption, ""), caption) for caption in
                    ("Enter &Number", "Enter &Amount", "&Spin", "&Reset", "&End")]
        return {caption.split("&")[1][0].lower() for caption in captions} - set(
            "abcdefghijklmnopqrstuvwxyz")

    def percent(self, tenths):
        return f"{tenths // 10}{self.decimal_point}{tenths % 10}"


def put_on_keys(letters):
    """Puts each letter on a spare key of the X server's keyboard, as a keyboard of its script has
    it. Otherwise xdotool lends one spare key to each letter in turn and takes it back at once, and
    the game may read the keyboard after the letter is gone."""
    if not letters:
        return
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                        ctypes.POINTER(ctypes.c_int)]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        raise CheckFailed("the X server does not answer")
    low, high, per_key = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    x11.XDisplayKeycodes(ctypes.c_void_p(display), ctypes.byref(low), ctypes.byref(high))
    count = high.value - low.value + 1
    keysyms = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per_key))
    spare = [low.value + key for key in range(count)
             if not any(keysyms[key * per_key.value:(key + 1) * per_key.value])]
    x11.XFree(keysyms)
    for key, letter in zip(reversed(spare), sorted(letters)):
        # A letter's keysym is its code point with this flag, as xdotool names it "U05D0".
        x11.XChangeKeyboardMapping(display, key, 1, (ctypes.c_ulong * 1)(0x1000000 | ord(letter)),
                                   1)
    x11.XCloseDisplay(ctypes.c_void_p(display))


# The role a screen reader names after a button's name as the button takes the focus: Orca 43
# (Debian 12) says "push button", Orca 48 (Debian 13) "button".
BUTTON_ROLE = re.compile(r"\b(push )?button\b")


def button_heard(name):
    """A button as a screen reader reads it when it takes the focus: its name, then its role."""
    return re.compile(re.escape(name) + " " + BUTTON_ROLE.pattern)


def heard_as(text):
    """Text as it is compared with what was heard: direction marks left out, blanks as one."""
    return " ".join(DIRECTION_MARKS.sub("", text).split())


def worded_for_the_ear(what, *announcements):
    for said in announcements:
        found = SPOKEN_PUNCTUATION.search(said)
        if found:
            raise CheckFailed(f"{what}: {found.group()!r} is spoken aloud in {said!r}")


# Orca's own launcher finds the user's other Orcas by name, refuses to start beside one, and, told
# to replace them, kills them all: the user's own screen reader and another run's. This starts
# Orca's main loop directly, under the interpreter's name, so that it ends nothing it did not
# start and no other launcher takes it for an Orca of theirs. Its settings start fresh from the
# folder given: the default desktop layout, key echo and all.
# Its modules are imported in the order of Orca's own launcher, whose imports are circular in
# Orca 48 (Debian 13); Orca 43 (Debian 12) and 48 name their settings manager's calls differently.
SCREEN_READER = """
import sys
from orca import debug, messages, settings, script_manager
from orca import settings_manager
manager = getattr(settings_manager, "get_manager", None) or settings_manager.getManager
settings = manager()
settings.activate(sys.argv[1], {})
prefs_dir = getattr(settings, "get_prefs_dir", None) or settings.getPrefsDir
sys.path.insert(0, prefs_dir())
from orca import orca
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
                   # Every text as it came, in UTF-8, for the language of a C locale too, which
                   # Orca 48 asks for as "c" (others get Latin-1, and quotes turn into question
                   # marks); spelt "utf8", as speech-dispatcher 0.12 garbles a key's or letter's
                   # echo for "utf-8".
                   'GenericLanguage "en" "en" "utf8"\n'
                   'GenericLanguage "c" "c" "utf8"\n'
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
        return heard_as(self.said()[self.heard:])

    def step(self, what, *expected, seconds=WAIT_SECONDS):
        """Waits until something, and everything expected, has been said since the last step and
        then nothing more for a while; returns what was said."""
        wait_for(lambda: f"{what}: {expected or 'anything'} was not said (heard: {self.since()!r})",
                 lambda: self.since() and all(said_in(self.since(), text) for text in expected),
                 seconds)
        last, quiet_since = self.said(), time.monotonic()
        deadline = quiet_since + WAIT_SECONDS
        while time.monotonic() - quiet_since < QUIET_SECONDS:
            if time.monotonic() > deadline:
                raise CheckFailed(f"{what}: the speech did not stop within {WAIT_SECONDS} s")
            time.sleep(0.05)
            now = self.said()
            if now != last:
                last, quiet_since = now, time.monotonic()
        heard = heard_as(last[self.heard:])
        self.heard = len(last)
        print(f"{what}:\n    {heard}", flush=True)
        return heard


def said_in(heard, text):
    """Whether the text, or a match of the pattern, was heard."""
    return text.search(heard) if isinstance(text, re.Pattern) else text in heard


def refuse(heard, *texts):
    for text in texts:
        if said_in(heard, text):
            raise CheckFailed(f"{text!r} was said: {heard!r}")


def review_window(listener, words):
    """Reads the window line by line in the screen reader's flat review, from the top line to the
    last rule, and checks that each display field is named with its value."""
    # From the focused Spin button up to the top line, past money left, amount and number.
    for _ in range(3):
        press("KP_Home")  # the line above
        top = listener.step("KP_7")
    lines = [top]
    last_rule = words("Layout", "4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.")
    while last_rule[:12] not in lines[-1]:
        if len(lines) > 16:
            raise CheckFailed(f"flat review did not reach the last rule: {lines}")
        press("KP_Page_Up")  # the line below
        lines.append(listener.step("KP_9"))
    press("KP_Subtract")
    listener.step("KP_Subtract", "Leaving flat review.")
    heard = " / ".join(lines)
    fields = [words("Accessible", "%1: %2", words("Layout", meaning), value)
              for meaning, value in (("Drawn number", MATCH), ("Your number", MATCH),
                                     ("Amount entered", 500), ("Money left", 998))]
    fields += [words("NumberCaptions", "Wins: %1", 1), words("NumberCaptions", "Spins: %1", 2),
               words("Accessible", "%1: %2", words("Layout", "Win percentage"),
                     words.percent(500) + "%"),
               words("Form1", "Gold coins")]
    for field in fields:
        if field not in heard:
            raise CheckFailed(f"flat review did not say {field!r}: {heard!r}")


def play(listener, game, words, by_value):
    enter_number, enter_amount = "Enter &Number", "Enter &Amount"
    spin, reset, end = "&Spin", "&Reset", "&End"

    def said(*pieces):
        """One announcement of the game's, checked to be words only."""
        announcement = " ".join(
            words("Game", source, *(words.number(value) if isinstance(value, int) else value
                                    for value in values))
            for source, *values in pieces)
        worded_for_the_ear("the game's announcement", announcement)
        return announcement if by_value else "notification " + announcement

    def prompt_opened(caption, question):
        """Opens a prompt with its button's access key and hears its question. Orca 48 reads such
        a key after the game has taken it: it reads the prompt's title, then the key, and takes
        the focused field for read. A listener who missed the question asks where the focus is
        (KP_Enter), and hears it then."""
        what = words.button(caption)
        press(words.access_key(caption))
        if question not in listener.step(what):
            press("KP_Enter")
            listener.step(f"{what}, where am I", question)

    def warned(*paragraphs):
        """Takes an entry with Return and hears the warning it brings. Orca 48 may read the key
        after the game has taken it: then it reads the warning's title, and the key cuts off the
        rest. A listener who missed the warning asks where the focus is, in detail (KP_Enter
        twice), which reads the warning whole."""
        press("Return")
        heard = listener.step("Enter")
        if all(paragraph in heard for paragraph in paragraphs):
            return heard
        press("KP_Enter", "KP_Enter", delay_ms=100)
        return heard + " " + listener.step("Enter, where am I in detail", *paragraphs)

    def typed(text):
        """Types an entry and waits until the screen reader has echoed it, a letter like its last
        heard and then nothing more for a while, as a player listens before the key that takes it.
        Under a screen reader still behind on the letters, a key let go after a prompt has closed
        makes it take the window opening next for one it has already read, and a warning is then
        heard only as its button."""
        type_text(text)
        listener.step(text, text[-1])

    def spun(drawn, money, wins=None):
        if wins is None:
            return (("%1, no match.", drawn), ("Money left, %1.", money))
        return (("%1, a match! You win.", drawn), ("Wins, %1.", wins), ("Money left, %1.", money))

    game_over = words("Game", "You are out of money! Game Over! Press Reset to begin a new game.",
                      comment="said")
    worded_for_the_ear("the game-over message", game_over)
    number_question = words("Game", "Enter the 3-digit number you wish to play")
    amount_question = words("Game", "Enter amount you wish to play")

    start = listener.step("the game starts", button_heard(words.button(enter_number)))
    refuse(start, "notification")

    prompt_opened(enter_number, number_question)
    typed("7")
    press("Return")
    listener.step("Enter", said(("Your number, %1.", 7)),
                  button_heard(words.button(enter_amount)))

    prompt_opened(enter_amount, amount_question)
    typed("500")
    press("Return")
    listener.step("Enter", said(("Amount entered, %1.", 500)))

    press(words.access_key(spin))
    listener.step("Spin, a miss", said(*spun(MISS, 499)))
    press(words.access_key(spin))
    heard = listener.step("Spin, a match", said(*spun(MATCH, 998, wins=1)))
    refuse(heard, game_over)

    # Where the game stands, as the window shows it, without moving the focus.
    press("F2")
    heard = listener.step("F2", said(("Your number, %1.", 7), ("Amount entered, %1.", 500),
                                     ("Money left, %1.", 998), ("Spins, %1.", 2), ("Wins, %1.", 1),
                                     ("%1 percent of spins won.", words.percent(500))))
    refuse(heard, BUTTON_ROLE)
    review_window(listener, words)

    prompt_opened(enter_amount, amount_question)
    typed("1")
    press("Return")
    listener.step("Enter", said(("Amount entered, %1.", 1)))
    press(words.access_key(spin))
    listener.step("Spin, the last dollar", said(*spun(LAST_DOLLAR, 0)) + " " + game_over)
    press(words.access_key(spin))
    heard = listener.step("Spin, in debt", said(*spun(IN_DEBT, -1)))
    # The message is said as it appears, not again at every spin while it stays.
    refuse(heard, game_over)

    prompt_opened(enter_amount, amount_question)
    typed("abc")
    heard = warned(words("Game", "“%1” is not a number.", "abc"),
                   words("Game", "Please enter a whole number from %1 to %2.", -32768, 32767))
    refuse(heard, "notification")
    press("Return")
    heard = listener.step("Enter on the warning", button_heard(words.button(enter_amount)))
    refuse(heard, "notification")

    prompt_opened(enter_number, number_question)
    typed("5")
    press("Escape")
    heard = listener.step("Escape", button_heard(words.button(enter_number)))
    refuse(heard, "notification")

    press(words.access_key(reset))
    listener.step("Reset", said(("Reset. The counters and boxes are cleared. Your number and "
                                 "money are kept.",)))

    # The results of a quick run come in the order spun, and the last is heard whole and at once
    # rather than after the earlier ones have been read out. A key cuts off what is being said, so on
    # a busy machine an earlier result may be cut before its first word, or read late with the words
    # of the next, unless each announcement carries its own words; that the game announces each one
    # is held in process (tst_window on X11).
    if TIME_SCALE == 1:
        press(*[words.access_key(spin)] * len(BURST), delay_ms=TAP_MS)
    else:
        for _ in BURST:
            press(words.access_key(spin))
            time.sleep(TAP_GAP_SECONDS)
    keys_sent = time.monotonic()
    last = said(*spun(BURST[-1], -1 - len(BURST)))
    wait_for("the last of a quick run of spins was not said", lambda: last in listener.since())
    delay = time.monotonic() - keys_sent
    heard = listener.step(f"Spin {len(BURST)} times", last)
    starts = [heard.find(said(("%1, no match.", drawn))) for drawn in BURST]
    started = [start for start in starts if start != -1]
    if starts[-1] == -1 or started != sorted(started) or (by_value and len(started) < len(BURST)):
        raise CheckFailed(f"the results of a quick run were not all said in order: {heard!r}")
    if not heard.endswith(last):
        raise CheckFailed(f"something was said after the last spin's result: {heard!r}")
    print(f"    (the last result began within {delay:.1f} s of the last key)")
    if delay > LATE_SECONDS:
        raise CheckFailed(f"the last spin's result began {delay:.1f} s after the last key, "
                          f"not within {LATE_SECONDS} s")

    press(words.access_key(end))
    try:
        game.wait(timeout=5 * TIME_SCALE)
    except subprocess.TimeoutExpired:
        raise CheckFailed(f"End did not end the game within {5 * TIME_SCALE} s") from None


def main(arguments):
    language, folder = "", None
    if arguments[:1] == ["--language"]:
        language, folder, arguments = arguments[1], arguments[2], arguments[3:]
    by_value = arguments[:1] == ["--announced-by-value"]
    if by_value:
        arguments = arguments[1:]
    words = Words(language, folder)
    home = os.environ["HOME"]
    listener = Listener(os.path.join(home, "spoken.txt"))
    started = []
    try:
        started.append(start_speech_server(home, listener.path))
        started.append(subprocess.Popen(["/usr/bin/python3", "-c", SCREEN_READER,
                                         os.path.join(home, "orca")], stdout=subprocess.DEVNULL))
        listener.step("the screen reader starts", "Screen reader on.", seconds=START_SECONDS)
        # The language through the environment only, as a desktop session sets it.
        environment = {key: value for key, value in os.environ.items()
                       if not key.startswith("LC_") and key != "LANGUAGE"}
        put_on_keys(words.letters())
        game = subprocess.Popen([*arguments, *map(str, DRAWS)],
                                env={**environment, **LOCALES[language][0]})
        started.append(game)
        play(listener, game, words, by_value)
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
