#!/usr/bin/env bash
# Installs what building and testing Vornel1 needs (Debian 12 packages), configures and builds.
# Used by run.sh and test.sh; safe to run again: it installs only what is missing.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Qt Charts draws the plots; its CMake files need the OpenGL development files, which Debian's
# package does not pull in by itself. Qt SVG writes plots as SVG pictures. Qt's translation tools
# (lupdate, lrelease) build the English interface and check it is complete.
packages=(cmake ninja-build g++ qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core fonts-dejavu-extra fonts-liberation xvfb xauth librsvg2-bin appstream
          desktop-file-utils qt6-translations-l10n
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default
