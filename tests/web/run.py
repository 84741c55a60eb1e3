#!/usr/bin/python3
"""The web game in a real browser with a phone's touch screen: Debian's chromium, headless,
driven by selenium on a page served from the loopback.

    tests/web/run.py BUILD_WEB_FOLDER [--desktop PROGRAM] [--shots FOLDER]

Prints a line per test and closes with "N passed, N failed"; exits non-zero on any failure.
With the desktop program (default: the build's tessel, when there is one) the home screen of the
page is laid beside the desktop's own screenshot of it.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PHONE, Browser, Failure, served  # noqa: E402
import png  # noqa: E402

# A fixed deal that autoplay wins, short test ads that close by themselves, English texts.
ROAD_QUERY = "?lang=en&ads=auto&ad-seconds=1&seed=1"
# A run that takes longer than this is stuck somewhere no single wait noticed.
WHOLE_RUN_SECONDS = 240
# Side of the squares the screenshots are averaged over before they are compared.
BLOCK = 10


def find(dump, suffix):
    """The first active object whose path ends with `suffix`, whole names only."""
    for item in dump["objects"]:
        path = item["path"]
        if item["active"] and (path == suffix or path.endswith("/" + suffix)):
            return item
    return None


def level_button(dump, level):
    """What the map shows of a level's button: (locked, yellow stars), or None when absent."""
    button = f"btn{level}"
    lock = next((o for o in dump["objects"] if o["path"].endswith(f"/{button}/Button/Lock")), None)
    if lock is None:
        return None
    stars = sum(
        1
        for o in dump["objects"]
        if re.search(rf"/{button}/Stars/Star[123]/Icon$", o["path"])
        and o["active"]
        and o.get("sprite", "").endswith("MirelStar-Yellow")
    )
    return lock["active"], stars


def map_of_first_levels(dump):
    return [level_button(dump, level) for level in (1, 2, 3)]


def place_of(browser, suffix):
    """The CSS point of an active object's centre."""
    dump = browser.scene()
    target = find(dump, suffix)
    if target is None:
        raise Failure(f"{dump['scene']} has no active {suffix} to touch")
    x, y = browser.to_css(dump, target["screen"])
    width, height = browser.evaluate("[innerWidth, innerHeight]")
    if not (0 <= x < width and 0 <= y < height):
        raise Failure(f"{suffix} lies outside the viewport, at CSS ({x:.0f}, {y:.0f})")
    return x, y


def touch_object(browser, suffix):
    browser.touch(*place_of(browser, suffix))


def blocks(width, height, rows):
    """The picture as the mean colour of each BLOCK x BLOCK square."""
    means = []
    for top in range(0, height - BLOCK + 1, BLOCK):
        band = rows[top : top + BLOCK]
        line = []
        for left in range(0, width - BLOCK + 1, BLOCK):
            total = [0, 0, 0]
            for row in band:
                for r, g, b in row[left : left + BLOCK]:
                    total[0] += r
                    total[1] += g
                    total[2] += b
            line.append(tuple(c / (BLOCK * BLOCK) for c in total))
        means.append(line)
    return means


def difference(first, second):
    """The mean difference of two block pictures, 0 to 255 a channel."""
    total, count = 0.0, 0
    for row_a, row_b in zip(first, second):
        for a, b in zip(row_a, row_b):
            total += sum(abs(x - y) for x, y in zip(a, b)) / 3
            count += 1
    return total / count


def desktop_home(program, screen, folder):
    shot = os.path.join(folder, "desktop-home.png")
    try:
        subprocess.run(
            [program, "--headless", "--screenshot", shot, "--screen", f"{screen[0]}x{screen[1]}",
             "--lang", "en", "--data-dir", os.path.join(folder, "desktop-data"), "--frames", "60"],
            check=True, capture_output=True, timeout=60,
        )
    except (OSError, subprocess.SubprocessError) as error:
        raise Failure(f"the desktop program took no screenshot: {error}") from None
    with open(shot, "rb") as file:
        return png.decode(file.read())


class Road:
    """The tests, in the order a player walks, on one browser profile: the data a test leaves in
    the page's storage is what the next one finds."""

    def __init__(self, browser, url, desktop, scratch, shots):
        self.browser = browser
        self.url = url
        self.desktop = desktop
        self.scratch = scratch
        self.shots = shots

    def keep(self, name, data):
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)
            with open(os.path.join(self.shots, name), "wb") as file:
                file.write(data)

    def home_screen_is_drawn(self):
        b = self.browser
        b.open(self.url + ROAD_QUERY)
        dump = b.started()
        if dump["scene"] != "HomeScene":
            raise Failure(f"the page opened on {dump['scene']}, not the home screen")
        device = [round(PHONE[side] * PHONE["pixelRatio"]) for side in ("width", "height")]
        if dump["screenSize"] != device:
            raise Failure(f"the phone screen is {dump['screenSize']}, not the viewport's {device}")
        b.wait_until(
            lambda: b.evaluate("performance.getEntriesByName('tessel-first-frame').length"),
            10, "no tessel-first-frame mark")
        b.frames(60)
        # The phone screen at a third of its size: enough to tell pictures apart, and quick.
        width, height = (side // 3 for side in dump["screenSize"])
        shot = b.screenshot(b.screen_rect(dump), width)
        self.keep("web-home.png", shot)
        _, _, rows = picture = png.decode(shot)
        counts = {}
        for row in rows:
            for pixel in row:
                counts[pixel] = counts.get(pixel, 0) + 1
        commonest = max(counts.values()) / (width * height)
        if len(counts) < 200 or commonest > 0.6:
            raise Failure(f"the home screen looks blank: {len(counts)} colours, "
                          f"the commonest on {commonest:.0%} of it")
        if not self.desktop:
            return f"{len(counts)} colours; no desktop program to compare with"
        theirs = desktop_home(self.desktop, (width, height), self.scratch)
        if theirs[:2] != picture[:2]:
            raise Failure(f"the page's screenshot is {width}x{height}, "
                          f"the desktop's {theirs[0]}x{theirs[1]}")
        apart = difference(blocks(*picture), blocks(*theirs))
        if apart > 12:
            raise Failure(f"the home screen is {apart:.1f} of 255 a channel from the desktop's")
        return f"{len(counts)} colours, {apart:.1f} of 255 a channel from the desktop's"

    def touch_reaches_the_map_and_a_level_popup(self):
        b = self.browser
        touch_object(b, "PlayButton")
        b.wait_until(lambda: b.scene()["scene"] == "LevelScene", 10,
                     "a touch on the play button did not open the level map")
        # The map lays out its level buttons over its first frames.
        b.wait_until(lambda: find(b.scene(), "btn1/Button"), 10, "the map shows no level 1")
        b.frames(40)
        if find(b.scene(), "PlayPopup"):
            raise Failure("the level popup is open before any touch on a level")
        touch_object(b, "btn1/Button")
        b.wait_until(lambda: find(b.scene(), "PlayPopup"), 10,
                     "a touch on level 1 did not open its popup")

    def a_won_level_stays_won_after_a_reload(self):
        b = self.browser
        # A page of its own, so that a touch that went astray before does not lead it astray.
        b.open(self.url + ROAD_QUERY)
        b.started()
        b.drain_console()
        heard = len(b.console)
        refused = b.script("wait 10\npress PlayButton\nwait 40\npress btn1/Button\nwait 40\n"
                           "press PlayButton\nwait 150\nautoplay\nsettle\nwait 60\n"
                           "press Buttons/Levels\nwait 60", seconds=150)
        if refused:
            raise Failure(f"the road's script was refused: {refused}")
        b.drain_console()
        won = [e["message"] for e in b.console[heard:] if "level 1: " in e["message"]]
        if not won or "level 1: win" not in won[-1]:
            raise Failure("autoplay did not win level 1: " + (won[-1] if won else "no result"))
        stars = int(re.search(r" stars (\d)", won[-1]).group(1))
        before = b.scene()
        if before["scene"] != "LevelScene":
            raise Failure(f"the road ended on {before['scene']}, not the level map")
        expected = [(False, stars), (False, 0), (True, 0)]
        shown = map_of_first_levels(before)
        if shown != expected:
            raise Failure(f"after the win the map shows levels 1-3 as {shown}, "
                          f"not {expected} (locked, stars)")
        b.reload()
        b.started()
        refused = b.script("wait 10\npress PlayButton\nwait 60")
        if refused:
            raise Failure(f"the way back to the map was refused: {refused}")
        after = map_of_first_levels(b.scene())
        if after != expected:
            raise Failure(f"after a reload the map shows levels 1-3 as {after}, not {expected}")
        return f"{stars} stars"

    def console_has_no_error(self):
        self.browser.drain_console()
        errors = [e["message"] for e in self.browser.console if e["level"] == "SEVERE"]
        if errors:
            raise Failure(f"{len(errors)} errors, the first: {errors[0]}")
        return f"{len(self.browser.console)} lines, none an error"

    def message_shown(self):
        """The text of #tessel-message when it is on show, else None."""
        return self.browser.evaluate(
            "(() => { const m = document.getElementById('tessel-message');"
            " return m && m.getClientRects().length > 0 && getComputedStyle(m).visibility"
            " !== 'hidden' && m.textContent.trim() ? m.textContent : null; })()")

    def a_second_tab_is_refused_and_the_first_plays_on(self):
        b = self.browser
        first = b.driver.current_window_handle
        # A window, not a tab: a tab behind another is hidden, and hidden pages get no frames.
        b.driver.switch_to.new_window("window")
        try:
            b.open(self.url + ROAD_QUERY)
            b.wait_until(self.message_shown, 20, "the second tab showed no #tessel-message")
            b.frames(30)
            if not b.evaluate("typeof (window.tessel || {}).dump === 'function'"):
                raise Failure("the refused tab has no window.tessel.dump()")
            if b.dump() is not None:
                raise Failure("the refused tab's dump() answers a scene")
        finally:
            b.driver.close()
            b.driver.switch_to.window(first)
        if b.dump() is None:
            raise Failure("the first tab's dump() stopped answering")
        refused = b.script("wait 5\npress btn1/Button\nwait 40")
        if refused:
            raise Failure(f"the first tab refused a script: {refused}")
        if not find(b.scene(), "PlayPopup"):
            raise Failure("the first tab's level 1 opened no popup after the second tab")

    def a_bad_script_line_is_refused_with_its_number(self):
        message = self.browser.script("wait 1\npress NoSuchObjectAnywhere")
        if not message or not message.startswith("2:") or "NoSuchObjectAnywhere" not in message:
            raise Failure(f"a press on no object ended with {message!r}, not the line's refusal")
        if self.browser.script("wait 2"):
            raise Failure("the page took no script after a refused one")

    def a_touch_through_the_letterbox_of_a_given_screen_reaches_the_map(self):
        b = self.browser
        b.open(self.url + ROAD_QUERY + "&screen=1080x1920")
        dump = b.started()
        if dump["screenSize"] != [1080, 1920]:
            raise Failure(f"?screen=1080x1920 made a phone screen of {dump['screenSize']}")
        touch_object(b, "PlayButton")
        b.wait_until(lambda: b.scene()["scene"] == "LevelScene", 10,
                     "a touch on the letterboxed play button did not open the level map")

    def a_phone_turned_on_its_side_shows_its_screen_upright_and_turns_back(self):
        b = self.browser
        b.open(self.url + ROAD_QUERY)
        b.started()
        b.frames(30)
        upright = [round(PHONE[side] * PHONE["pixelRatio"]) for side in ("width", "height")]
        try:
            b.viewport(PHONE["height"], PHONE["width"])
            turned = b.wait_until(
                lambda: (size := b.scene()["screenSize"]) != upright and size, 10,
                "the screen did not follow the phone onto its side")
            # As tall as the page, and of the upright phone's shape to the pixel.
            if turned[1] != upright[0] or abs(turned[0] - turned[1] * upright[0] / upright[1]) > 1:
                raise Failure(f"the phone on its side shows a screen of {turned}, not the upright "
                              f"phone's shape {upright} at the page's height {upright[0]}")
            b.frames(30)
            self.keep("web-home-on-its-side.png", b.screenshot(b.screen_rect(b.scene()), turned[0]))
            touch_object(b, "PlayButton")
            b.wait_until(lambda: b.scene()["scene"] == "LevelScene", 10,
                         "a touch on the play button of the phone on its side did not open the map")
            b.viewport(PHONE["width"], PHONE["height"])
            b.wait_until(lambda: b.scene()["screenSize"] == upright, 10,
                         "the screen did not follow the phone turned upright again")
            b.wait_until(lambda: find(b.scene(), "btn1/Button"), 10, "the map shows no level 1")
            b.frames(40)
            touch_object(b, "btn1/Button")
            b.wait_until(lambda: find(b.scene(), "PlayPopup"), 10,
                         "a touch on level 1 after turning the phone back opened no popup")
        finally:
            b.viewport(PHONE["width"], PHONE["height"])
        return f"{turned[0]}x{turned[1]} on its side"

    def a_hidden_page_is_silent_and_its_sound_comes_back(self):
        b = self.browser
        b.open(self.url + ROAD_QUERY)
        b.started()
        b.frames(30)
        sound = "((Module.SDL2 && Module.SDL2.audioContext) || {}).state || null"
        # Sound starts at the first touch; one on the home screen's sky does nothing else.
        b.touch(PHONE["width"] * 0.1, PHONE["height"] * 0.4)
        b.wait_until(lambda: b.evaluate(sound) == "running", 10,
                     "the sound did not start at the first touch")
        # What the page's sound was a moment after each change of its visibility, read back
        # once it is on show again.
        b.evaluate(f"""(() => {{
            window.soundSeen = [];
            document.addEventListener('visibilitychange', () => {{
                const seen = document.visibilityState;
                setTimeout(() => window.soundSeen.push(seen + ' ' + {sound}), 300);
            }});
            return true; }})()""")
        first = b.driver.current_window_handle
        b.driver.switch_to.new_window("tab")  # the game's tab goes behind it, hidden
        try:
            b.driver.get("about:blank")
            time.sleep(2)
        finally:
            b.driver.close()
            b.driver.switch_to.window(first)
        b.wait_until(lambda: b.evaluate(sound) == "running", 10,
                     "the sound did not come back with the page on show")
        seen = b.wait_until(lambda: len(b.evaluate("window.soundSeen")) >= 2 and
                            b.evaluate("window.soundSeen"), 10, "the page saw no return")
        if seen[0] != "hidden suspended":
            raise Failure(f"the hidden page's sound was {seen[0]!r}, not 'hidden suspended'")
        return " then ".join(seen)

    def a_second_finger_does_not_take_the_tap_of_the_first(self):
        b = self.browser
        b.open(self.url + ROAD_QUERY)
        b.started()
        b.frames(30)
        play, settings = place_of(b, "PlayButton"), place_of(b, "SettingsButton")
        b.fingers("touchStart", {0: play})
        b.frames(3)
        b.fingers("touchStart", {0: play, 1: settings})
        b.frames(3)
        b.fingers("touchEnd", {0: play})
        b.frames(3)
        b.fingers("touchEnd", {})
        b.wait_until(lambda: b.scene()["scene"] == "LevelScene", 10,
                     "the first finger's tap on the play button, with a second finger down and up "
                     "on the settings button meanwhile, did not open the level map")

    def a_refused_address_parameter_is_named_on_the_page(self):
        b = self.browser
        b.open(self.url + "?lang=en&level=0")
        shown = b.wait_until(self.message_shown, 20, "?level=0 showed no #tessel-message")
        if "--level 0" not in shown:
            raise Failure(f"?level=0 is refused with {shown!r}, which does not name it")
        if b.dump() is not None:
            raise Failure("a page refused for its address answers a scene")

    def tests(self):
        return [
            self.home_screen_is_drawn,
            self.touch_reaches_the_map_and_a_level_popup,
            self.a_won_level_stays_won_after_a_reload,
            self.console_has_no_error,
            self.a_second_tab_is_refused_and_the_first_plays_on,
            self.a_bad_script_line_is_refused_with_its_number,
            self.a_touch_through_the_letterbox_of_a_given_screen_reaches_the_map,
            self.a_phone_turned_on_its_side_shows_its_screen_upright_and_turns_back,
            self.a_hidden_page_is_silent_and_its_sound_comes_back,
            self.a_second_finger_does_not_take_the_tap_of_the_first,
            self.a_refused_address_parameter_is_named_on_the_page,
        ]


def default_desktop():
    here = os.path.dirname(os.path.abspath(__file__))
    program = os.path.normpath(os.path.join(here, "..", "..", "build", "tessel"))
    return program if os.access(program, os.X_OK) else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", help="the built web game (build-web)")
    parser.add_argument("--desktop", default=default_desktop(),
                        help="the desktop program whose home screen the page's is laid beside")
    parser.add_argument("--shots", help="a folder to keep the page's screenshots in")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        print(f"{args.folder} holds no index.html: build it first (make web)", file=sys.stderr)
        return 2

    passed = failed = 0
    browser = None

    def give_up():
        print(f"the run took longer than {WHOLE_RUN_SECONDS} s: the browser is ended", flush=True)
        print(f"{passed} passed, {failed + 1} failed", flush=True)
        if browser is not None:
            browser.kill()
        os._exit(1)

    watchdog = threading.Timer(WHOLE_RUN_SECONDS, give_up)
    watchdog.daemon = True
    watchdog.start()
    scratch = tempfile.TemporaryDirectory(prefix="tessel-web-test-")
    with scratch, served(args.folder) as url:
        try:
            browser = Browser()
        except Exception as error:  # the browser not starting is every test failing
            print(f"FAIL  the browser did not start: {error}")
            print("0 passed, 1 failed")
            return 1
        try:
            for test in Road(browser, url, args.desktop, scratch.name, args.shots).tests():
                name = test.__name__.replace("_", " ")
                started = time.monotonic()
                try:
                    note = test()
                    passed += 1
                    verdict = "ok  "
                except Failure as failure:
                    failed += 1
                    verdict, note = "FAIL", str(failure)
                except Exception:
                    failed += 1
                    verdict, note = "FAIL", traceback.format_exc().strip().splitlines()[-1]
                took = time.monotonic() - started
                print(f"{verdict}  {name} ({took:.1f} s){': ' + note if note else ''}", flush=True)
        finally:
            browser.close()
    watchdog.cancel()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
