"""What the drivers that check the real program from outside share: how long to wait, how to wait,
and the keys a player types on the X server."""

import os
import subprocess
import time

# How many times slower the game runs than on its own, under a launcher such as valgrind.
TIME_SCALE = int(os.environ.get("TOLVANE_TEST_TIME_SCALE", "1"))
# Nothing the game does takes this long, even on a busy machine; a wait that lasts longer has found
# a fault.
WAIT_SECONDS = 15 * TIME_SCALE


class CheckFailed(Exception):
    pass


def wait_for(failure, probe, seconds=WAIT_SECONDS):
    """Returns probe()'s first true result, or fails with `failure` once `seconds` have passed."""
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise CheckFailed(f"{failure} within {seconds} s")
        time.sleep(0.05)


def output_of(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=5).stdout


def press(*keys, delay_ms=12):
    """Presses and lets go of each key in turn, as xdotool names them ("alt+s", "Return")."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", str(delay_ms), *keys],
                   check=True, timeout=10 + len(keys) * delay_ms / 1000)


def type_text(text):
    subprocess.run(["xdotool", "type", text], check=True, timeout=10)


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
