"""cdp.py -- Debian's Chromium, headless, driven through its DevTools protocol on a pipe (fds 3 and 4, each message
JSON ended by a NUL), and a static server for the page's folder: the standard library only, so the browser tests
need no npm package and no browser of their own.

    with StaticServer(folder) as server, Chromium() as browser:
        page = browser.new_page()
        page.navigate(server.url("index.html"))
"""
import base64
import functools
import http.server
import json
import math
import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time


class CdpError(RuntimeError):
    pass


class StaticServer:
    """The folder over HTTP on 127.0.0.1 at a port of the system's choosing, served from a thread of this process."""

    def __init__(self, folder):
        # A handler class of this server's own, which keeps the paths asked for.
        self.requests = []
        handler = type("Handler", (_QuietHandler,), {"requests": self.requests})
        self._httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                      functools.partial(handler, directory=os.fspath(folder)))
        self._httpd.daemon_threads = True
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._thread.start()

    @property
    def port(self):
        return self._httpd.server_address[1]

    def url(self, path=""):
        return "http://127.0.0.1:%d/%s" % (self.port, path)

    def close(self):
        self._httpd.shutdown()
        self._httpd.server_close()
        self._thread.join()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    requests = None
    # Emscripten's loader streams the module only with the right type.
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **{".wasm": "application/wasm"})

    def log_message(self, fmt, *args):
        self.requests.append(self.path)


def chromium_path():
    path = os.environ.get("QV_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not path:
        raise CdpError("no chromium on PATH (Debian's chromium package; or set QV_CHROMIUM)")
    return path


class Chromium:
    """One headless browser with a fresh profile; ended, with everything it started, by close()."""

    def __init__(self, extra_args=(), window_size=(1024, 768), scratch=None):
        # The profile goes in `scratch` when given (a test's work folder, so that a test stopped from outside
        # leaves nothing in the system's temporary folder), or there.
        self._profile = tempfile.mkdtemp(prefix="qv-chromium-", dir=scratch)
        # Sound only after a gesture of the player's, as a browser with a display has it: headless Chromium would
        # start it without one.
        args = [chromium_path(), "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--autoplay-policy=user-gesture-required",
                "--user-data-dir=" + self._profile, "--remote-debugging-pipe",
                "--window-size=%d,%d" % window_size, *extra_args, "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()

        def pipe_fds():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        self._log = open(os.path.join(self._profile, "chromium.log"), "wb")
        # A session of its own: its group is everything it starts (zygotes, renderers, GPU), ended together.
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=self._log, stderr=self._log,
                                        preexec_fn=pipe_fds, pass_fds=(3, 4), start_new_session=True)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._next_id = 0
        self._lock = threading.Lock()
        self._cond = threading.Condition(self._lock)
        self._replies = {}
        self._events = []
        self._closed = False
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        try:
            self.send("Target.setDiscoverTargets", {"discover": True})
        except CdpError as e:
            self.close()
            raise CdpError("chromium did not start (%s); its last words: %s" % (e, self.last_words)) from None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _read(self):
        buf = b""
        while True:
            try:
                chunk = os.read(self._from_browser, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                break
            buf += chunk
            *messages, buf = buf.split(b"\0")
            with self._cond:
                for raw in messages:
                    msg = json.loads(raw)
                    if "id" in msg:
                        self._replies[msg["id"]] = msg
                    else:
                        self._events.append(msg)
                self._cond.notify_all()
        with self._cond:
            self._closed = True
            self._cond.notify_all()

    def send(self, method, params=None, session=None, timeout=30):
        with self._lock:
            self._next_id += 1
            mid = self._next_id
        msg = {"id": mid, "method": method, "params": params or {}}
        if session:
            msg["sessionId"] = session
        try:
            os.write(self._to_browser, json.dumps(msg).encode() + b"\0")
        except OSError as e:
            raise CdpError("%s: the browser is gone (%s)" % (method, e)) from None
        deadline = time.monotonic() + timeout
        with self._cond:
            while mid not in self._replies:
                left = deadline - time.monotonic()
                if self._closed or left <= 0:
                    raise CdpError("%s: no answer (%s)" % (method, "browser gone" if self._closed else "timed out"))
                self._cond.wait(left)
            reply = self._replies.pop(mid)
        if "error" in reply:
            raise CdpError("%s: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    def events(self, method=None, session=None, since=0):
        """Events so far (from index `since` of the whole list), of one method and session if given."""
        with self._lock:
            evs = self._events[since:]
        return [e for e in evs if (method is None or e["method"] == method) and
                (session is None or e.get("sessionId") == session)]

    def event_count(self):
        with self._lock:
            return len(self._events)

    def wait_event(self, method, session=None, predicate=None, timeout=30, since=0):
        deadline = time.monotonic() + timeout
        with self._cond:
            seen = since
            while True:
                for e in self._events[seen:]:
                    if e["method"] == method and (session is None or e.get("sessionId") == session) and \
                            (predicate is None or predicate(e["params"])):
                        return e["params"]
                seen = len(self._events)
                left = deadline - time.monotonic()
                if self._closed or left <= 0:
                    raise CdpError("no %s event within %g s" % (method, timeout))
                self._cond.wait(left)

    def new_page(self, width=1024, height=768):
        target = self.send("Target.createTarget", {"url": "about:blank", "newWindow": True, "width": width, "height": height})
        session = self.send("Target.attachToTarget", {"targetId": target["targetId"], "flatten": True})
        return Page(self, target["targetId"], session["sessionId"])

    def processes(self):
        """Pids of the browser's process and every process below it, with their --type (\"browser\" for its own)."""
        children = {}
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % entry) as f:
                    stat = f.read()
                ppid = int(stat.rsplit(")", 1)[1].split()[1])
                children.setdefault(ppid, []).append(int(entry))
            except (OSError, ValueError, IndexError):
                continue
        found, todo = {}, [self.process.pid]
        while todo:
            pid = todo.pop()
            try:
                with open("/proc/%d/cmdline" % pid, "rb") as f:
                    cmdline = f.read()
            except OSError:
                continue
            # Chromium rewrites its children's command lines as one string, arguments apart by spaces.
            kind = re.search(rb"--type=([a-z-]+)", cmdline)
            found[pid] = kind.group(1).decode() if kind else "browser"
            todo.extend(children.get(pid, []))
        return found

    def close(self):
        if self.process.poll() is None:
            try:
                self.send("Browser.close", timeout=5)
            except (CdpError, OSError):
                pass
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                pass
        # Whatever of its group is left (a crash handler, a renderer being torn down).
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
        self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        self._reader.join(5)
        self._log.close()
        with open(self._log.name, "rb") as f:
            self.last_words = b" / ".join(f.read().strip().splitlines()[-3:]).decode(errors="replace")
        shutil.rmtree(self._profile, ignore_errors=True)


# KeyboardEvent.code -> (key, Windows virtual-key code), what a real keyboard's events carry for the keys the
# tests press.
_KEYS = {
    "ArrowLeft": ("ArrowLeft", 37), "ArrowUp": ("ArrowUp", 38), "ArrowRight": ("ArrowRight", 39),
    "ArrowDown": ("ArrowDown", 40), "Enter": ("Enter", 13), "Escape": ("Escape", 27), "Space": (" ", 32),
    "Tab": ("Tab", 9), "Backspace": ("Backspace", 8), "F11": ("F11", 122),
}


class Page:
    """One tab, through its own flattened session."""

    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session
        self.send("Runtime.enable")
        self.send("Page.enable")

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, self.session, timeout)

    def before_load(self, source):
        """Script run in every new document of the tab before the page's own."""
        self.send("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def navigate(self, url, wait_load=True, timeout=30):
        since = self.browser.event_count()
        result = self.send("Page.navigate", {"url": url})
        if result.get("errorText"):
            raise CdpError("navigating to %s: %s" % (url, result["errorText"]))
        if wait_load:
            self.browser.wait_event("Page.loadEventFired", self.session, timeout=timeout, since=since)
        return since

    def evaluate(self, expression, await_promise=False, timeout=30):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": await_promise}, timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise CdpError("%s: %s" % (expression[:60], text))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30, poll=0.02, what=None):
        """Polls a page expression until it is truthy; returns its value. `what` names the failure."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise CdpError("%s (not within %g s: %s)" % (what or "timed out", timeout, expression))
            time.sleep(poll)

    def console(self, since=0):
        """The page's console lines so far, as (type, text): \"log\" for the game's stdout, \"warning\" for stderr."""
        lines = []
        for e in self.browser.events("Runtime.consoleAPICalled", self.session, since):
            args = e["params"].get("args", [])
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in args)
            lines.append((e["params"]["type"], text))
        return lines

    def key(self, code, down):
        key, vk = _KEYS.get(code, (code[-1].lower() if code.startswith(("Key", "Digit")) else code, 0))
        if not vk and code.startswith(("Key", "Digit")):
            vk = ord(code[-1].upper())
        params = {"type": "rawKeyDown" if down else "keyUp", "code": code, "key": key,
                  "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk}
        self.send("Input.dispatchKeyEvent", params)

    def canvas_point(self, x, y, selector="#screen"):
        """A page position (CSS pixels, whole ones, as a real mouse gives them) that falls on pixel (x, y) of the
        canvas's picture, which the page shows scaled with its aspect kept inside the canvas's box (object-fit:
        contain). Needs the picture at least 1:1, so that every pixel has a whole CSS position of its own."""
        left, top, width, height, w, h = self.evaluate(
            "(() => { const c = document.querySelector(%s); const r = c.getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height, c.width, c.height]; })()" % json.dumps(selector))
        scale = min(width / w, height / h)
        if scale < 1:
            raise CdpError("the picture is shown at %.3f:1, below 1:1" % scale)
        x0 = left + (width - w * scale) / 2
        y0 = top + (height - h * scale) / 2
        # The first whole position inside the pixel's span [x0 + x * scale, x0 + (x + 1) * scale).
        return math.ceil(x0 + x * scale + 1e-6), math.ceil(y0 + y * scale + 1e-6)

    def mouse(self, kind, x, y, button="left"):
        params = {"type": kind, "x": x, "y": y, "button": button if kind != "mouseMoved" else "none",
                  "clickCount": 1 if kind != "mouseMoved" else 0}
        if kind == "mouseMoved":
            params["buttons"] = 0
        self.send("Input.dispatchMouseEvent", params)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)

    def canvas_pixels(self, selector="#screen"):
        """The canvas's pixels as 0x00RRGGBB, top row first (what getImageData reads back)."""
        data = self.evaluate(
            "(() => { const c = document.querySelector(%s);"
            # A copy first, whatever context the page draws with.
            " const copy = document.createElement('canvas'); copy.width = c.width; copy.height = c.height;"
            " const g = copy.getContext('2d'); g.drawImage(c, 0, 0);"
            " const d = g.getImageData(0, 0, c.width, c.height).data;"
            " let s = ''; for (let i = 0; i < d.length; i += 4)"
            " s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);"
            " return [c.width, c.height, btoa(s)]; })()" % json.dumps(selector))
        w, h, raw = data
        rgb = base64.b64decode(raw)
        return w, h, [(rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2] for i in range(0, len(rgb), 3)]
