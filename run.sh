#!/usr/bin/env bash
# Installs what is needed, builds, prepares the program folder and starts zolvaro.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

home="${ZOLVARO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/zolvaro}"
mkdir -p "$home"
# Shipped files and the empty clinic database; what is there already stays.
cp -rn build/dist/. "$home/"

export ZOLVARO_HOME="$home"
exec build/zolvaro
