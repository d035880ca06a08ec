#!/usr/bin/env python3
"""page_test.py -- the packaged page played in Debian's Chromium, headless, against the native build.

    page_test.py --page DIR --game QUORVANE --frames QV_HEADLESS_FRAMES --work DIR [PageTest.test_NAME ...]

DIR is the folder of scripts/package --web; QUORVANE the native game (its lines, and test.bmp beside it);
QV_HEADLESS_FRAMES the headless backend's frames of a scripted run (headless_frames.cpp).
"""
import argparse
import base64
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import cdp  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(HERE))
ARGS = None

W, H = 640, 480
VK = {"ArrowLeft": 0x25, "ArrowUp": 0x26, "ArrowRight": 0x27, "ArrowDown": 0x28, "Enter": 0x0D, "Escape": 0x1B}
RED = 0xFF0000
CLOCK = re.compile(r"^(\d\d):(\d\d)\.(\d\d\d)$")


def constants(path):
    """The integer constants of a header (constexpr int NAME = EXPR; and NAME[] = {...};), in order."""
    found = {}
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for name, array, value in re.findall(r"constexpr int (\w+)(\[\])?\s*=\s*([^;]+);", text):
        if array:
            found[name] = [int(v) for v in value.strip("{} ").split(",")]
        else:
            found[name] = eval(value, {"__builtins__": {}}, dict(found))  # sums of the names above
    return found


# The stage-1 route and the start button, from the headers the native tests use.
ROUTE = constants(os.path.join(SOURCE, "tests", "support", "stage1_route.h"))
BUTTON = constants(os.path.join(SOURCE, "src", "scenes", "title_layout.h"))
BUTTON_MIDDLE = (BUTTON["kStartButtonX"] + BUTTON["kStartButtonWidth"] // 2,
                 BUTTON["kStartButtonY"] + BUTTON["kStartButtonHeight"] // 2)


def clock_tick(reading):
    """The tick that a drawn clock "MM:SS.mmm" shows: the thousandths are (tick % 60) * 100 / 6."""
    m = CLOCK.match(reading)
    return (int(m.group(1)) * 60 + int(m.group(2))) * 60 + (int(m.group(3)) * 6 + 99) // 100


def clock_lines(report):
    """(ms, tick) of each clock the text report has drawn: lines "MS X Y TEXT"."""
    out = []
    for line in report.splitlines():
        f = line.split(" ")
        if len(f) == 4 and CLOCK.match(f[3]):
            out.append((int(f[0]), clock_tick(f[3])))
    return out


def frame_digest_of_words(raw):
    """SHA-256 of a frame of 0x00RRGGBB little-endian words as the canvas's RGBA bytes, opaque."""
    n = len(raw) // 4
    rgba = bytearray(n * 4)
    rgba[0::4] = raw[2::4]
    rgba[1::4] = raw[1::4]
    rgba[2::4] = raw[0::4]
    rgba[3::4] = b"\xff" * n
    return hashlib.sha256(rgba).hexdigest()


def words(raw):
    return [int.from_bytes(raw[i:i + 4], "little") for i in range(0, len(raw), 4)]


class PageTest(unittest.TestCase):
    def setUp(self):
        self.work = os.path.join(ARGS.work, self._testMethodName)
        shutil.rmtree(self.work, ignore_errors=True)
        # The page's folder as packaged, in a copy that a test may add a recording to.
        self.site = os.path.join(self.work, "site")
        shutil.copytree(ARGS.page, self.site)
        self.server = cdp.StaticServer(self.site)
        self.addCleanup(self.server.close)
        self.browser = cdp.Chromium(scratch=self.work)
        self.addCleanup(self.browser.close)
        self.page = self.browser.new_page()
        self.console_from = 0
        self.addCleanup(self.show_console)

    def show_console(self):
        """The page's console, for the log of a run that failed."""
        for kind, text in self.page.console(self.console_from):
            print("console.%s: %s" % (kind, text))

    # ---- the page and its hooks ----
    def open(self, query="", stepped=False, env=None, args=None, pad=False):
        with open(os.path.join(HERE, "page_hooks.js"), encoding="utf-8") as f:
            hooks = f.read().replace("__QV_OPTIONS__", json.dumps({"env": env or {}, "args": args or [],
                                                                     "stepped": stepped, "pad": pad}))
        self.page.before_load(hooks)
        self.page.send("Network.enable")
        self.console_from = self.page.navigate(self.server.url("index.html" + query))
        self.page.wait_for("performance.getEntriesByName('qv-first-frame').length > 0", timeout=30,
                           what="no frame was put on the canvas")
        self.assertEqual(self.page.evaluate("window.qvExitStatus"), None, "the game ended at its start")

    def expect_only_own_folder(self):
        """Everything the page asked for came from its own folder on the test's server."""
        asked = [e["params"]["request"]["url"] for e in
                 self.browser.events("Network.requestWillBeSent", self.page.session, self.console_from)]
        self.assertTrue(asked)
        self.assertEqual([u for u in asked if not u.startswith(self.server.url())], [])

    def warnings(self):
        """What the game said on stderr (console.warn) and any error the page logged."""
        return [text for kind, text in self.page.console(self.console_from) if kind in ("warning", "error")]

    def log_lines(self):
        """The game's standard output so far: the page's console.log lines."""
        return [text for kind, text in self.page.console(self.console_from) if kind == "log"]

    def report(self, path="/report.txt"):
        return self.page.evaluate(
            "(() => { try { return qvModule.FS.readFile(%s, {encoding: 'utf8'}); } catch (e) { return ''; } })()"
            % json.dumps(path))

    def pixel(self, pixels, x, y):
        return pixels[y * W + x]

    def shows_title(self):
        """The start button's red outline, at its corners."""
        _, _, px = self.page.canvas_pixels()
        x, y = BUTTON["kStartButtonX"], BUTTON["kStartButtonY"]
        return self.pixel(px, x, y) == RED and \
            self.pixel(px, x + BUTTON["kStartButtonWidth"] - 1, y + BUTTON["kStartButtonHeight"] - 1) == RED

    def key(self, code, down):
        self.page.key(code, down)

    def press(self, code, hold=0.15):
        self.key(code, True)
        time.sleep(hold)
        self.key(code, False)

    def click_start(self):
        x, y = self.page.canvas_point(*BUTTON_MIDDLE)
        self.page.mouse("mouseMoved", x, y)
        self.page.mouse("mousePressed", x, y)
        self.page.mouse("mouseReleased", x, y)

    # ---- the native build ----
    def native_frames(self, step, passes, events):
        """The headless backend's frames of the script (pass, "what args"), as raw 0x00RRGGBB words a frame."""
        run = os.path.join(self.work, "headless")
        os.makedirs(run, exist_ok=True)
        # The title's mouse picture, which the page has packed, from beside the native game.
        shutil.copy(os.path.join(os.path.dirname(ARGS.game), "test.bmp"), run)
        out = os.path.join(run, "frames.raw")
        script = "".join("%d %s\n" % e for e in events)
        subprocess.run([ARGS.frames, str(step), str(passes), out], input=script.encode(), cwd=run, check=True,
                       timeout=60)
        size = W * H * 4
        with open(out, "rb") as f:
            raw = f.read()
        os.remove(out)
        self.assertEqual(len(raw), passes * size)
        return [raw[i * size:(i + 1) * size] for i in range(passes)]

    def native_lines(self, *args):
        run = os.path.join(self.work, "native")
        os.makedirs(run, exist_ok=True)
        done = subprocess.run([ARGS.game, *args], cwd=run, capture_output=True, timeout=60,
                              env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        self.assertEqual(done.returncode, 0, done.stderr.decode(errors="replace"))
        return done.stdout.decode().splitlines()

    def canvas_digest(self):
        return self.page.evaluate(
            "(async () => { const c = document.getElementById('screen');"
            " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            " const h = await crypto.subtle.digest('SHA-256', d);"
            " return Array.from(new Uint8Array(h)).map(b => b.toString(16).padStart(2, '0')).join(''); })()",
            await_promise=True)

    def differing(self, native_raw):
        """How many pixels of the canvas differ from a native frame, and the first of them."""
        _, _, px = self.page.canvas_pixels()
        want = words(native_raw)
        diff = [i for i in range(W * H) if px[i] != want[i] & 0xFFFFFF]
        first = "" if not diff else " (first at %d, %d: page %06x, native %06x)" % (
            diff[0] % W, diff[0] // W, px[diff[0]], want[diff[0]])
        return len(diff), first

    # ---- stepping frames under the scripted clock ----
    def step(self, t):
        """Runs one animation frame with the clock at t: one pass of the game's loop, which has ended when the
        page asks for the next frame."""
        self.assertEqual(self.page.evaluate("qvHooks.step(%d)" % t), 1, "no pass waited for the frame")
        self.page.wait_for("qvHooks.waiting() === 1", timeout=10, poll=0.002,
                           what="the pass did not end by waiting for the next animation frame")

    def wait_running(self):
        # The first pass runs as the program starts, at the clock's 0; then it waits for a frame.
        self.page.wait_for("qvHooks.waiting() === 1", timeout=30,
                           what="the game never waited for an animation frame")

    # ---- the tests ----
    def test_title_route(self):
        """The title as the native game draws it; a click on the start button; the stage-1 route played in real
        time with key events to a clear inside the window; the run's line; Enter and Escape back to the title;
        and the run as the page recorded it replays natively with the same lines."""
        self.open(env={"QV_TEXT_REPORT": "/report.txt"}, args=["--record", "/run.qvrec"])
        time.sleep(0.5)
        # The pointer has not moved: the picture is one of the native title's, its flame in one of its frames.
        native_title = self.native_frames(16, 16, [])
        if self.canvas_digest() not in {frame_digest_of_words(f) for f in native_title}:
            count, first = min(self.differing(f) for f in native_title)
            self.fail("the title differs from the native build's in %d pixels%s" % (count, first))

        # The route timed as the desktop tests time it in real time (tests/wine/game_run.sh), in ms after the
        # click: stand for the headless runs' wait, then Right held and four jumps. The keys land a tick or two
        # off, which the route takes (playability_test.cpp); the touch came at ticks 624 to 630 here.
        wait = ROUTE["kClearWait"]
        events = [(16 * (wait + 1), "ArrowRight", True), (16 * (wait + ROUTE["kRightUntil"]) + 16, "ArrowRight", False)]
        for j in ROUTE["kJumps"]:
            events.append((16 * (wait + j), "ArrowUp", True))
            events.append((16 * (wait + j + ROUTE["kJumpHold"] - 1) + 16, "ArrowUp", False))
        events.sort(key=lambda e: e[0])
        self.click_start()
        t0 = time.monotonic()
        sound_checked = False
        for at, code, down in events:
            delay = t0 + at / 1000.0 - time.monotonic()
            if delay > 0:
                time.sleep(delay)
            if not sound_checked:
                # The click on the button played the game's sound, on an output that the click itself started.
                self.assertEqual(self.page.evaluate("qvHooks.sounds"), 1, "the click played no sound")
                self.assertEqual(self.page.evaluate("qvHooks.audio.state"), "running", "the sound was not heard")
                sound_checked = True
            self.key(code, down)

        # The touch stops the clock; nine slow ticks and the panel's slide follow, then the run's line.
        deadline = time.monotonic() + 15
        while not any(line.startswith("cleared") for line in self.log_lines()) and time.monotonic() < deadline:
            time.sleep(0.1)
        clocks = clock_lines(self.report())
        self.assertTrue(clocks, "no clock was drawn")
        touch = clocks[-1][1]
        print("the goal was touched at tick %d" % touch)
        # 612 to 647: well inside the clear window, ticks 600 to 659.
        self.assertTrue(612 <= touch <= 647, "the goal was touched at tick %d" % touch)
        lines = self.log_lines()
        self.assertEqual(len(lines), 1, lines)
        self.assertRegex(lines[0], r"^cleared 00:10\.\d\d\d$")
        self.assertEqual(clock_tick(lines[0].split()[1]), touch, "the line's clock is the one drawn")

        # Enter leaves the result for the title; start again, run, and Escape back to the title.
        time.sleep(1.0)
        self.press("Enter")
        time.sleep(0.5)
        self.assertTrue(self.shows_title(), "Enter after the run did not return to the title")
        self.click_start()
        time.sleep(0.5)
        self.assertFalse(self.shows_title(), "the click did not start the stage")
        self.key("ArrowRight", True)
        time.sleep(0.6)
        self.press("Escape")
        self.key("ArrowRight", False)
        time.sleep(0.5)
        self.assertTrue(self.shows_title(), "Escape did not return to the title")
        lines = self.log_lines()
        self.assertEqual(len(lines), 2, lines)
        self.assertRegex(lines[1], r"^left 00:0\d\.\d\d\d$")
        self.assertEqual(self.warnings(), [], "the game had something to say on stderr")
        self.expect_only_own_folder()

        # What the page recorded is a recording the desktop replays to the same lines.
        data = self.page.evaluate(
            "(() => { const b = qvModule.FS.readFile('/run.qvrec'); let s = '';"
            " for (let i = 0; i < b.length; ++i) s += String.fromCharCode(b[i]); return btoa(s); })()")
        with open(os.path.join(self.work, "run.qvrec"), "wb") as f:
            f.write(base64.b64decode(data))
        self.assertEqual(self.native_lines("--replay", os.path.join(self.work, "run.qvrec"), "--no-window"), lines)

    def test_replay(self):
        """The kept clear played by the page prints the lines that the desktop's replay without a window prints,
        and the program ends with status 0."""
        name = "clear.qvrec"
        kept = os.path.join(SOURCE, "tests", "data", "recordings", name)
        shutil.copy(kept, self.site)
        expected = self.native_lines("--replay", kept, "--no-window")
        self.assertTrue(expected)
        self.open("?replay=" + name)
        self.page.wait_for("window.qvExitStatus !== undefined", timeout=45, poll=0.1)
        self.assertEqual(self.page.evaluate("window.qvExitStatus"), 0)
        self.assertEqual(self.log_lines(), expected)
        self.assertIn("/" + name, self.server.requests, "the recording came from the page's own folder")
        self.expect_only_own_folder()

    def pad_click_on_start(self):
        """Points the mouse at the start button and clicks with the pad: A pressed and let go."""
        x, y = self.page.canvas_point(*BUTTON_MIDDLE)
        self.page.mouse("mouseMoved", x, y)
        time.sleep(0.3)
        self.page.evaluate("qvHooks.press(0, true)")
        time.sleep(0.2)
        self.page.evaluate("qvHooks.press(0, false)")
        time.sleep(0.5)

    def test_pad(self):
        """A controller in the browser's standard layout plays as on the desktop: A let go clicks the start
        button under the pointer, and the D-pad runs the stage."""
        self.open(pad=True)
        time.sleep(0.5)
        self.pad_click_on_start()
        self.assertFalse(self.shows_title(), "the pad's A did not click the start button")
        _, _, standing = self.page.canvas_pixels()
        self.page.evaluate("qvHooks.press(15, true)")  # the D-pad's right
        time.sleep(1.5)
        _, _, running = self.page.canvas_pixels()
        self.page.evaluate("qvHooks.press(15, false)")
        # The scenery right of the figure, as the desktop's first-minute test reads it.
        scrolled = sum(1 for y in range(40, 280) for x in range(200, 640) if standing[y * W + x] != running[y * W + x])
        self.assertGreater(scrolled, 5000, "the D-pad did not run the stage")
        self.assertEqual(self.warnings(), [])

    def test_no_gamepad(self):
        """--no-gamepad leaves the controller unread: its A clicks nothing."""
        self.open(pad=True, args=["--no-gamepad"])
        time.sleep(0.5)
        self.pad_click_on_start()
        self.assertTrue(self.shows_title(), "a pad was read under --no-gamepad")

    def test_scripted_frames(self):
        """Under the scripted clock, one pass a frame at 16 ms apart, the page's frames of the title, the click
        and the route's first ticks are the headless backend's frames of the same script, pixel for pixel."""
        step = 16
        # Pass numbers: the pointer moves onto the button, the button goes down and up; play starts at that pass
        # and its tick n runs in pass `play + n`.
        move, down, up = 12, 18, 19
        play = down
        keys = [(play + 1, "ArrowRight", True)]
        first_jump = ROUTE["kJumps"][0]
        keys += [(play + first_jump, "ArrowUp", True), (play + first_jump + ROUTE["kJumpHold"], "ArrowUp", False)]
        passes = play + first_jump + ROUTE["kJumpHold"] + 24
        bx, by = BUTTON_MIDDLE
        script = [(move, "move %d %d" % (bx, by)), (down, "down 0"), (up, "up 0")]
        script += [(n, "%s %d" % ("keydown" if d else "keyup", VK[code])) for n, code, d in keys]
        native = self.native_frames(step, passes, sorted(script))

        self.open(stepped=True)
        self.wait_running()
        x, y = self.page.canvas_point(bx, by)
        for n in range(passes):
            if n > 0:
                if n == move:
                    self.page.mouse("mouseMoved", x, y)
                if n == down:
                    self.page.mouse("mousePressed", x, y)
                if n == up:
                    self.page.mouse("mouseReleased", x, y)
                for at, code, d in keys:
                    if at == n:
                        self.key(code, d)
                self.step(n * step)
            if self.canvas_digest() != frame_digest_of_words(native[n]):
                count, first = self.differing(native[n])
                self.fail("pass %d (%d ms): %d pixels differ from the headless frame%s" % (n, n * step, count, first))
        self.assertFalse(self.shows_title(), "the route's frames are the stage's")

    def test_hidden_backlog(self):
        """A hidden tab draws nothing and runs nothing; when it comes back, each frame runs at most 4 ticks of
        16 ms, the backlog of the hidden seconds worked off 4 a frame until the game is on time again."""
        step = 16
        self.open(stepped=True, env={"QV_TEXT_REPORT": "/report.txt"})
        self.wait_running()
        x, y = self.page.canvas_point(*BUTTON_MIDDLE)
        n = 0

        def frame():
            nonlocal n
            n += 1
            self.step(n * step)

        for _ in range(5):
            frame()
        self.page.mouse("mouseMoved", x, y)
        self.page.mouse("mousePressed", x, y)
        frame()
        self.page.mouse("mouseReleased", x, y)
        for _ in range(30):
            frame()
        self.assertFalse(self.shows_title(), "the click did not start the stage")
        report, draws = self.report(), self.page.evaluate("qvHooks.draws")
        self.assertTrue(clock_lines(report), "no clock was drawn in play")

        # Hidden for three seconds of the clock. The frame under way as the tab goes is the last that runs: it
        # puts nothing on the canvas, and the loop then waits for a frame, which a hidden tab is not given; nothing
        # of the game runs or draws in the meantime, by any other timer either.
        window = self.browser.send("Browser.getWindowForTarget", {"targetId": self.page.target})["windowId"]
        self.browser.send("Browser.setWindowBounds", {"windowId": window, "bounds": {"windowState": "minimized"}})
        self.page.wait_for("document.visibilityState === 'hidden'", timeout=10)
        frame()
        self.assertEqual(self.page.evaluate("qvHooks.draws"), draws, "the hidden tab was drawn on")
        report = self.report()
        shown = self.page.evaluate("qvHooks.browserFrames")
        hidden_ms = 3000
        for t in range(0, hidden_ms + 1, 250):
            self.page.evaluate("qvHooks.setClock(%d)" % (n * step + t))
            time.sleep(0.05)
        self.assertEqual(self.page.evaluate("qvHooks.browserFrames"), shown, "the hidden tab had frames")
        self.assertEqual(self.page.evaluate("qvHooks.draws"), draws, "the hidden tab was drawn on")
        self.assertEqual(self.report(), report, "the game ran while hidden")
        self.assertEqual(self.page.evaluate("qvHooks.waiting()"), 1, "the game does not wait for a frame")
        self.browser.send("Browser.setWindowBounds", {"windowId": window, "bounds": {"windowState": "normal"}})
        self.page.wait_for("document.visibilityState === 'visible'", timeout=10)

        # Back: frames 16 ms apart from the hidden time's end.
        before = clock_lines(report)[-1][1]
        back = n * step + hidden_ms
        frames = 100
        for k in range(1, frames + 1):
            self.step(back + k * step)
        self.assertGreater(self.page.evaluate("qvHooks.draws"), draws, "nothing was drawn once the tab was back")
        # The clock drawn at each pass (its ms are the pass's clock), against the one before.
        ticks = {ms: tick for ms, tick in clock_lines(self.report())}
        last, advances = before, []
        for k in range(1, frames + 1):
            at = ticks.get(back + k * step, last)
            advances.append(at - last)
            last = at
        self.assertLessEqual(max(advances), 4, advances)
        self.assertEqual(advances[:20], [4] * 20, "the backlog was not worked off 4 ticks a frame")
        self.assertEqual(advances[-10:], [1] * 10, "the game did not come back on time")


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--frames", required=True)
    parser.add_argument("--work", required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.page, ARGS.game, ARGS.frames, ARGS.work = (os.path.abspath(p) for p in
                                                    (ARGS.page, ARGS.game, ARGS.frames, ARGS.work))
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
