#!/usr/bin/env python3
"""Typing into magazin's first edit box against a bare window, in
instructions (callgrind, all threads; independent of the machine's load).

Both programs are bench builds: magazin_typing is magazin's own main.cpp and
libraries with a probe (bench/typing/typing_probe.cpp) that moves to the
customer data screen and focuses its first edit box; bare_edit is a window of
the same size with one QLineEdit of the same font, focused. Each runs under
valgrind --tool=callgrind with instrumentation off until it is ready, on a
private Xvfb (no window manager; the window is given the X input focus), with
no platform theme and the widget style set by QT_STYLE_OVERRIDE. Then, for
each style:
  * per keystroke: one letter typed first (what the first key loads once),
    then instrumentation on, --keys letters typed through XTest
    --key-gap seconds apart (less than the caret's half-second blink, which
    each key starts again, so that no blink falls between two keys),
    instructions from the first key to --key-gap after the last, divided by
    the keys;
  * per idle minute: instrumentation on, --idle seconds with the box focused
    and nothing typed (the caret blinks), scaled to a minute.
Goal: the program at most 1.2 x the bare window in each.

Usage: bench/typing/run_typing_bench.py [--styles Fusion,Adwaita] [--keys N]
           [--key-gap S] [--idle S] [--build-dir DIR] [--no-build] [--keep DIR]
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "startup"))
from run_startup_bench import Xvfb  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
TARGETS = ["magazin_typing", "bare_edit"]
GOAL = 1.2


def log(*args):
    print(*args, file=sys.stderr, flush=True)


def parse_args():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--styles", default="Fusion,Adwaita")
    p.add_argument("--keys", type=int, default=20)
    p.add_argument("--key-gap", type=float, default=0.25)
    p.add_argument("--idle", type=float, default=60)
    p.add_argument("--build-dir", default=str(ROOT / "build" / "bench"))
    p.add_argument("--no-build", action="store_true")
    p.add_argument("--keep", metavar="DIR", help="keep the callgrind profiles in DIR")
    return p.parse_args()


def executable(build_dir, name):
    path = Path(build_dir) / "bench" / name
    if not path.exists():
        sys.exit(f"{path} is missing: build it with the bench preset")
    return str(path)


def total(profile):
    """The instructions in a callgrind dump (its totals line)."""
    with open(profile) as f:
        for line in f:
            if line.startswith(("totals:", "summary:")):
                return int(line.split()[1])
    raise RuntimeError(f"no totals in {profile}")


class Program:
    """One program under callgrind, ready and focused."""

    def __init__(self, exe, env, work, label):
        self.work = work
        self.label = label
        self.out = os.path.join(work, f"callgrind.{label}")
        self.proc = subprocess.Popen(
            ["valgrind", "--tool=callgrind", "--instr-atstart=no",
             f"--callgrind-out-file={self.out}.%p", exe],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        deadline = time.monotonic() + 180
        line = ""
        while time.monotonic() < deadline:
            line = self.proc.stdout.readline()
            if line.startswith("READY") or not line:
                break
        if not line.startswith("READY"):
            self.proc.kill()
            raise RuntimeError(f"{exe} did not get ready")
        self.window = int(line.split()[1])
        self.dumps = 0

    def control(self, *args):
        subprocess.run(["callgrind_control", *args, str(self.proc.pid)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def measure(self, act):
        """Instructions while `act` runs."""
        self.control("--zero")
        self.control("--instr=on")
        act()
        self.control("--dump")
        self.control("--instr=off")
        self.dumps += 1
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            found = sorted(glob.glob(f"{self.out}.{self.proc.pid}.*"))
            if len(found) >= self.dumps:
                time.sleep(0.5)
                return total(found[self.dumps - 1])
            time.sleep(0.2)
        raise RuntimeError("callgrind wrote no dump")

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def run_one(exe, style, display, args, work, label):
    from Xlib import X, XK, display as xdisplay
    from Xlib.ext import xtest

    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "XDG_CURRENT", "XDG_SESSION", "DESKTOP_SESSION"))}
    config = tempfile.mkdtemp(dir=work)
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_STYLE_OVERRIDE=style,
               XDG_CONFIG_HOME=config, LC_ALL="C.UTF-8", LANG="C.UTF-8")
    program = Program(exe, env, work, label)
    try:
        d = xdisplay.Display(display)
        d.create_resource_object("window", program.window).set_input_focus(
            X.RevertToParent, X.CurrentTime)
        d.sync()
        time.sleep(3)  # the focus taken, the window painted with it
        code = d.keysym_to_keycode(XK.string_to_keysym("a"))

        def type_keys():
            for _ in range(args.keys):
                xtest.fake_input(d, X.KeyPress, code)
                xtest.fake_input(d, X.KeyRelease, code)
                d.sync()
                time.sleep(args.key_gap)

        # One key first: what the first key press loads once is no part of
        # typing.
        xtest.fake_input(d, X.KeyPress, code)
        xtest.fake_input(d, X.KeyRelease, code)
        d.sync()
        time.sleep(2)
        per_key = program.measure(type_keys) / args.keys
        per_minute = program.measure(lambda: time.sleep(args.idle)) * 60 / args.idle
        return per_key, per_minute
    finally:
        program.stop()


def main():
    args = parse_args()
    if not shutil.which("valgrind"):
        sys.exit("valgrind is not installed")
    if not args.no_build:
        subprocess.run(["cmake", "--preset", "bench"], cwd=ROOT, check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", args.build_dir, "-j2", "--target", *TARGETS],
                       cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    magazin = executable(args.build_dir, "magazin_typing")
    bare = executable(args.build_dir, "bare_edit")
    work = args.keep or tempfile.mkdtemp(prefix="typing-bench-")
    os.makedirs(work, exist_ok=True)
    rows = []
    with Xvfb() as x:
        for style in args.styles.split(","):
            figures = {}
            for label, exe in (("bare", bare), ("magazin", magazin)):
                log(f"== {style}: {label}")
                figures[label] = run_one(exe, style, x.display, args, work,
                                         f"{style.lower()}.{label}")
            rows.append((style, figures))
    print(f"| style | what | bare window | magazin | ratio (goal <= {GOAL}) |")
    print("|---|---|---|---|---|")
    for style, f in rows:
        for i, what in enumerate(("instructions per keystroke", "instructions per idle minute")):
            bare_v, prog_v = f["bare"][i], f["magazin"][i]
            print(f"| {style} | {what} | {bare_v / 1e6:.3f} M | {prog_v / 1e6:.3f} M "
                  f"| {prog_v / bare_v:.2f} |")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
