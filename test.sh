#!/usr/bin/env bash
# Builds the game and runs every test. ./test.sh --sanitize builds with ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup/deps.sh
orvanti_install_deps
build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    build=build-asan
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTI_SANITIZE=ON)
fi
cmake -S . -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
