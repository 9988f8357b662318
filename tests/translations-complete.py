#!/usr/bin/python3
"""Holds the game's translations complete: every English text of the sources translated in every
language, its placeholders and its access-key mark kept, the buttons' access keys apart, the texts
a player tells apart translated apart, and lrelease without a complaint. A new English text without its translations fails it.

Usage: translations-complete.py LUPDATE LRELEASE --sources SOURCE... --ts TS_FILE...
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%\d")


def access_key(text):
    """The character after the one "&" that marks an access key, or None; "&&" is a plain "&"."""
    marks = [match.start() for match in re.finditer(r"&(?!&)", text.replace("&&", ""))]
    return text.replace("&&", "")[marks[0] + 1].lower() if len(marks) == 1 else None


# Texts that a player must tell apart, by context and English text: the names of the display
# fields, the counters' captions, and what a screen reader says of each field. No two of a group
# may read the same in any language, whatever their placeholders and punctuation.
APART = [
    [("Layout", "Your number"), ("Layout", "Amount entered"), ("Layout", "Money left"),
     ("Layout", "Wins"), ("Layout", "Spins")],
    [("NumberCaptions", "Wins: %1"), ("NumberCaptions", "Spins: %1")],
    [("Game", "Your number, %1."), ("Game", "Amount entered, %1."), ("Game", "Money left, %1."),
     ("Game", "Wins, %1."), ("Game", "Spins, %1.")],
]


def words_of(text):
    """The letters of a text, in one case, without its placeholders, digits and punctuation."""
    return re.sub(r"[\W\d_]+", "", PLACEHOLDER.sub("", text)).casefold()


def confusions_in(translations, language):
    """Where two texts of a group in APART read the same in the language."""
    found = []
    for group in APART:
        read = {}
        for text in group:
            if text not in translations:
                found.append(f"{language}: {text[0]}: {text[1]!r} is gone from the sources")
            if not translations.get(text):
                continue
            words = words_of(translations[text])
            if words in read:
                found.append(f"{language}: {read[words][1]!r} and {text[1]!r} both read "
                             f"{translations[text]!r}")
            read.setdefault(words, text)
    return found


def problems_of(ts_file, language):
    found = []
    keys = {}
    translations = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{language}, {name}: {source!r}"
            translations[(name, source)] = translation.text if translation is not None else None
            if translation is None or translation.get("type") or not (translation.text or ""):
                kind = translation.get("type") if translation is not None else "missing"
                found.append(f"{where} is not translated ({kind or 'empty'})")
                continue
            text = translation.text
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                found.append(f"{where}: the placeholders differ in {text!r}")
            if "&" in source.replace("&&", ""):
                key = access_key(text)
                if key is None:
                    found.append(f"{where}: {text!r} does not mark one access key")
                elif key in keys:
                    found.append(f"{where}: {text!r} takes the access key of {keys[key]!r}")
                else:
                    keys[key] = text
    return found + confusions_in(translations, language)


def main(arguments):
    lupdate, lrelease = arguments[:2]
    sources = arguments[arguments.index("--sources") + 1:arguments.index("--ts")]
    ts_files = arguments[arguments.index("--ts") + 1:]
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts_file in ts_files:
            copies.append(os.path.join(scratch, os.path.basename(ts_file)))
            shutil.copy(ts_file, copies[-1])
        # Brings the sources' texts into copies of the translations, as the update target would.
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *sources,
                        "-ts", *copies], check=True)
        for copy in copies:
            language = os.path.basename(copy)[len("tolvane_"):-len(".ts")]
            problems += problems_of(copy, language)
            released = subprocess.run([lrelease, copy, "-qm", copy + ".qm"], capture_output=True,
                                       text=True)
            output = released.stdout + released.stderr
            if released.returncode or "warning" in output.lower() or " 0 unfinished" not in output:
                problems.append(f"{language}: lrelease says: {output.strip()}")
    for problem in problems:
        print(f"translations-complete: {problem}", file=sys.stderr)
    if problems:
        return 1
    print(f"translations-complete: {len(ts_files)} languages, every text translated")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 6 or "--sources" not in sys.argv or "--ts" not in sys.argv:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
