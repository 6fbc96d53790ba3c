#!/bin/sh
# Plays a script on the headless backend and in the real window (SDL's dummy driver); every
# shot the window took must be the headless screenshot of the same moment.
# Usage: same_frame.sh RUNNER SCRIPT OUT_DIR   (in the game directory)
set -eu
runner=$1 script=$2 out=$3
rm -rf "$out"
ORVANTI_BACKEND=headless ORVANTI_DATA_DIR="$out/headless" ORVANTI_SHOT_DIR="$out/headless" \
    "$runner" "$script"
ORVANTI_BACKEND=sdl SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    ORVANTI_DATA_DIR="$out/window" ORVANTI_SHOT_DIR="$out/window" "$runner" "$script"
shots=0
for shot in "$out"/headless/*.png; do
    cmp "$shot" "$out/window/$(basename "$shot")"
    shots=$((shots + 1))
done
[ "$shots" -gt 0 ]
