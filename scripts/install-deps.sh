#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need.
set -euo pipefail

packages=(
  cmake ninja-build g++ libgtest-dev libbenchmark-dev
  qt6-base-dev libcups2-dev libqt6sql6-sqlite qt6-serialport-dev qt6-svg-dev libxkbcommon-dev libx11-dev
  qt6-translations-l10n fonts-ipafont-gothic fonts-ipafont-mincho libmecab-dev mecab-ipadic-utf8
  sqlite3 libsqlite3-dev poppler-utils socat xvfb xauth
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
