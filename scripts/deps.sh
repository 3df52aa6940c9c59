#!/usr/bin/env bash
# Installs the Debian packages that magazin needs and that are missing.
#   scripts/deps.sh run    what building and running the program needs
#   scripts/deps.sh test   that, plus what the tests and fuzzers need
#   scripts/deps.sh orca   what the tests need, plus the Orca screen reader and what
#                          scripts/orca-journey runs it with (by hand only)
#   scripts/deps.sh bench  what building and running the program needs, plus
#                          what the benchmarks need (bench/run, by hand only)
#   scripts/deps.sh package  what building the program needs, plus what
#                          making its Debian package needs (scripts/package:
#                          debian/control's Build-Depends and debhelper)
set -euo pipefail

mode=${1:-run}
run_packages=(
  cmake g++ make pkgconf
  qt6-base-dev libgl-dev libjpeg62-turbo-dev
  fonts-liberation2 fonts-dejavu-core
  qt6-translations-l10n
)
# git: the build's date, and the files scripts/package and the reproducibility
# check take, come from the clone. hardening-check (devscripts), blhc, lintian
# and autopkgtest check the package.
test_packages=(
  git libgtest-dev libgmock-dev
  xvfb xauth dbus at-spi2-core python3-pyatspi
  openbox x11-utils python3-xlib weston qt6-wayland qt6ct
  build-essential dpkg-dev debhelper libjpeg-dev lintian devscripts blhc autopkgtest diffoscope-minimal groff-base man-db
  desktop-file-utils appstream
  clang
)
# debian/control's Build-Depends are `run_packages` and these (with
# build-essential, which every package build needs); git lists the
# files scripts/package builds from.
package_packages=(
  build-essential dpkg-dev debhelper libjpeg-dev git
)
# Widget styles a desktop may pick, for the styles test: Adwaita for Qt 6
# (adwaita-qt6, where Debian has it) and Breeze for Qt 6 (kde-style-breeze
# from its version 6 on, Debian 13; Debian 12's is for Qt 5 only). Whichever
# of them this Debian offers.
style_packages=(adwaita-qt6 kde-style-breeze)
orca_packages=(
  orca speech-dispatcher xdotool matchbox-window-manager
)
# The start-up benchmark compares under three desktop settings: no platform
# theme, qt6ct's and Qt's GTK theme.
bench_packages=(
  libbenchmark-dev xvfb dbus valgrind python3 libxcb1-dev
  qt6ct qt6-gtk-platformtheme
)

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
updated=0

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

install_missing() {
  local missing=()
  for p in "$@"; do
    installed "$p" || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if [[ $updated -eq 0 ]]; then
    "${sudo[@]}" apt-get update -qq
    updated=1
  fi
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The version apt would install of package $1, without its epoch; empty
# where this Debian has none.
candidate() {
  local version
  version=$(apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ {print $2}')
  [[ -z $version || $version == "(none)" ]] && return 0
  echo "${version#*:}"
}

# The style packages of `style_packages` that give a Qt 6 style here.
available_styles() {
  local p version
  for p in "${style_packages[@]}"; do
    version=$(candidate "$p")
    [[ -n $version ]] || continue
    [[ $p == kde-style-breeze && ${version%%.*} -lt 6 ]] && continue
    echo "$p"
  done
}

install_missing "${run_packages[@]}"
if [[ $mode == test || $mode == orca ]]; then
  install_missing "${test_packages[@]}"
  # libFuzzer's runtime is packaged apart, per clang version.
  install_missing "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
  # What this Debian offers is known once its package lists are.
  if [[ -z $(candidate xvfb) && $updated -eq 0 ]]; then
    "${sudo[@]}" apt-get update -qq
    updated=1
  fi
  mapfile -t styles < <(available_styles)
  [[ ${#styles[@]} -gt 0 ]] && install_missing "${styles[@]}"
fi
if [[ $mode == package ]]; then
  install_missing "${package_packages[@]}"
fi
if [[ $mode == orca ]]; then
  install_missing "${orca_packages[@]}"
fi
if [[ $mode == bench ]]; then
  install_missing "${bench_packages[@]}"
fi
