#!/usr/bin/env bash
# Installs the Debian packages that magazin needs and that are missing.
#   scripts/deps.sh run    what building and running the program needs
#   scripts/deps.sh test   that, plus what the test suite needs
set -euo pipefail

run_packages=(
  cmake g++ make pkgconf
  qt6-base-dev libgl-dev libjpeg62-turbo-dev
  fonts-liberation2 fonts-dejavu-core
)
test_packages=(
  libgtest-dev libgmock-dev
  xvfb xauth dbus at-spi2-core python3-pyatspi
  desktop-file-utils appstream
)

wanted=("${run_packages[@]}")
if [[ "${1:-run}" == test ]]; then
  wanted+=("${test_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
