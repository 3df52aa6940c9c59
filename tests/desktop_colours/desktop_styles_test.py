#!/usr/bin/env python3
"""The real program keeps its design under every widget style and colour
scheme a desktop may pick.

One table: a style (Fusion, Adwaita and Adwaita-Dark from adwaita-qt6,
Breeze from kde-style-breeze) and a colour scheme (the style's own palette,
or a qt6ct scheme: dark, or black and yellow). For each row the test writes
the user's qt6ct settings into a scratch XDG_CONFIG_HOME and runs the program
through tests/e2e/run_e2e.sh (a private Xvfb with openbox, so the window is
active, and a private accessibility bus); desktop_styles_driver.py, started there with
the row's place in the table, walks the four screens through the accessibility bus (typing,
choosing, pressing) and reads the window from the screen:

  * each edit box, memo and list stands at its design rectangle, its
    boundary stands out from the window colour by 3:1 on all four sides, and
    the ground just outside it is the window colour;
  * every choice circle stands out by 3:1 on all four sides, the chosen
    item's mark by 3:1 from the circle's fill, and no focus frame reaches
    beyond the chosen item;
  * text in memos and the list stands out by 4.5:1 from their ground;
  * typed text ("Йрgjpqy") shows as many pixel rows in an edit box as the
    same text does in the customer summary memo; a purchase's description
    shows the same rows in the purchase list as in the article description;
  * the purchase list's rows are 13 pixels apart and both purchases stand
    whole in it;
  * each group box shows one top edge, and the screen panel and the bill box
    show all four edges;
  * the menu bar by keyboard, from the customer data screen: F10 and Alt
    mark the first title (as many pixels changed by 3:1 as a ring two pixels
    thick round it), Right and Left move the mark, Esc gives the focus back,
    F10, Down, Return shows the adverts screen (menu_reading.py).
  * the last item of every group, with the focus (its circle, caption and
    focus ring), keeps 2 pixels of the group's ground above the frame's
    bottom line, and its ring puts no pixel on or below it.
  * the purchase list and the customer summary, with the focus, scrolled by
    the wheel (down and up), the arrow keys and Page Down, show what they
    show once painted afresh, but for the text cursor: no copy of the focus
    ring across the text, no edge of it missing (scroll_reading.py).

A style that this Debian does not package for Qt 6 skips its row with a
message (Breeze for Qt 6 is packaged from Debian 13 on); a style it packages
but that is not installed, and any other failure, fails the test. Run for
one row, the test ends with SKIPPED (77, CTest's SKIP_RETURN_CODE) when that
row is skipped; each row is a CTest test of its own.

Usage: desktop_styles_test.py <magazin executable> [row ("": all) [folder for pictures]]
(the checks themselves: desktop_styles_driver.py)
"""

import glob
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RUN_E2E = os.path.join(HERE, "..", "e2e", "run_e2e.sh")
sys.path.insert(0, HERE)

from desktop_colours_test import SCHEMES  # noqa: E402
from screen_reading import write_qt6ct_config  # noqa: E402

# style, the plugin file that brings it (None: built into Qt), scheme
# (None: the style's own palette).
ROWS = {
    "Fusion": ("Fusion", None, None),
    "Adwaita": ("Adwaita", "adwaita", None),
    "Adwaita-Dark": ("Adwaita-Dark", "adwaita", None),
    "Fusion, dark scheme": ("Fusion", None, "dark"),
    "Fusion, high contrast": ("Fusion", None, "high-contrast"),
    "Breeze": ("Breeze", "breeze", None),
}
# The Debian package of each style plugin, and the first version of it that
# is built for Qt 6.
PACKAGES = {"adwaita": ("adwaita-qt6", 0), "breeze": ("kde-style-breeze", 6)}


def plugin_installed(plugin):
    return plugin is None or bool(glob.glob(f"/usr/lib/*/qt6/plugins/styles/*{plugin}*.so"))


def packaged_here(plugin):
    """Whether this Debian packages the style for Qt 6, as scripts/deps.sh
    judges it when it installs the styles."""
    package, first_major = PACKAGES[plugin]
    policy = subprocess.run(["apt-cache", "policy", package], capture_output=True, text=True).stdout
    version = next((line.split()[1] for line in policy.splitlines() if "Candidate:" in line), "(none)")
    if version == "(none)":
        return False
    major = version.split(":")[-1].split(".")[0]
    return int(major) >= first_major if major.isdigit() else True


SKIPPED = 77  # the exit code of a run whose rows were all skipped


def run_row(exe, name, pictures):
    """Runs one row: "passed", "failed" or "skipped"."""
    style, plugin, scheme = ROWS[name]
    if not plugin_installed(plugin):
        package = PACKAGES[plugin][0]
        if packaged_here(plugin):
            print(f"{name}: the style is not installed, though this Debian packages it for Qt 6 "
                  f"({package}; scripts/deps.sh test installs it)", file=sys.stderr)
            return "failed"
        print(f"{name}: skipped, this Debian does not package the style for Qt 6 ({package})")
        return "skipped"
    with tempfile.TemporaryDirectory() as home:
        write_qt6ct_config(home, style, SCHEMES[scheme] if scheme else None)
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        # The driver is told the row by its place in the table.
        args = [str(list(ROWS).index(name))] + ([pictures] if pictures else [])
        env.update(XDG_CONFIG_HOME=home, QT_QPA_PLATFORMTHEME="qt6ct", MAGAZIN_E2E_DESKTOP="openbox",
                   MAGAZIN_E2E_ARGS=" ".join(args))
        done = subprocess.run([RUN_E2E, exe, os.path.join(HERE, "desktop_styles_driver.py")], env=env)
    if done.returncode == 0:
        print(f"{name}: the design holds")
    return "passed" if done.returncode == 0 else "failed"


def main():
    exe = os.path.abspath(sys.argv[1])
    if not glob.glob("/usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so"):
        print("qt6ct is not installed (Debian package qt6ct; scripts/deps.sh test)", file=sys.stderr)
        return 1
    rows = [row for row in sys.argv[2:3] if row] or list(ROWS)
    unknown = [row for row in rows if row not in ROWS]
    if unknown:
        print(f"no row {unknown} in the table {list(ROWS)}", file=sys.stderr)
        return 1
    pictures = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
    results = {name: run_row(exe, name, pictures) for name in rows}
    failed = [name for name, result in results.items() if result == "failed"]
    for name in failed:
        print(f"{name}: FAILED", file=sys.stderr)
    if failed:
        return 1
    return SKIPPED if all(result == "skipped" for result in results.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
