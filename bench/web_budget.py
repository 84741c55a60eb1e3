#!/usr/bin/python3
"""The web game's cost, measured in one run of Debian's chromium, headless, with a phone's
viewport: the transfer as a web host serves it gzip-compressed (every file the page asked for);
the time from navigation to the home screen's first frame, cold (a fresh profile) and again
from the browser's caches, beside the desktop program's first window on a virtual display; the
CPU of all the browser's processes while the play screen of the largest level sits idle, beside
bare pages that draw every frame or change a small square once a second; and
how steady the frames come while autoplay plays a level.

    bench/web_budget.py [BUILD_WEB_FOLDER] [--desktop PROGRAM] [--seconds S]

Prints its figures; the budgets are on the issue that asked for them.
"""

import argparse
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

from browser import Browser, served  # noqa: E402

LEVEL = 90
SETTLE_SECONDS = 2
TICKS = os.sysconf("SC_CLK_TCK")


def descendants(root):
    """The ids of the processes below `root`, found through their parents."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as file:
                    fields = file.read().rsplit(")", 1)[1].split()
                parents[int(entry)] = int(fields[1])
            except OSError:
                pass
    found, frontier = set(), {root}
    while frontier:
        frontier = {pid for pid, parent in parents.items() if parent in frontier} - found
        found |= frontier
    return found


def cpu_ticks(pids):
    ticks = {}
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as file:
                fields = file.read().rsplit(")", 1)[1].split()
            ticks[pid] = int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return ticks


def idle_cpu(browser, seconds):
    """Percent of a core that the browser's processes use over `seconds`."""
    root = browser.driver_pid()
    before = cpu_ticks(descendants(root))
    start = time.monotonic()
    time.sleep(seconds)
    after = cpu_ticks(descendants(root))
    elapsed = time.monotonic() - start
    # A process born while measuring counts whole; one that ended is lost (none should).
    used = sum(ticks - before.get(pid, 0) for pid, ticks in after.items())
    return 100 * used / TICKS / elapsed


def transfer(folder, paths):
    """(bytes as stored, {file: bytes gzip -9}) of the distinct paths the page asked for."""
    files, raw, packed = set(), 0, {}
    for path in paths:
        name = urllib.parse.unquote(urllib.parse.urlsplit(path).path).lstrip("/") or "index.html"
        file = os.path.join(folder, name)
        if os.path.isdir(file):
            file = os.path.join(file, "index.html")
        if file in files or not os.path.isfile(file):
            continue
        files.add(file)
        with open(file, "rb") as handle:
            data = handle.read()
        raw += len(data)
        packed[name] = len(gzip.compress(data, compresslevel=9))
    return raw, packed


def first_frame(browser, url):
    """Seconds from navigation to the game's first frame."""
    browser.open(url)
    return browser.wait_until(
        lambda: browser.evaluate(
            "(performance.getEntriesByName('tessel-first-frame')[0] || {}).startTime"),
        30, "no first frame") / 1000


def desktop_window(program):
    """Seconds until the desktop program's window is shown on a virtual display of its own."""
    with tempfile.TemporaryDirectory(prefix="tessel-window-") as work:
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1440x24",
             "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        game = None
        try:
            with os.fdopen(read_end) as pipe:
                display = ":" + pipe.readline().strip()
            env = dict(os.environ, DISPLAY=display)
            start = time.monotonic()
            game = subprocess.Popen(
                [program, "--window", "540x1170", "--data-dir", os.path.join(work, "data")],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            while time.monotonic() - start < 10:
                shown = subprocess.run(["xwininfo", "-name", "Tessel"], env=env,
                                       capture_output=True, text=True)
                if "IsViewable" in shown.stdout:
                    return time.monotonic() - start
                time.sleep(0.005)
            return None
        finally:
            for process in (game, xvfb):
                if process is not None:
                    process.terminate()
                    process.wait()


def frame_intervals(browser, seconds):
    """The page's animation-frame intervals in milliseconds over `seconds`."""
    browser.driver.set_script_timeout(seconds + 10)
    return browser.driver.execute_async_script(
        """
        const [seconds, done] = arguments;
        const times = [];
        const step = (now) => {
            times.push(now);
            if (now - times[0] < seconds * 1000) requestAnimationFrame(step);
            else done(times.slice(1).map((t, i) => t - times[i]));
        };
        requestAnimationFrame(step);
        """,
        seconds,
    )


def start_and_transfer(browser, url, args, requested):
    cold = first_frame(browser, url + "?lang=en")
    browser.started()
    time.sleep(3)  # the service worker fetches what it keeps
    raw, packed = transfer(args.folder, requested)
    largest = sorted(packed.items(), key=lambda item: -item[1])[:3]
    warm = first_frame(browser, url + "?lang=en")
    rows = [("transfer, gzip -9", f"{sum(packed.values()) / 1e6:.2f} MB",
             f"{len(packed)} files, {raw / 1e6:.2f} MB as stored; largest "
             + ", ".join(f"{name} {size / 1e6:.2f}" for name, size in largest), "10 MB"),
            ("first frame, fresh profile", f"{cold:.2f} s", "from navigation", "2 s"),
            ("first frame, cached", f"{warm:.2f} s", "a second navigation", "")]
    if args.desktop:
        shown = desktop_window(args.desktop)
        rows.append(("desktop window shown", f"{shown:.2f} s" if shown else "never",
                     "Xvfb, 540x1170", ""))
    return rows


def idle_play_screen(browser, url, args, requested):
    browser.open(url + f"?lang=en&level={LEVEL}")
    browser.wait_until(lambda: (browser.dump() or {}).get("scene") == "GameScene",
                       30, "no play screen")
    time.sleep(SETTLE_SECONDS)
    cpu = idle_cpu(browser, args.seconds)
    return [("play screen idle, CPU", f"{cpu:.1f} %",
             f"level {LEVEL}, all browser processes, {args.seconds:g} s", "5 % of a core")]


# The yardsticks for the game's idle cost: what the same browser spends on a page whose canvas
# of the whole viewport is cleared at every frame, and on one that changes a small square of it
# once a second as the play screen's timer ring does (the canvas keeps its drawing buffer, as the
# game's does).
BARE_PAGE = """data:text/html,<!doctype html>
<meta name="viewport" content="width=device-width, initial-scale=1">
<body style="margin:0"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas>
<script>
const c = document.getElementById('c');
c.width = innerWidth * devicePixelRatio;
c.height = innerHeight * devicePixelRatio;
const gl = c.getContext('webgl', {preserveDrawingBuffer: TICKING});
const paint = (t) => {
    gl.clearColor(0.5 + 0.5 * Math.sin(t / 1000), 0.4, 0.6, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
};
if (TICKING) {
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(c.width - 140, c.height - 140, 110, 110);
    setInterval(() => paint(performance.now()), 1000);
} else {
    const frame = (t) => {
        paint(t);
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
}
</script>"""


def bare_page(browser, url, args, requested):
    rows = []
    for ticking, what in ((False, "a WebGL canvas of the viewport cleared every frame"),
                          (True, "a 110x110 square of that canvas changed once a second")):
        browser.open(BARE_PAGE.replace("TICKING", "true" if ticking else "false"))
        time.sleep(SETTLE_SECONDS)
        cpu = idle_cpu(browser, args.seconds)
        rows.append(("bare page, CPU" + (", one change a second" if ticking else ""),
                     f"{cpu:.1f} %", what, ""))
    return rows


def autoplay_frames(browser, url, args, requested):
    browser.open(url + "?lang=en&level=30&ads=auto&ad-seconds=1&seed=1")
    browser.started()
    browser.script("wait 150")  # the level's opening label
    browser.driver.execute_script("window.tessel.script('autoplay');")
    gaps = sorted(frame_intervals(browser, args.seconds))
    late = sum(1 for gap in gaps if gap > 1.5 * 1000 / 60)
    return [("autoplay frames", f"{1000 / statistics.mean(gaps):.1f} fps",
             f"level 30, {len(gaps)} frames; interval median {statistics.median(gaps):.1f} ms, "
             f"p99 {gaps[int(len(gaps) * 0.99)]:.1f} ms, max {gaps[-1]:.1f} ms, "
             f"{late} over 25 ms", "steady")]


def measured(browser, url, args, requested):
    """Every figure's rows; a measurement that fails says why in its place and the rest go on."""
    rows = []
    for measure in (start_and_transfer, idle_play_screen, bare_page, autoplay_frames):
        try:
            rows += measure(browser, url, args, requested)
        except Exception as error:
            reason = str(error).strip().splitlines()[0]
            rows.append((measure.__name__.replace("_", " "), "failed", reason, ""))
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    desktop = os.path.normpath(os.path.join(here, "..", "build", "tessel"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default=os.path.join(here, "..", "build-web"))
    parser.add_argument("--desktop", default=desktop if os.access(desktop, os.X_OK) else None)
    parser.add_argument("--seconds", type=float, default=10)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        print(f"{args.folder} holds no index.html: build it first (make web)", file=sys.stderr)
        return 2

    requested = []
    with served(args.folder, requested) as url:
        browser = Browser()
        try:
            rows = measured(browser, url, args, requested)
        finally:
            browser.close()

    width = max(len(row[0]) for row in rows)
    print(f"{'what':<{width}}  {'measured':>10}  {'budget':<13}  how")
    for what, figure, how, budget in rows:
        print(f"{what:<{width}}  {figure:>10}  {budget:<13}  {how}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
