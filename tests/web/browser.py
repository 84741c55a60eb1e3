"""The web game in a real browser: its folder served on the loopback, and Debian's chromium,
headless, driven through chromedriver with a phone's viewport and touch.

Shared by the browser tests and the web bench.
"""

import base64
import contextlib
import functools
import http.server
import os
import shutil
import signal
import sys
import tempfile
import threading
import time

try:
    import selenium  # noqa: F401
except ImportError:
    # Debian's selenium is in Debian's own python3; another python3 first on the PATH lacks it.
    DEBIAN_PYTHON = "/usr/bin/python3"
    if sys.executable != DEBIAN_PYTHON and os.access(DEBIAN_PYTHON, os.X_OK):
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON, *sys.argv])
    raise

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.remote.remote_connection import RemoteConnection

# A phone of 1080x2340 pixels, the desktop's default screen, so a screenshot of the page and one
# of the desktop program can be laid side by side.
PHONE = {"width": 360, "height": 780, "pixelRatio": 3.0, "touch": True}
PHONE_AGENT = (
    "Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 "
    "(KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36"
)
CHROMIUM_FLAGS = [
    "--headless=new",
    "--disable-gpu",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--disable-quic",
]


class Failure(Exception):
    """What a test saw go wrong, in a sentence."""


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }

    def log_message(self, format, *args):
        pass


@contextlib.contextmanager
def served(folder, requested=None):
    """Serves `folder` on 127.0.0.1 on a free port; yields the address of its index. The paths
    asked for are added to the list `requested`, when given."""

    class Handler(_QuietHandler):
        def do_GET(self):
            if requested is not None:
                requested.append(self.path)
            super().do_GET()

    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


def _program(env_name, name):
    path = os.environ.get(env_name) or shutil.which(name)
    if not path:
        raise Failure(f"{name} not found: install it, or name it in ${env_name}")
    return path


class Browser:
    """One headless chromium on a fresh profile; `close()` ends it and everything it started."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="tessel-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = _program("CHROMIUM", "chromium")
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
        options.add_argument(f"--user-data-dir={self.profile}")
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_experimental_option(
            "mobileEmulation", {"deviceMetrics": PHONE, "userAgent": PHONE_AGENT}
        )
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        # Its own process group, so that a hung browser can be ended with all its children.
        self.service = Service(
            executable_path=_program("CHROMEDRIVER", "chromedriver"),
            popen_kw={"start_new_session": True},
        )
        # No call to the driver may wait for ever on a page that stopped answering.
        RemoteConnection.set_timeout(90)
        self.driver = webdriver.Chrome(service=self.service, options=options)
        self.driver.set_page_load_timeout(30)
        # The stack of the first uncaught error, for the failure that reports it.
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.addEventListener('error', (e) => {
                window.firstUncaughtStack = window.firstUncaughtStack ||
                    String((e.error && e.error.stack) || e.message);
            });
        """})
        self.console = []
        self.stopped = {}  # why the program of a window's page stopped, once it has

    def close(self):
        with contextlib.suppress(Exception):
            self.driver.quit()
        self.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def kill(self):
        process = self.service.process
        if process is not None:
            with contextlib.suppress(ProcessLookupError, PermissionError):
                os.killpg(process.pid, signal.SIGKILL)

    def driver_pid(self):
        return self.service.process.pid

    # --- the page -----------------------------------------------------------------------------

    def open(self, url):
        self.drain_console()
        self.stopped.pop(self.driver.current_window_handle, None)
        self.driver.get(url)

    def reload(self):
        self.drain_console()
        self.stopped.pop(self.driver.current_window_handle, None)
        self.driver.refresh()

    def evaluate(self, expression):
        return self.driver.execute_script(f"return ({expression});")

    def wait_until(self, probe, seconds, what):
        """Calls `probe` until it returns something true; fails saying `what` did not happen."""
        deadline = time.monotonic() + seconds
        while True:
            value = probe()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure(f"{what} within {seconds} s")
            time.sleep(0.1)

    def dump(self):
        return self.driver.execute_script(
            "return window.tessel && window.tessel.dump ? window.tessel.dump() : null;"
        )

    def scene(self):
        """The dump of a game that must be running."""
        dump = self.dump()
        if dump is None:
            raise Failure("the game answers no scene")
        return dump

    def started(self, seconds=30):
        """Waits for the game's first scene; returns its dump."""
        def scene():
            self.check_running()
            return self.dump()

        return self.wait_until(scene, seconds, "the game showed no scene")

    def script(self, text, seconds=30):
        """Plays input-script lines on the page; returns None, or the message refusing them."""
        number = self.driver.execute_script(
            """
            const played = window.testedScripts || (window.testedScripts = []);
            const outcome = {done: false, problem: null};
            played.push(outcome);
            const refused = (e) => {
                outcome.problem = String(e && e.message !== undefined ? e.message : e);
                outcome.done = true;
            };
            try {
                window.tessel.script(arguments[0]).then(() => { outcome.done = true; }, refused);
            } catch (e) {
                refused(e);
            }
            return played.length - 1;
            """,
            text,
        )

        def outcome():
            self.check_running()
            return self.driver.execute_script("return window.testedScripts[arguments[0]];", number)

        ended = self.wait_until(lambda: outcome()["done"] and outcome(), seconds,
                                f"the script {text!r} did not end")
        return ended["problem"]

    def check_running(self):
        """Fails once the page's program has stopped on an uncaught error: nothing it was asked
        to do will end then."""
        window = self.driver.current_window_handle
        if window not in self.stopped and any(
            line["level"] == "SEVERE" and "Uncaught" in line["message"]
            for line in self.drain_console()
        ):
            stack = self.driver.execute_script("return window.firstUncaughtStack;") or ""
            self.stopped[window] = " | ".join(stack.splitlines()[:8])
        if window in self.stopped:
            raise Failure(f"the page stopped: {self.stopped[window]}")

    def frames(self, count):
        """Lets `count` animation frames pass in the page."""
        self.driver.set_script_timeout(30)
        try:
            self.driver.execute_async_script(
                """
                let [left, done] = arguments;
                const step = () => (--left <= 0 ? done() : requestAnimationFrame(step));
                requestAnimationFrame(step);
                """,
                count,
            )
        except TimeoutException:
            raise Failure(f"the page did not show {count} frames within 30 s") from None

    def drain_console(self):
        """The console lines since the last call, also kept in `console`."""
        lines = self.driver.get_log("browser")
        self.console.extend(lines)
        return lines

    # --- the phone screen ---------------------------------------------------------------------

    def screen_rect(self, dump):
        """Where the phone screen lies on the page, in CSS pixels: [left, top, width, height] of
        the canvas, less the bars of the game's letterbox."""
        rect = self.driver.execute_script(
            """
            const canvas = document.querySelector('canvas');
            if (!canvas) return null;
            const r = canvas.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];
            """
        )
        if rect is None:
            raise Failure("the page has no canvas")
        left, top, width, height = rect
        screen_w, screen_h = dump["screenSize"]
        scale = min(width / screen_w, height / screen_h)
        return [left + (width - screen_w * scale) / 2, top + (height - screen_h * scale) / 2,
                screen_w * scale, screen_h * scale]

    def to_css(self, dump, point):
        """A point of the phone screen in CSS pixels of the page."""
        left, top, width, _ = self.screen_rect(dump)
        scale = width / dump["screenSize"][0]
        return left + point[0] * scale, top + point[1] * scale

    def viewport(self, width, height):
        """Gives the page another viewport in CSS pixels, at the phone's pixel ratio, as turning
        the phone does."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": PHONE["pixelRatio"],
            "mobile": True})

    def fingers(self, kind, points):
        """Sends the touch screen's state: `kind` (touchStart, touchMove, touchEnd) and every
        finger still down, as CSS points by finger id."""
        touch_points = [{"x": x, "y": y, "id": finger} for finger, (x, y) in points.items()]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": kind, "touchPoints": touch_points})

    def touch(self, x, y):
        """A finger down on a CSS point for a few frames, then up, as a phone's screen sends it."""
        self.fingers("touchStart", {0: (x, y)})
        self.frames(3)
        self.fingers("touchEnd", {})
        self.frames(2)

    def screenshot(self, rect, width):
        """What the page shows inside a CSS rectangle, as a PNG `width` pixels wide."""
        left, top, css_width, height = rect
        clip = {"x": left, "y": top, "width": css_width, "height": height,
                "scale": width / css_width / PHONE["pixelRatio"]}
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot",
                                           {"format": "png", "clip": clip})
        return base64.b64decode(shot["data"])
