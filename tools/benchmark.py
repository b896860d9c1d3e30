"""The measuring behind tools/benchmark: benchmark.py BUILD_DIRECTORY [SECONDS]. Times are by the wall clock."""

import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

FRAMES_PER_SECOND = 60
ONE_FRAME = f"wait {1 / FRAMES_PER_SECOND}"
START_RUN = ["wait 1", "click OnClickStartEndlessGame", "until 2 state == Play"]
RESTART_RUN = ["back", "wait 1", "click OnClickRestart", "until 2 state == Play"]
LEAVE_LOST_RUN = ["until 30 screen == GameOverContext", "wait 5", "click OnClickContinue"]
# What opens, by which button, and the way back.
TOUR = [
    ("the garage", "OnClickVehicleMenu", "click OnClickBack"),
    ("the store", "OnClickStore", "click OnClickBack"),
    ("the achievements", "OnClickAchievements", "back"),
    ("the settings", "OnClickSettings", "back"),
    ("a run", "OnClickStartEndlessGame", "wait 1"),
    ("the pause", "OnClickPause", "back"),
]


class Playtest(subprocess.Popen):
    """A game at 1280 x 720 that is given its script line by line."""

    def __init__(self, build, *options):
        command = [build / "playtest", "--pref", "TutorialStep=8", *options, "-"]
        super().__init__(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ask(self, *lines):
        """Runs the lines, of which the last is `state` or `stats`, and returns that report."""
        print(*lines, sep="\n", file=self.stdin, flush=True)
        return json.loads(self.stdout.readline() or sys.exit(f"playtest failed in {lines}"))


def show(figure, value, limit=""):
    print(f"{figure:<52}{value:>16}{limit:>12}", flush=True)


def measure_start(build):
    with tempfile.TemporaryDirectory() as data:
        for _ in ("first start", "second start"):
            began = time.monotonic()
            with Playtest(build, "--draw", "--data-dir", data) as game:
                game.ask(ONE_FRAME, "stats")
                seconds = time.monotonic() - began
    show("from start to the main menu drawn, second start", f"{seconds:.2f} s", "0.5 s")


def measure_sound(build):
    """`playtest` is silent, so this takes the real program."""
    with tempfile.TemporaryDirectory() as data:
        unseen = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "XDG_DATA_HOME": data}
        with subprocess.Popen([build / "pulse-road"], env=unseen, stderr=subprocess.DEVNULL) as game:
            time.sleep(5)
            kilobytes = re.search(r"VmRSS:\s*(\d+)", Path(f"/proc/{game.pid}/status").read_text())[1]
            game.terminate()
    show("resident memory with sound, soon after the start", f"{int(kilobytes) / 1024:.0f} MB", "200 MB")


def measure_stalls(build):
    """A stall is the most by which a frame, or the three of a click, outlast the usual frame."""
    with Playtest(build, "--draw") as game:
        for name, button, way_back in TOUR:
            game.ask("wait 1", "stats")
            steps = [game.ask(line, "stats") for line in [f"click {button}", *[ONE_FRAME] * FRAMES_PER_SECOND]]
            times = [step["updateMsMean"] + step["drawMsMean"] for step in steps]
            usual = statistics.median(times)
            stall = max((ms - usual) * step["frames"] for ms, step in zip(times, steps))
            show(f"stall at the first sight of {name}", f"{stall:.0f} ms")
            game.ask(way_back, "stats")


def measure_play(build, seconds):
    with Playtest(build, "--draw") as game:
        runs = []
        while (left := seconds - sum(run["frames"] for run in runs) / FRAMES_PER_SECOND) >= 1:
            game.ask(*(LEAVE_LOST_RUN if runs else []), *START_RUN, "stats")
            runs.append(game.ask(f"bot {left}", "stats"))

    def mean(field):
        return sum(run[field] * run["frames"] for run in runs) / sum(run["frames"] for run in runs)

    def most(field):
        return max(run[field] for run in runs)

    show("update per frame, mean", f"{mean('updateMsMean'):.2f} ms", "0.4 ms")
    show(f"update per frame, 99th percentile, worst of {len(runs)} runs", f"{most('updateMsP99'):.2f} ms", "1.5 ms")
    show("drawing per frame, mean", f"{mean('drawMsMean'):.1f} ms", "8 ms")
    show("draw calls, at most", most("drawCallsMax"), "25")
    show("resident memory in play, without sound", f"{most('residentMb'):.0f} MB")


def measure_growth(build):
    with Playtest(build) as game:
        game.ask(*START_RUN, "stats")
        runs = [game.ask("bot 5", *RESTART_RUN, "wait 1", "stats") for _ in range(100)]
    for name, field in [("memory in MB", "residentMb"), ("objects", "objects"), ("tweens", "tweens")]:
        show(f"{name}, 10th run and 100th", f"{runs[9][field]:.0f}, {runs[99][field]:.0f}", "no growth")


def main(build, seconds=300):
    build = Path(build)
    show(f"figure (load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores)", "measured", "at most")
    measure_start(build)
    measure_sound(build)
    measure_stalls(build)
    measure_play(build, float(seconds))
    measure_growth(build)


if __name__ == "__main__":
    main(*sys.argv[1:])
