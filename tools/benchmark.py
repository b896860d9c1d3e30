"""The measuring behind tools/benchmark: benchmark.py BUILD_DIRECTORY [--long].

Each figure of the game stands beside that of `bare-window`, which opens the same kind of window and only clears it at
the same pace. The machine may be busy with other work, so each figure is the median of several rounds in which the two
programs take turns. Real windows go to the display in DISPLAY, which tools/benchmark makes a virtual one."""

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
# Revives get dearer: each costs twice the one before, and the first at most this much.
FIRST_REVIVE_PRICE = 200
RICH = ["--pref", f"TabletsCount={2**31 - 1}"]
SIZES = ["1280x720", "3840x2160"]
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
    """A game, by default at 1280 x 720, that is given its script line by line."""

    def __init__(self, build, *options):
        command = [build / "playtest", "--pref", "TutorialStep=8", *options, "-"]
        super().__init__(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ask(self, *lines):
        """Runs the lines, of which the last is `state` or `stats`, and returns that report."""
        print(*lines, sep="\n", file=self.stdin, flush=True)
        return json.loads(self.stdout.readline() or sys.exit(f"playtest failed in {lines}"))


def show(figure, game, bare="", limit=""):
    print(f"{figure:<54}{game:>14}{bare:>14}{limit:>10}", flush=True)


def take_turns(rounds, *measures):
    """Each measure's results, from rounds in which they take turns."""
    return list(zip(*[[measure() for measure in measures] for _ in range(rounds)]))


def medians(results, index=None):
    return [statistics.median(r if index is None else r[index] for r in result) for result in results]


def cpu_seconds(pid):
    """User and system time of the whole process, its driver's threads included."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_mb(pid):
    return int(re.search(r"VmRSS:\s*(\d+)", Path(f"/proc/{pid}/status").read_text())[1]) / 1024


def await_line(path, text, again=lambda: None, seconds=60):
    """Waits until the log at `path` has a line with the text, doing `again` each second until then."""
    deadline = time.monotonic() + seconds
    while text not in path.read_text():
        if time.monotonic() > deadline:
            sys.exit(f"the game never logged: {text}")
        again()
        time.sleep(1)


class Window:
    """A real program in a window of the display; it ends when the `with` does."""

    def __init__(self, command, data):
        environment = {**os.environ, "XDG_DATA_HOME": data, "SDL_AUDIODRIVER": "dummy", "LIBGL_ALWAYS_SOFTWARE": "1"}
        environment.pop("SDL_VIDEODRIVER", None)
        self.log = Path(data) / "log"
        with open(self.log, "w") as log:
            self.process = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=log, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.report = self.process.communicate(timeout=30)[0].splitlines()

    def measure(self, seconds):
        """CPU milliseconds per frame at the game's pace, and resident megabytes at the end."""
        began, cpu = time.monotonic(), cpu_seconds(self.process.pid)
        time.sleep(seconds)
        frames = (time.monotonic() - began) * FRAMES_PER_SECOND
        return 1000 * (cpu_seconds(self.process.pid) - cpu) / frames, resident_mb(self.process.pid)


def game_in_play(build, size, seconds):
    """A first start opens a run at the patient's card, which a drag on the road puts away."""
    with tempfile.TemporaryDirectory() as data, Window([build / "pulse-road", "--size", size], data) as game:
        await_line(game.log, "type Pause. last: Play")
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "Pulse Road"], capture_output=True, text=True)
        x, y = (int(side) // 2 for side in size.split("x"))
        drag = ["mousemove", "--window", window.stdout.split()[0], str(x), str(y), "mousedown", "1", "sleep", "0.1"]
        drag += ["mousemove_relative", "0", "-60", "sleep", "0.1", "mouseup", "1"]
        await_line(game.log, "type Play. last: Pause", lambda: subprocess.run(["xdotool", *drag], check=True))
        time.sleep(2)
        return game.measure(seconds)


def bare_window(build, size, seconds):
    with tempfile.TemporaryDirectory() as data, Window([build / "bare-window", "--size", size], data) as bare:
        bare.process.stdout.readline()
        time.sleep(1)
        figures = bare.measure(seconds)
    return (*figures, json.loads(bare.report[-1])["drawMsMean"])


def measure_start(build, rounds):
    def game():
        with tempfile.TemporaryDirectory() as data:
            for _ in ("first start", "second start"):
                began = time.monotonic()
                with Playtest(build, "--draw", "--data-dir", data) as game:
                    game.ask(ONE_FRAME, "stats")
                    seconds = time.monotonic() - began
        return seconds

    def bare():
        unseen = {**os.environ, "SDL_VIDEODRIVER": "offscreen"}
        began = time.monotonic()
        with subprocess.Popen([build / "bare-window"], env=unseen, stdout=subprocess.PIPE, text=True) as window:
            window.stdout.readline()
            seconds = time.monotonic() - began
            window.terminate()
        return seconds

    show("from start to the first picture, s", *(f"{m:.2f}" for m in medians(take_turns(rounds, game, bare))), "0.5")


def measure_windows(build, rounds, seconds):
    """Returns the bare window's drawing time per frame at each size."""
    bare_draw = {}
    for size in SIZES:
        results = take_turns(rounds, lambda: game_in_play(build, size, seconds), lambda: bare_window(build, size, seconds))
        show(f"CPU per frame in play, {size}, ms", *(f"{m:.1f}" for m in medians(results, 0)))
        show(f"resident memory in play, {size}, MB", *(f"{m:.0f}" for m in medians(results, 1)))
        bare_draw[size] = medians(results[1:], 2)[0]
    return bare_draw


def measure_drawing(build, bare_draw, rounds, seconds):
    """Drawing per frame and resident memory in play at each size, drawn offscreen by `playtest`, beside the bare
    window's clear in a shown window and offscreen."""
    limits = {SIZES[0]: 120, SIZES[1]: 300}
    for size in SIZES:
        def game():
            with Playtest(build, "--draw", "--size", size) as game:
                game.ask(*START_RUN, "stats")
                return game.ask(f"bot {seconds}", "stats")

        def bare():
            unseen = {**os.environ, "SDL_VIDEODRIVER": "offscreen"}
            with subprocess.Popen([build / "bare-window", "--size", size], env=unseen, stdout=subprocess.PIPE,
                                  text=True) as window:
                window.stdout.readline()
                time.sleep(seconds / 2)
                window.terminate()
                return json.loads(window.communicate()[0].splitlines()[-1])["drawMsMean"]

        plays, clears = take_turns(rounds, game, bare)
        draw = statistics.median(play["drawMsMean"] for play in plays)
        limit = f"{3 * bare_draw[size]:.1f}" if size == SIZES[-1] else ""
        show(f"drawing per frame in play, {size}, ms", f"{draw:.1f}", f"{bare_draw[size]:.1f}", limit)
        show("  the bare window's clear drawn offscreen, ms", "", f"{statistics.median(clears):.1f}")
        show("  resident memory in play, drawn offscreen, MB",
             f"{statistics.median(play['residentMb'] for play in plays):.0f}", "", limits[size])


def measure_runs(build, first_seconds, runs=20):
    """Runs in one process with drawing: the first is timed, and each later one is a few seconds of play."""
    with Playtest(build, "--draw") as game:
        game.ask(*START_RUN, "stats")
        plays, after = [], []
        for run in range(runs):
            plays.append(game.ask(f"bot {first_seconds if run == 0 else 3}", "stats"))
            is_lost = game.ask("state")["state"] != "Play"
            after.append(game.ask(*(LEAVE_LOST_RUN + START_RUN if is_lost else RESTART_RUN), "wait 1", "stats"))

    timed = plays[0]
    show(f"update per frame in {timed['frames'] / FRAMES_PER_SECOND:.0f} s of play, mean, ms", f"{timed['updateMsMean']:.2f}",
         "", "0.4")
    show("update per frame, 99th percentile, ms", f"{timed['updateMsP99']:.2f}", "", "1.5")
    show("draw calls, at most", max(play["drawCallsMax"] for play in plays), "", "25")
    for name, field, digits in [("resident memory, MB", "residentMb", 1), ("objects", "objects", 0),
                                ("tweens", "tweens", 0)]:
        show(f"{name}, after run 3 and run {runs}", f"{after[2][field]:.{digits}f}, {after[-1][field]:.{digits}f}")


def resume(game, revives):
    """Back to the run from a window that the bot has opened, or by a revive: bought while the tablets last, and then
    by a video, which is ready again half a minute after the last one. Returns the number of revives so far."""
    while (state := game.ask("state"))["state"] != "Play":
        if state["state"] == "Pause":
            game.ask("back", "wait 0.5", "stats")
            continue
        price = FIRST_REVIVE_PRICE * 2**revives
        button = "OnClickReanimate" if state["tablets"] >= price else "OnClickRewardVideo"
        game.ask("until 10 screen == Reanimation", "wait 0.5", f"click {button}", "until 10 state == Play", "stats")
        revives += 1
    return revives


def long_run(build, seed, minutes):
    """Mean update per frame of each minute of one endless run, revived whenever it is lost. It is timed by the CPU time
    of the game's thread, which other work on the machine disturbs less than the wall clock."""
    with Playtest(build, "--seed", str(seed), *RICH) as game:
        game.ask(*START_RUN, "stats")
        frames, totals, revives = [0] * minutes, [0.0] * minutes, 0
        while (played := sum(frames)) < minutes * 60 * FRAMES_PER_SECOND:
            minute = played // (60 * FRAMES_PER_SECOND)
            play = game.ask(f"bot {60 * (minute + 1) - played / FRAMES_PER_SECOND}", "stats")
            frames[minute] += play["frames"]
            totals[minute] += play["frames"] * play["updateCpuMsMean"]
            revives = resume(game, revives)
    return [total / count for total, count in zip(totals, frames)]


def measure_long_runs(build, seeds, repeats, minutes=10):
    """Runs with different seeds, which the bot plays on a stepped clock, faster than real time. They go one at a time,
    so that a moment when the machine is busy touches only one minute of one run. A seed plays the same run each time,
    so of its repeats each minute keeps the least disturbed time."""
    runs = []
    for seed in range(1, seeds + 1):
        repeated = [long_run(build, seed, minutes) for _ in range(repeats)]
        runs.append([min(times) for times in zip(*repeated)])
    second, last = (statistics.median(run[minute] for run in runs) for minute in (1, -1))
    show(f"update per frame by CPU time, 2nd and last of {minutes} min, ms", f"{second:.3f}, {last:.3f}")
    show(f"  the last minute's to the second's, medians of {seeds} seeds", f"{last / second:.2f}", "", "1.15")


def measure_stalls(build):
    """A stall is the most by which a frame, or the three of a click, outlast the usual frame."""
    with Playtest(build, "--draw") as game:
        for name, button, way_back in TOUR:
            game.ask("wait 1", "stats")
            steps = [game.ask(line, "stats") for line in [f"click {button}", *[ONE_FRAME] * FRAMES_PER_SECOND]]
            times = [step["updateMsMean"] + step["drawMsMean"] for step in steps]
            usual = statistics.median(times)
            stall = max((ms - usual) * step["frames"] for ms, step in zip(times, steps))
            show(f"stall at the first sight of {name}, ms", f"{stall:.0f}")
            game.ask(way_back, "stats")


def main(build, mode="--short"):
    build = Path(build)
    rounds, seconds = (5, 10) if mode == "--long" else (3, 4)
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores; medians of {rounds} rounds")
    show("figure", "Pulse Road", "bare window", "at most")
    measure_start(build, rounds)
    bare_draw = measure_windows(build, rounds, seconds)
    measure_drawing(build, bare_draw, rounds, 2 * seconds)
    measure_runs(build, 12 * seconds)
    measure_long_runs(build, 2 * rounds, rounds - 1)
    measure_stalls(build)


if __name__ == "__main__":
    USAGE = "usage: benchmark.py BUILD_DIRECTORY [--short | --long]"
    if sys.argv[1:2] in (["-h"], ["--help"]):
        print(USAGE)
        sys.exit(0)
    if not 2 <= len(sys.argv) <= 3 or sys.argv[1].startswith("-") or sys.argv[2:] not in ([], ["--short"], ["--long"]):
        sys.exit(USAGE)
    main(*sys.argv[1:])
