#!/usr/bin/env python3
"""frame_driver: times a real viewer binary from outside, as a user drives it.

Starts a virtual display of its own (Xvfb), starts the viewer on it with
the frame timer preloaded (libframe_shim.so: a line per finished frame),
types the model's name on its standard input, and then plays a list of
actions with the X test extension (real key presses, mouse drags, window
resizes), timing each from the event to the next finished frame of the
mesh window. Prints one line of key=value figures per timed action on
standard output. Memory figures come from /proc (VmHWM, the peak resident
set, reset through clear_refs before a reload; VmRSS).

    frame_driver.py korvat --viewer BIN --shim SO --dir DIR --model NAME \\
        [--check] [--stdout FILE] ACTION...

Actions, in order:
    key:C          press key C (one character; Esc as key:Esc) and wait for
                   the frames it brings
    size:W[xH]     resize the mesh window and wait for its frame
    turn:LABEL:N   N right-button drag steps of 4 pixels, one at a time;
                   prints the median event-to-finished-frame time
    reload[:LABEL[:NAME]]
                   key g, the name (default: the model) on standard input;
                   prints the time to the first finished frame after it,
                   the peak resident set since the key and the resident
                   set then (and just before the key)
    shot:FILE      key y, and the mesh window's Screen.tga saved as a PNG
                   picture FILE
The start itself prints "start" with the time from the process start to
the first finished frame of the mesh window, the memory then and the
viewer's process id (for a profiler to attach to, as perf record -p).

    frame_driver.py paraview --script paraview_peer.py -- ARGS...

runs pvpython on the script under its own display (started with -noreset,
as pvpython needs it) and adds the time from the process start to the
first picture to what the script prints.

The display, the viewer and pvpython are ended when the driver ends.
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import threading
import time
import zlib

SCREEN = "2048x2048x24"


def now_ns():
    return time.monotonic_ns()


class Display:
    """An Xvfb of our own, on a display number it picks itself."""

    def __init__(self, noreset=False):
        r, w = os.pipe()
        cmd = ["Xvfb", "-displayfd", str(w), "-screen", "0", SCREEN, "-nolisten", "tcp"]
        if noreset:
            cmd.append("-noreset")
        self.proc = subprocess.Popen(cmd, pass_fds=(w,), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(w)
        num = b""
        deadline = time.monotonic() + 20
        while not num.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([r], [], [], 0.5)
            if ready:
                chunk = os.read(r, 64)
                if not chunk:
                    break
                num += chunk
        os.close(r)
        if not num.strip():
            self.close()
            raise SystemExit("frame_driver: could not start Xvfb")
        self.name = ":" + num.decode().strip()

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def env_for(display, extra=None):
    env = dict(os.environ)
    env["DISPLAY"] = display.name
    env["LIBGL_ALWAYS_SOFTWARE"] = "1"
    if extra:
        env.update(extra)
    return env


class X:
    """The few Xlib and XTest calls the driver needs, through ctypes."""

    def __init__(self, name):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.t = ctypes.cdll.LoadLibrary("libXtst.so.6")
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_uint]
        x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
            [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
        x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                            ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int]
        x.XKeycodeToKeysym.restype = ctypes.c_ulong
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        t = self.t
        t.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                           ctypes.c_ulong]
        t.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        t.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.d = x.XOpenDisplay(name.encode())
        if not self.d:
            raise SystemExit("frame_driver: cannot open display " + name)
        self.root = x.XDefaultRootWindow(self.d)

    def close(self):
        self.x.XCloseDisplay(self.d)

    def windows(self):
        """The root's children with their names: {name: window}."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        kids = ctypes.POINTER(ctypes.c_ulong)()
        n = ctypes.c_uint()
        out = {}
        if not self.x.XQueryTree(self.d, self.root, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(kids), ctypes.byref(n)):
            return out
        for i in range(n.value):
            name = ctypes.c_char_p()
            if self.x.XFetchName(self.d, kids[i], ctypes.byref(name)) and name.value is not None:
                out[name.value.decode(errors="replace")] = kids[i]
                self.x.XFree(name)
        if kids:
            self.x.XFree(kids)
        return out

    def geometry(self, w):
        """(x, y, width, height) of window w on the screen."""
        root = ctypes.c_ulong()
        gx, gy = ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        self.x.XGetGeometry(self.d, w, ctypes.byref(root), ctypes.byref(gx), ctypes.byref(gy),
                            ctypes.byref(width), ctypes.byref(height), ctypes.byref(border),
                            ctypes.byref(depth))
        sx, sy, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x.XTranslateCoordinates(self.d, w, self.root, 0, 0, ctypes.byref(sx), ctypes.byref(sy),
                                     ctypes.byref(child))
        return sx.value, sy.value, width.value, height.value

    def resize(self, w, width, height):
        self.x.XResizeWindow(self.d, w, width, height)
        self.x.XSync(self.d, 0)

    def move(self, sx, sy):
        self.t.XTestFakeMotionEvent(self.d, -1, sx, sy, 0)
        self.x.XFlush(self.d)

    def button(self, b, down):
        self.t.XTestFakeButtonEvent(self.d, b, 1 if down else 0, 0)
        self.x.XFlush(self.d)

    def key(self, ch):
        keysym = 0xff1b if ch == "Esc" else ord(ch)
        code = self.x.XKeysymToKeycode(self.d, keysym)
        if code == 0:
            raise SystemExit("frame_driver: no key for %r" % ch)
        shift = self.x.XKeycodeToKeysym(self.d, code, 0) != keysym
        shift_code = self.x.XKeysymToKeycode(self.d, 0xffe1)
        if shift:
            self.t.XTestFakeKeyEvent(self.d, shift_code, 1, 0)
        self.t.XTestFakeKeyEvent(self.d, code, 1, 0)
        self.t.XTestFakeKeyEvent(self.d, code, 0, 0)
        if shift:
            self.t.XTestFakeKeyEvent(self.d, shift_code, 0, 0)
        self.x.XFlush(self.d)

    def sync(self):
        self.x.XSync(self.d, 0)


class Frames:
    """The frame timer's lines, read on a thread of their own."""

    def __init__(self, fd):
        self.fd = fd
        self.frames = []   # (drawable, enter_ns, done_ns)
        self.cv = threading.Condition()
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        rest = b""
        while True:
            chunk = os.read(self.fd, 65536)
            if not chunk:
                return
            rest += chunk
            *lines, rest = rest.split(b"\n")
            with self.cv:
                for line in lines:
                    d, a, b = line.split()
                    self.frames.append((int(d), int(a), int(b)))
                self.cv.notify_all()

    def wait(self, drawable, after_ns, timeout):
        """The first frame of drawable finished after after_ns, or None."""
        deadline = time.monotonic() + timeout
        with self.cv:
            while True:
                for f in self.frames:
                    if f[2] > after_ns and (drawable is None or f[0] == drawable):
                        return f
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.cv.wait(left)

    def last_ns(self):
        with self.cv:
            return self.frames[-1][2] if self.frames else 0

    def quiet(self, gap_s, timeout):
        """Waits until no frame has come for gap_s seconds."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            last = self.last_ns()
            idle = (now_ns() - last) / 1e9
            if idle >= gap_s:
                return
            time.sleep(gap_s - idle)


def proc_status(pid):
    out = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            k, _, v = line.partition(":")
            if k in ("VmHWM", "VmRSS"):
                out[k] = int(v.split()[0])
    return out


def tga_to_png(tga, png):
    """An uncompressed true-colour TGA picture as a PNG file."""
    with open(tga, "rb") as f:
        data = f.read()
    if len(data) < 18 or data[2] != 2 or data[16] not in (24, 32):
        raise SystemExit("frame_driver: %s is no uncompressed true-colour TGA" % tga)
    w = int.from_bytes(data[12:14], "little")
    h = int.from_bytes(data[14:16], "little")
    bpp = data[16] // 8
    pixels = data[18 + data[0]:]
    top_first = bool(data[17] & 0x20)
    rows = []
    for y in range(h):
        src = y if top_first else h - 1 - y
        row = pixels[bpp * w * src: bpp * w * (src + 1)]
        rgb = bytearray(3 * w)
        rgb[0::3] = row[2::bpp]
        rgb[1::3] = row[1::bpp]
        rgb[2::3] = row[0::bpp]
        rows.append(b"\0" + bytes(rgb))

    def chunk(kind, body):
        c = kind + body
        return len(body).to_bytes(4, "big") + c + zlib.crc32(c).to_bytes(4, "big")

    with open(png, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", w.to_bytes(4, "big") + h.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])))
        f.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 6)))
        f.write(chunk(b"IEND", b""))


class StdoutCheck:
    """Reads the viewer's echo and counts the lines that report problems."""

    def __init__(self, pipe, keep):
        self.pipe = pipe
        self.keep = open(keep, "wb") if keep else None
        self.problems = []
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        tail = b""
        while True:
            chunk = self.pipe.read1(1 << 20) if hasattr(self.pipe, "read1") else self.pipe.read(1 << 20)
            if not chunk:
                break
            if self.keep:
                self.keep.write(chunk)
            buf = tail + chunk
            start = 0
            while True:
                i = buf.find(b"Problems with", start)
                if i < 0:
                    break
                end = buf.find(b"\n", i)
                self.problems.append(buf[i: end if end >= 0 else len(buf)].decode(errors="replace"))
                start = i + 1
            tail = buf[-64:]
        if self.keep:
            self.keep.close()


def fmt(x):
    return "%.4f" % x


def run_korvat(a):
    disp = Display()
    xw = None
    proc = None
    try:
        r, w = os.pipe()
        env = env_for(disp, {"KORVAT_FRAME_FD": str(w), "LD_PRELOAD": os.path.abspath(a.shim)})
        check = a.check or a.stdout
        t_spawn = now_ns()
        proc = subprocess.Popen([os.path.abspath(a.viewer)], cwd=a.dir, env=env, stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE if check else subprocess.DEVNULL,
                                stderr=subprocess.PIPE if check else subprocess.DEVNULL, pass_fds=(w,))
        os.close(w)
        frames = Frames(r)
        out = StdoutCheck(proc.stdout, a.stdout) if check else None
        err = StdoutCheck(proc.stderr, None) if check else None
        proc.stdin.write((a.model + "\n").encode())
        proc.stdin.flush()

        xw = X(disp.name)
        first = frames.wait(None, 0, a.timeout)
        mesh = None
        deadline = time.monotonic() + a.timeout
        while mesh is None and time.monotonic() < deadline:
            mesh = xw.windows().get("KORVAT")
            if mesh is None:
                time.sleep(0.01)
        if first is None or mesh is None:
            raise SystemExit("frame_driver: no first picture (exit status %s)" % proc.poll())
        f = frames.wait(mesh, 0, a.timeout)
        mem = proc_status(proc.pid)
        print("start startup_s=%s hwm_kb=%d rss_kb=%d pid=%d" % (fmt((f[2] - t_spawn) / 1e9), mem["VmHWM"],
                                                                 mem["VmRSS"], proc.pid), flush=True)
        frames.quiet(0.3, a.timeout)

        def centre():
            gx, gy, gw, gh = xw.geometry(mesh)
            return gx + gw // 2, gy + gh // 2

        cx, cy = centre()
        xw.move(cx, cy)   # keys go to the window under the pointer

        def event(send, what):
            """Sends an event; the first mesh frame after it, then quiet."""
            xw.sync()
            frames.quiet(0.05, a.timeout)
            t0 = now_ns()
            send()
            got = frames.wait(mesh, t0, a.timeout)
            if got is None:
                raise SystemExit("frame_driver: no frame after %s" % what)
            return t0, got

        for act in a.actions:
            kind, _, arg = act.partition(":")
            if kind == "key":
                event(lambda: xw.key(arg), act)
                frames.quiet(0.2, a.timeout)
            elif kind == "size":
                wd, _, ht = arg.partition("x")
                wd, ht = int(wd), int(ht or wd)
                if xw.geometry(mesh)[2:] != (wd, ht):
                    event(lambda: xw.resize(mesh, wd, ht), act)
                    frames.quiet(0.2, a.timeout)
                cx, cy = centre()
                xw.move(cx, cy)
                gw, gh = xw.geometry(mesh)[2:]
                if (gw, gh) != (wd, ht):
                    raise SystemExit("frame_driver: window is %dx%d, not %dx%d" % (gw, gh, wd, ht))
            elif kind == "turn":
                label, _, n = arg.rpartition(":")
                n = int(n)
                xw.move(cx, cy)
                xw.button(3, True)
                times, draws = [], []
                for i in range(n):
                    # A triangle wave of 4-pixel steps, 2 degrees a frame.
                    k = i % 40
                    dx = 4 * (k + 1) if k < 20 else 4 * (39 - k)
                    t0, got = event(lambda: xw.move(cx + dx, cy), act)
                    times.append((got[2] - t0) / 1e9)
                    draws.append((got[2] - got[1]) / 1e9)
                xw.button(3, False)
                frames.quiet(0.2, a.timeout)
                print("turn label=%s n=%d median_s=%s min_s=%s max_s=%s finish_median_s=%s" %
                      (label, n, fmt(statistics.median(times)), fmt(min(times)), fmt(max(times)),
                       fmt(statistics.median(draws))), flush=True)
            elif kind == "reload":
                label, _, name = arg.partition(":")
                name = name or a.model
                before = proc_status(proc.pid)
                with open("/proc/%d/clear_refs" % proc.pid, "w") as f:
                    f.write("5")
                proc.stdin.write((name + "\n").encode())
                proc.stdin.flush()
                t0, got = event(lambda: xw.key("g"), act)
                mem = proc_status(proc.pid)
                print("reload label=%s reload_s=%s hwm_kb=%d rss_kb=%d rss_before_kb=%d" %
                      (label or "reload", fmt((got[2] - t0) / 1e9), mem["VmHWM"], mem["VmRSS"], before["VmRSS"]),
                      flush=True)
                frames.quiet(0.3, a.timeout)
            elif kind == "shot":
                tga = os.path.join(a.dir, "Screen.tga")
                if os.path.exists(tga):
                    os.remove(tga)
                event(lambda: xw.key("y"), act)
                frames.quiet(0.2, a.timeout)
                deadline = time.monotonic() + 10
                while not os.path.exists(tga) and time.monotonic() < deadline:
                    time.sleep(0.05)
                tga_to_png(tga, arg)
            else:
                raise SystemExit("frame_driver: unknown action " + act)
        xw.key("Esc")
        try:
            proc.wait(30)
        except subprocess.TimeoutExpired:
            pass
        if out:
            out.thread.join(10)
            err.thread.join(10)
            print("check problems=%d%s" % (len(out.problems) + len(err.problems),
                                           "".join(" | " + p for p in out.problems + err.problems)),
                  flush=True)
    finally:
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()
        if xw:
            xw.close()
        disp.close()


def run_paraview(a):
    disp = Display(noreset=True)
    proc = None
    try:
        pv = shutil.which("pvpython") or "pvpython"
        t_spawn = now_ns()
        proc = subprocess.Popen([pv, a.script] + a.args, env=env_for(disp), stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        out, err = proc.communicate(timeout=a.timeout)
        for line in out.splitlines():
            if line.startswith("first "):
                t = int(line.split("t_ns=")[1].split()[0])
                print("start startup_s=%s %s" % (fmt((t - t_spawn) / 1e9), line.split(None, 1)[1]))
            else:
                print(line)
        if proc.returncode != 0:
            sys.stderr.write(err)
            raise SystemExit("frame_driver: pvpython ended with status %d" % proc.returncode)
    finally:
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()
        disp.close()


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="what", required=True)
    k = sub.add_parser("korvat")
    k.add_argument("--viewer", required=True)
    k.add_argument("--shim", required=True)
    k.add_argument("--dir", required=True)
    k.add_argument("--model", required=True)
    k.add_argument("--check", action="store_true", help="report the echo's \"Problems with\" lines")
    k.add_argument("--stdout", help="keep the viewer's echo in this file")
    k.add_argument("--timeout", type=float, default=300)
    k.add_argument("actions", nargs="*")
    v = sub.add_parser("paraview")
    v.add_argument("--script", required=True)
    v.add_argument("--timeout", type=float, default=600)
    v.add_argument("args", nargs=argparse.REMAINDER)
    a = p.parse_args()
    # A terminating signal still ends the display and the viewer.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if a.what == "korvat":
        run_korvat(a)
    else:
        if a.args and a.args[0] == "--":
            a.args = a.args[1:]
        run_paraview(a)


if __name__ == "__main__":
    main()
