#!/usr/bin/env python3
"""web_page.py PAGE_DIR -- the browser build's rows of scripts/bench: what a player downloads (each file gzipped at
level 9), the time from navigation to the first frame on the canvas, and the CPU of Chromium's renderer and GPU
processes together while the page shows the title. Headless Debian Chromium (tests/web/cdp.py) on a static server
of this process's own, a fresh profile each run, so nothing comes from a cache.
    --short        one run of the first frame and one second of CPU, the numbers meaning nothing (the suite's pass)
    QV_CPU_SECONDS seconds of CPU measured at the title (10 unless set)
"""
import argparse
import gzip
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import cdp  # noqa: E402

MB = 1e6
DOWNLOAD_GOAL_MB = 3.0
FIRST_FRAME_GOAL_MS = 1000.0
CPU_GOAL = 10.0  # per cent of one core
FIRST_FRAME = "performance.getEntriesByName('qv-first-frame').map(e => e.startTime)[0]"


# The CPU row's peer: a bare page that puts a 640 x 480 picture on a canvas that CSS scales as the game's page
# does, once every animation frame, and does nothing else. What any page drawing the game's way costs here.
PEER_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"></head>
<body style="margin:0;height:100vh;display:flex;background:#000">
<canvas id="screen" width="640" height="480" style="flex:1;min-height:0;width:100%;object-fit:contain"></canvas>
<script>
var c = document.getElementById('screen'), g = c.getContext('2d', {alpha: false});
var image = g.createImageData(640, 480), words = new Uint32Array(image.data.buffer), n = 0;
(function frame() {
  words.fill(0xFF000000 | (++n & 0xFF));
  g.putImageData(image, 0, 0);
  if (n === 1) performance.mark('qv-first-frame');
  requestAnimationFrame(frame);
})();
</script></body></html>
"""


def row(figure, value, goal, met, peer="—", ratio="—"):
    print("| %s | %s | %s | %s | %s | %s |" % (figure, value, peer, ratio, goal, "yes" if met else "no"))


def gzipped(path):
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), compresslevel=9))


def download(folder):
    parts = [("wasm", ["quorvane.wasm"]), ("data", ["quorvane.data"]), ("page and script", ["index.html", "quorvane.js"])]
    sizes = [(name, sum(gzipped(os.path.join(folder, f)) for f in files)) for name, files in parts]
    total = sum(s for _, s in sizes) / MB
    detail = ", ".join("%s %.2f" % (name, s / MB) for name, s in sizes)
    row("download of the page, each file gzipped at level 9", "%.2f MB (%s)" % (total, detail),
        "≤ %.0f MB" % DOWNLOAD_GOAL_MB, total <= DOWNLOAD_GOAL_MB)


def first_frame(server):
    """Milliseconds from the navigation's start to the first frame's mark, in a fresh browser."""
    with cdp.Chromium() as browser:
        page = browser.new_page()
        page.navigate(server.url("index.html"), wait_load=False)
        return page.wait_for(FIRST_FRAME, timeout=30)


def cpu_ticks(pids):
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime + stime, every thread's
        except (OSError, IndexError, ValueError):
            pass
    return total


def title_cpu(server, seconds):
    """Per cent of one core that the renderer and GPU processes take, each, while the page shows the title."""
    with cdp.Chromium() as browser:
        page = browser.new_page()
        page.navigate(server.url("index.html"))
        page.wait_for(FIRST_FRAME, timeout=30)
        time.sleep(1.0)  # past the start-up's compiling
        kinds = browser.processes()
        groups = {kind: [pid for pid, k in kinds.items() if k == kind] for kind in ("renderer", "gpu-process")}
        t0, c0 = time.monotonic(), {kind: cpu_ticks(pids) for kind, pids in groups.items()}
        time.sleep(seconds)
        t1, c1 = time.monotonic(), {kind: cpu_ticks(pids) for kind, pids in groups.items()}
        on_title = page.evaluate("window.qvExitStatus === undefined")
    if not on_title:
        raise SystemExit("web_page: the page's program ended while its CPU was measured")
    return {kind: 100.0 * (c1[kind] - c0[kind]) / os.sysconf("SC_CLK_TCK") / (t1 - t0) for kind in groups}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page")
    parser.add_argument("--short", action="store_true")
    args = parser.parse_args()
    download(args.page)
    runs = 1 if args.short else 5
    seconds = 1.0 if args.short else float(os.environ.get("QV_CPU_SECONDS", "10"))
    with cdp.StaticServer(args.page) as server:
        times = [first_frame(server) for _ in range(runs)]
        median = statistics.median(times)
        spread = "" if runs == 1 else " (%d–%d over %d runs)" % (min(times), max(times), runs)
        row("page: navigation to the first frame, headless Chromium", "%.0f ms%s" % (median, spread),
            "≤ %.0f ms" % FIRST_FRAME_GOAL_MS, median <= FIRST_FRAME_GOAL_MS)
        shares = title_cpu(server, seconds)
    with tempfile.TemporaryDirectory() as peer_dir:
        with open(os.path.join(peer_dir, "index.html"), "w") as f:
            f.write(PEER_PAGE)
        with cdp.StaticServer(peer_dir) as server:
            peer = sum(title_cpu(server, seconds).values())
    share = sum(shares.values())
    row("CPU of Chromium's renderer and GPU processes together, page at the title",
        "%.1f %% of a core (renderer %.1f, GPU %.1f, over %g s)" % (
            share, shares["renderer"], shares["gpu-process"], seconds), "≤ %.0f %%" % CPU_GOAL, share <= CPU_GOAL,
        "a bare page putting a 640 × 480 picture a frame: %.1f %%" % peer, "%.2f×" % (share / peer if peer else 0))


if __name__ == "__main__":
    main()
