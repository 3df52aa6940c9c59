#!/usr/bin/env python3
"""Start-up of magazin against a bare Qt Widgets window, to the first frame.

Both programs are the bench builds with the first-frame probe linked in
(bench/startup/first_frame_probe.cpp): magazin_first_frame is magazin's own
main.cpp and libraries, bare_window a window of the same size with one label.
Each prints monotonic stamps of its start-up phases and exits at its first
frame, so the figures end there.

Under a private Xvfb (-noreset) and, when dbus-run-session exists, a private
session bus, for each desktop setting (both programs under the same one: no
platform theme, qt6ct, Qt's GTK theme; each with an empty scratch
XDG_CONFIG_HOME, so no user's configuration counts) it measures:
  * time from just before exec to the first frame, in alternating pairs
    (the order flips every pair): median ratio with min and max;
  * peak RSS (getrusage of the child, ru_maxrss): ratio of the medians;
  * instructions to the first frame under valgrind --tool=callgrind
    (independent of the machine's load): ratio, and where they go;
  * start-up changes tried from outside the program through the probe's
    MAGAZIN_BENCH_EXPERIMENT (bench builds only), under the first desktop
    setting: time and instructions saved.

Usage: bench/startup/run_startup_bench.py [--pairs N] [--callgrind-runs N]
           [--desktops none,qt6ct,gtk3] [--no-build]
           [--no-experiments | --experiments NAME,...] [--keep DIR]
"""

import argparse
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build" / "bench"
TARGETS = ["magazin_first_frame", "bare_window"]

GOAL_TIME = 1.08
GOAL_INSTRUCTIONS = 1.25
GOAL_RSS = 1.08

# The desktop settings both programs start under, one at a time: the name,
# what it is, the environment it adds, and the platform theme plugin that
# must then be loaded (None: none may be).
DESKTOPS = [
    ("none", "no platform theme", {}, None),
    ("qt6ct", "qt6ct (Debian qt6ct), QT_QPA_PLATFORMTHEME=qt6ct",
     {"QT_QPA_PLATFORMTHEME": "qt6ct"}, "libqt6ct"),
    ("gtk3", "Qt's GTK theme, what GNOME users get (Debian qt6-gtk-platformtheme), "
     "QT_QPA_PLATFORMTHEME=gtk3", {"QT_QPA_PLATFORMTHEME": "gtk3"}, "libqgtk3"),
]
# What tells Qt which desktop it runs on; the children get none of it from
# the caller, only what a desktop setting above adds.
DESKTOP_VARIABLES = ("XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                     "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION", "XDG_CONFIG_HOME")

# Start-up changes tried through the probe, each against plain magazin.
# plugin-dir is filled in at run time (a directory with only the plugin
# kinds magazin can use at start).
EXPERIMENTS = [
    ("skip-pictures", "the two pictures are not painted in the first frame"),
    ("plugin-dir", "plugin path holds only platforms, platform input contexts, xcb GL"),
    ("app-font", "QApplication::setFont(the window's design font) while the app is made"),
    ("desktop-unaware", "QGuiApplication::setDesktopSettingsAware(false)"),
    ("all", "skip-pictures, plugin-dir and app-font together"),
    ("gnome", "XDG_CURRENT_DESKTOP=GNOME: Qt loads its GTK platform theme if installed"),
    ("gnome-unaware", "XDG_CURRENT_DESKTOP=GNOME and setDesktopSettingsAware(false)"),
]
# Experiments that set a desktop's environment rather than (only) a probe
# setting.
ENVIRONMENT_EXPERIMENTS = {
    "gnome": {"XDG_CURRENT_DESKTOP": "GNOME"},
    "gnome-unaware": {"XDG_CURRENT_DESKTOP": "GNOME", "MAGAZIN_BENCH_EXPERIMENT": "desktop-unaware"},
}
KEPT_PLUGIN_KINDS = ["platforms", "platforminputcontexts", "xcbglintegrations"]


def log(*args):
    print(*args, flush=True)


def parse_args():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--pairs", type=int, default=30, help="timed pairs (default 30)")
    p.add_argument("--experiment-pairs", type=int, default=None,
                   help="timed pairs per experiment (default: --pairs)")
    p.add_argument("--callgrind-runs", type=int, default=3,
                   help="callgrind runs of each program (default 3; 0 skips callgrind)")
    p.add_argument("--no-build", action="store_true", help="use the existing build/bench")
    p.add_argument("--no-experiments", action="store_true")
    p.add_argument("--experiments", metavar="NAME,...",
                   help="run only these experiments (default: all)")
    p.add_argument("--desktops", metavar="NAME,...", default=",".join(d[0] for d in DESKTOPS),
                   help="desktop settings to compare under (default: all of "
                        + ", ".join(d[0] for d in DESKTOPS) + ")")
    p.add_argument("--no-dbus", action="store_true", help="no private session bus")
    p.add_argument("--keep", metavar="DIR", help="keep the callgrind profiles in DIR")
    args = p.parse_args()
    if args.experiment_pairs is None:
        args.experiment_pairs = args.pairs
    return args


def reexec_under_private_bus(args):
    if args.no_dbus or os.environ.get("MAGAZIN_BENCH_PRIVATE_BUS") == "1":
        return
    runner = shutil.which("dbus-run-session")
    if not runner:
        log("dbus-run-session not found: running without a private session bus")
        return
    env = dict(os.environ, MAGAZIN_BENCH_PRIVATE_BUS="1")
    os.execvpe(runner, [runner, "--", sys.executable, str(Path(__file__).resolve()),
                        *sys.argv[1:]], env)


def build():
    log("== build (preset bench):", " ".join(TARGETS))
    subprocess.run(["cmake", "--preset", "bench"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(BUILD), "-j2", "--target", *TARGETS], cwd=ROOT,
                   check=True, stdout=subprocess.DEVNULL)


def executable(name):
    path = BUILD / "bench" / name
    if not path.exists():
        sys.exit(f"{path} is missing: build it with the bench preset")
    return str(path)


class Xvfb:
    """A private X server on a free display, kept for the whole run."""

    def __enter__(self):
        if not shutil.which("Xvfb"):
            sys.exit("Xvfb is not installed (Debian package xvfb)")
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-noreset", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            if not ready:
                self.proc.kill()
                sys.exit("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                sys.exit("Xvfb exited at start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def child_env(display, runtime_dir):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("QT_") and k not in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                                      "MAGAZIN_BENCH_EXPERIMENT",
                                                      *DESKTOP_VARIABLES)}
    env.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime_dir, LC_ALL="C.UTF-8", LANG="C.UTF-8")
    return env


def desktop_env(env, name, config_home):
    """`env` under desktop setting `name`, with `config_home` (empty) as the
    user's configuration directory."""
    added = next(d[2] for d in DESKTOPS if d[0] == name)
    return dict(env, XDG_CONFIG_HOME=config_home, **added)


# Qt 6's plugin debug output: qt.core.library: "/path/libname.so" loaded library
THEME_LOADED = re.compile(r'"[^"]*/platformthemes/(\w+)\.so" loaded library')


def loaded_themes(exe, env):
    """The platform theme plugins `exe` loads on its way to the first frame."""
    proc = subprocess.run([exe], env=dict(env, QT_DEBUG_PLUGINS="1"), capture_output=True,
                          text=True, errors="replace", timeout=60, check=False)
    return sorted(set(THEME_LOADED.findall(proc.stderr)))


STAMP = re.compile(r"FIRST_FRAME (.*)")


def parse_stamps(text):
    m = STAMP.search(text)
    if not m:
        return None
    out = {}
    for item in m.group(1).split():
        key, value = item.split("=", 1)
        out[key] = value if key == "size" else int(value)
    return out


def run_once(exe, env, timeout=60):
    """One start to the first frame: stamps, launch time and peak RSS (KiB)."""
    t0 = time.monotonic_ns()
    proc = subprocess.Popen([exe], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    deadline = time.monotonic() + timeout
    while True:
        pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid:
            break
        if time.monotonic() > deadline:
            proc.kill()
            os.wait4(proc.pid, 0)
            proc.returncode = -9
            raise RuntimeError(f"{exe} did not reach its first frame in {timeout} s")
        time.sleep(0.005)
    proc.returncode = os.waitstatus_to_exitcode(status)
    out = proc.stdout.read().decode(errors="replace")
    err = proc.stderr.read().decode(errors="replace")
    stamps = parse_stamps(out)
    if proc.returncode != 0 or stamps is None:
        raise RuntimeError(f"{exe} exited {proc.returncode} without its stamps:\n{out}{err}")
    stamps["launch"] = t0
    stamps["rss_kib"] = usage.ru_maxrss
    return stamps


PHASES = [
    ("exec+link", "launch", "static"),
    ("QApplication", "static", "app"),
    ("window build", "app", "polish"),
    ("show+expose", "polish", "paint"),
    ("paint+flush", "paint", "frame"),
]


def first_frame_ms(s):
    return (s["frame"] - s["launch"]) / 1e6


def timed_pairs(a, b, env_a, env_b, pairs, label):
    """Alternating runs of a and b (order flips each pair)."""
    results_a, results_b = [], []
    for i in range(pairs):
        if i % 2 == 0:
            results_a.append(run_once(a, env_a))
            results_b.append(run_once(b, env_b))
        else:
            results_b.append(run_once(b, env_b))
            results_a.append(run_once(a, env_a))
    log(f"   {label}: {pairs} pairs done")
    return results_a, results_b


def median(values):
    return statistics.median(values)


def describe_pairs(name_a, runs_a, name_b, runs_b):
    ratios = [first_frame_ms(x) / first_frame_ms(y) for x, y in zip(runs_a, runs_b)]
    ta = [first_frame_ms(x) for x in runs_a]
    tb = [first_frame_ms(y) for y in runs_b]
    return {
        "ratio_median": median(ratios), "ratio_min": min(ratios), "ratio_max": max(ratios),
        "a_median": median(ta), "b_median": median(tb),
        "a_min": min(ta), "b_min": min(tb),
        "rss_a": median([x["rss_kib"] for x in runs_a]),
        "rss_b": median([y["rss_kib"] for y in runs_b]),
        "phases_a": {n: median([(x[e] - x[s]) / 1e6 for x in runs_a]) for n, s, e in PHASES},
        "phases_b": {n: median([(y[e] - y[s]) / 1e6 for y in runs_b]) for n, s, e in PHASES},
        "size_a": runs_a[0]["size"], "size_b": runs_b[0]["size"],
        "late_pictures_a": sum(1 for x in runs_a if x.get("pending_pictures", 0) > 0),
    }


# ---- callgrind -------------------------------------------------------------

def callgrind_total(path):
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    return 0


def callgrind(exe, env, out_file):
    """Instructions to the first frame, (all threads, GUI thread alone); the
    GUI thread's profile is left in out_file.

    Each thread gets a profile of its own (FILE.PID-NN, the GUI thread is
    01). A process that forks (say, to start a session bus when there is
    none) leaves profiles of its own: the program's are the largest."""
    if not shutil.which("valgrind"):
        return None
    subprocess.run(["valgrind", "--tool=callgrind", "--separate-threads=yes",
                    f"--callgrind-out-file={out_file}.%p", exe],
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False,
                   timeout=600)
    by_process = {}
    for p in Path(out_file).parent.glob(Path(out_file).name + ".*"):
        pid, _, thread = p.name[len(Path(out_file).name) + 1:].partition("-")
        by_process.setdefault(pid, {})[thread] = p  # "" is the process's empty base file
    if not by_process:
        raise RuntimeError(f"callgrind left no profile for {exe}")
    totals = {pid: sum(callgrind_total(str(p)) for p in threads.values())
              for pid, threads in by_process.items()}
    pid = max(totals, key=totals.get)
    gui = by_process[pid].get("01", by_process[pid].get(""))
    gui_total = callgrind_total(str(gui))
    gui.rename(out_file)
    for threads in by_process.values():
        for p in threads.values():
            if p.exists():
                p.unlink()
    return totals[pid], gui_total


def inclusive_costs(out_file):
    """Inclusive Ir of every function in a callgrind profile."""
    if not shutil.which("callgrind_annotate"):
        return {}
    text = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", out_file],
                          capture_output=True, text=True, check=False).stdout
    costs = {}
    for line in text.splitlines():
        m = re.match(r"\s*([\d,]+) \([^)]*\)\s+(.*)$", line)
        if not m:
            continue
        value = int(m.group(1).replace(",", ""))
        name = m.group(2)
        # "file:function [object]" -> "function"
        name = re.sub(r"\s\[[^\]]*\]$", "", name)
        name = name.split(":", 1)[1] if re.match(r"^[^(]*?\.[ch]\w*:|^\?\?\?:", name) else name
        name = re.sub(r"'\d+$", "", name)
        costs[name] = max(costs.get(name, 0), value)
    return costs


def cost(costs, prefix):
    return max((v for k, v in costs.items() if k.startswith(prefix)), default=0)


def buckets(costs):
    """Where the instructions to the first frame go (millions)."""
    total = costs.get("PROGRAM TOTALS", 0)
    main = cost(costs, "main")
    app = cost(costs, "QApplication::QApplication(")
    loop = cost(costs, "QApplication::exec()")
    fonts = cost(costs, "QFontDatabasePrivate::load(")
    rows = [
        ("before main (exec, dynamic linking, static init)", total - main),
        ("QApplication (platform plugin, X connection)", app),
        ("fonts: fontconfig set-up and font loading", fonts),
        ("window build + show(), fonts excluded", main - app - loop - fonts),
        ("event loop to the first frame (expose, paint, flush)", loop),
        ("  of which: picture decode (jpeg::decodeJpeg)",
         cost(costs, "jpeg::decodeJpeg(")),
        ("  of which: glyph rasterising (QFontEngineFT::loadGlyph)",
         cost(costs, "QFontEngineFT::loadGlyph(")),
        ("plugin loading (dlopen), wherever it happens", cost(costs, "dlopen@@")),
        ("  of which: image plugins via QImageReader::format()",
         cost(costs, "QImageReader::format()")),
        ("menu bar (QMainWindow::menuBar, its extension icon)",
         cost(costs, "QMainWindow::menuBar()")),
        ("window build: line edits (QLineEdit::QLineEdit)", cost(costs, "QLineEdit::QLineEdit(QWidget")),
        ("window build: memos (controls::Memo ctor + setLines)",
         cost(costs, "controls::Memo::Memo(") + cost(costs, "controls::Memo::setLines(")),
        ("window build: choice groups (controls::ChoiceGroup::setItems)",
         cost(costs, "controls::ChoiceGroup::setItems(")),
        ("polish (QWidget::ensurePolished)", cost(costs, "QWidget::ensurePolished()")),
        ("total", total),
    ]
    return [(name, value / 1e6) for name, value in rows]


# ---- main ------------------------------------------------------------------

def make_plugin_dir(base):
    """A plugin directory with only the kinds magazin needs at start."""
    qt_plugins = None
    for query in (["qtpaths6", "--query", "QT_INSTALL_PLUGINS"],
                  ["qmake6", "-query", "QT_INSTALL_PLUGINS"]):
        if shutil.which(query[0]):
            out = subprocess.run(query, capture_output=True, text=True).stdout.strip()
            if out and Path(out).is_dir():
                qt_plugins = Path(out)
                break
    if qt_plugins is None:
        for guess in ("/usr/lib/x86_64-linux-gnu/qt6/plugins", "/usr/lib/qt6/plugins"):
            if Path(guess).is_dir():
                qt_plugins = Path(guess)
                break
    if qt_plugins is None:
        return None
    target = Path(base) / "plugins"
    target.mkdir()
    for kind in KEPT_PLUGIN_KINDS:
        if (qt_plugins / kind).is_dir():
            (target / kind).symlink_to(qt_plugins / kind)
    return str(target)


def experiment_value(name, plugin_dir):
    if name == "plugin-dir":
        return f"plugin-dir={plugin_dir}"
    if name == "all":
        return f"skip-pictures,app-font,plugin-dir={plugin_dir}"
    return name


def verdict(value, goal):
    return "met" if value <= goal else "NOT MET"


def main():
    args = parse_args()
    reexec_under_private_bus(args)
    started = time.monotonic()
    if not args.no_build:
        build()
    magazin = executable("magazin_first_frame")
    bare = executable("bare_window")

    work = tempfile.mkdtemp(prefix="magazin-startup-")
    runtime_dir = os.path.join(work, "runtime")
    os.mkdir(runtime_dir, 0o700)
    keep = Path(args.keep).resolve() if args.keep else None
    if keep:
        keep.mkdir(parents=True, exist_ok=True)
    plugin_dir = make_plugin_dir(work)

    config_home = os.path.join(work, "config")  # stays empty
    os.mkdir(config_home)
    chosen_desktops = args.desktops.split(",")
    unknown = [d for d in chosen_desktops if d not in [x[0] for x in DESKTOPS]]
    if unknown:
        sys.exit(f"unknown desktop setting(s): {', '.join(unknown)}")

    log(f"== private session bus: {'yes' if os.environ.get('DBUS_SESSION_BUS_ADDRESS') and os.environ.get('MAGAZIN_BENCH_PRIVATE_BUS') == '1' else 'no'}")
    try:
        with Xvfb() as x:
            log(f"== Xvfb on {x.display}")
            base_env = child_env(x.display, runtime_dir)
            desktops = []
            for name, what, _, theme in DESKTOPS:
                if name not in chosen_desktops:
                    continue
                env = desktop_env(base_env, name, config_home)
                themes = {label: loaded_themes(exe, env)
                          for label, exe in (("magazin", magazin), ("bare", bare))}
                expected = [theme] if theme else []
                if any(t != expected for t in themes.values()):
                    log(f"== {name}: skipped, platform themes loaded {themes}, "
                        f"expected {expected or 'none'} (is its package installed?)")
                    continue
                desktops.append((name, what, env))
            if not desktops:
                sys.exit("no desktop setting left to measure")

            results = []
            for name, what, env in desktops:
                log(f"== {name} ({what}): warming up, then {args.pairs} pairs, order alternating")
                for _ in range(2):  # warm the caches (fontconfig, page cache)
                    run_once(magazin, env)
                    run_once(bare, env)
                runs_m, runs_b = timed_pairs(magazin, bare, env, env, args.pairs, "magazin/bare")
                results.append((name, what, env, describe_pairs("magazin", runs_m, "bare", runs_b)))

            # The experiments run under the first desktop setting.
            env = desktops[0][2]
            experiments = []
            if not args.no_experiments:
                log(f"== experiments under {desktops[0][0]}: {args.experiment_pairs} pairs each "
                    "against plain magazin")
                chosen = args.experiments.split(",") if args.experiments else None
                for name, what in EXPERIMENTS:
                    if chosen is not None and name not in chosen:
                        continue
                    if "plugin-dir" in experiment_value(name, plugin_dir) and not plugin_dir:
                        continue
                    env_x = dict(env, **ENVIRONMENT_EXPERIMENTS[name]) \
                        if name in ENVIRONMENT_EXPERIMENTS \
                        else dict(env, MAGAZIN_BENCH_EXPERIMENT=experiment_value(name, plugin_dir))
                    rx, rm = timed_pairs(magazin, magazin, env_x, env, args.experiment_pairs, name)
                    experiments.append((name, what, describe_pairs(name, rx, "magazin", rm), env_x))

            instructions = {}
            profiles = {}
            if args.callgrind_runs > 0 and shutil.which("valgrind"):
                log(f"== callgrind: {args.callgrind_runs} runs of each")
                for desktop, _, env_d in desktops:
                    for label, exe in (("magazin", magazin), ("bare", bare)):
                        counts = []
                        for i in range(args.callgrind_runs):
                            out = os.path.join(work, f"callgrind.{desktop}.{label}.{i}")
                            counts.append(callgrind(exe, env_d, out))
                            profiles.setdefault((desktop, label), out)
                        instructions[(desktop, label)] = counts
                        log(f"   {desktop} {label}: "
                            + ", ".join(f"{a / 1e6:.1f}M (GUI thread {g / 1e6:.1f}M)"
                                        for a, g in counts))
                for name, _, _, env_x in experiments:
                    out = os.path.join(work, f"callgrind.{name}.0")
                    instructions[name] = [callgrind(magazin, env_x, out)]
                    log(f"   {name}: {instructions[name][0][0] / 1e6:.1f}M")
            elif args.callgrind_runs > 0:
                log("== valgrind is not installed: no instruction counts")

            for name, what, _, result in results:
                report(args, name, what, result, instructions, profiles)
            report_summary(args, results, instructions)
            report_experiments(desktops[0][0], experiments, instructions)
            if keep:
                for f in Path(work).glob("callgrind.*"):
                    shutil.copy(f, keep / f.name)
                log(f"\nprofiles kept in {keep}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    log(f"\n(total run time {time.monotonic() - started:.0f} s)")


def report(args, desktop, what, r, instructions, profiles):
    log(f"\n================ start-up to the first frame: {desktop} ================")
    log(f"({what})")
    log(f"window sizes: magazin {r['size_a']}, bare {r['size_b']}")
    log(f"\nwall time, exec to first frame ({args.pairs} pairs)")
    log(f"  magazin median {r['a_median']:7.1f} ms   (fastest {r['a_min']:.1f} ms)")
    log(f"  bare    median {r['b_median']:7.1f} ms   (fastest {r['b_min']:.1f} ms)")
    log(f"  ratio per pair: median {r['ratio_median']:.3f}, min {r['ratio_min']:.3f}, "
        f"max {r['ratio_max']:.3f}   goal <= {GOAL_TIME}: {verdict(r['ratio_median'], GOAL_TIME)}")
    log("\n  median phases (ms)        magazin      bare")
    for name, _, _ in PHASES:
        log(f"    {name:<22} {r['phases_a'][name]:9.1f} {r['phases_b'][name]:9.1f}")
    log(f"\n  first frames of magazin drawn before a picture was decoded: "
        f"{r['late_pictures_a']} of {args.pairs}")
    rss_ratio = r["rss_a"] / r["rss_b"]
    log(f"\npeak RSS: magazin {r['rss_a'] / 1024:.1f} MiB, bare {r['rss_b'] / 1024:.1f} MiB, "
        f"ratio {rss_ratio:.3f}   goal <= {GOAL_RSS}: {verdict(rss_ratio, GOAL_RSS)}")

    mine, bare = (desktop, "magazin"), (desktop, "bare")
    if mine in instructions and bare in instructions:
        spread = lambda xs: f"{min(xs) / 1e6:.2f}..{max(xs) / 1e6:.2f}M"
        log(f"\ninstructions to the first frame (callgrind, {args.callgrind_runs} runs each)")
        for which, index in (("GUI thread (the critical path)", 1), ("all threads", 0)):
            ms = [c[index] for c in instructions[mine]]
            bs = [c[index] for c in instructions[bare]]
            im, ib = median(ms), median(bs)
            ratio = im / ib
            log(f"  {which}: magazin {im / 1e6:.2f}M ({spread(ms)}), "
                f"bare {ib / 1e6:.2f}M ({spread(bs)})")
            log(f"    ratio {ratio:.3f}   goal <= {GOAL_INSTRUCTIONS}: "
                f"{verdict(ratio, GOAL_INSTRUCTIONS)}")
        cm = buckets(inclusive_costs(profiles[mine]))
        cb = dict(buckets(inclusive_costs(profiles[bare])))
        if cm:
            log("\n  where the GUI thread's go (millions of instructions, inclusive)")
            log(f"    {'':<62} {'magazin':>8} {'bare':>8} {'extra':>8}")
            for name, value in cm:
                other = cb.get(name, 0.0)
                log(f"    {name:<62} {value:8.2f} {other:8.2f} {value - other:8.2f}")


def report_summary(args, results, instructions):
    """One line per desktop setting: magazin over the bare window."""
    log(f"\n================ summary: magazin / bare window, same desktop setting "
        f"================")
    log(f"  {'desktop':<8} {'first frame (median of ' + str(args.pairs) + ' pairs)':>32} "
        f"{'peak RSS':>9} {'instr. GUI':>11} {'instr. all':>11}")
    for name, _, _, r in results:
        text = (f"  {name:<8} {r['ratio_median']:10.3f} ({r['ratio_min']:.2f}..{r['ratio_max']:.2f})"
                f"{'':12} {r['rss_a'] / r['rss_b']:9.3f}")
        mine, bare = (name, "magazin"), (name, "bare")
        if mine in instructions and bare in instructions:
            for index in (1, 0):
                ratio = median([c[index] for c in instructions[mine]]) \
                    / median([c[index] for c in instructions[bare]])
                text += f" {ratio:11.3f}"
        log(text)
    log(f"  goals: first frame <= {GOAL_TIME}, peak RSS <= {GOAL_RSS}, "
        f"GUI-thread instructions <= {GOAL_INSTRUCTIONS}")


def report_experiments(desktop, experiments, instructions):
    if not experiments:
        return
    log(f"\nstart-up changes tried through the bench probe under {desktop} "
        "(each against plain magazin)")
    log(f"  {'experiment':<16} {'time ratio':>10} {'min..max':>13} {'ms saved':>9} "
        f"{'instr.':>9} {'saved':>8} {'RSS MiB saved':>14}")
    base = instructions.get((desktop, "magazin"))
    base_instr = median([c[0] for c in base]) if base else None
    for name, what, e, _ in experiments:
        saved_ms = e["b_median"] - e["a_median"]
        text = (f"  {name:<16} {e['ratio_median']:10.3f} "
                f"{e['ratio_min']:6.3f}..{e['ratio_max']:<6.3f} {saved_ms:9.1f}")
        if base_instr and name in instructions:
            ix = instructions[name][0][0]
            text += f" {ix / 1e6:8.2f}M {(base_instr - ix) / 1e6:7.2f}M"
        text += f" {(e['rss_b'] - e['rss_a']) / 1024:14.1f}"
        log(text)
    for name, what, _, _ in experiments:
        log(f"    {name}: {what}")


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.default_int_handler)
    main()
