#!/usr/bin/env bash
# Builds the game (first run installs what is missing) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup/deps.sh
orvanti_install_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
cd build/game
exec ../orvanti "$@"
