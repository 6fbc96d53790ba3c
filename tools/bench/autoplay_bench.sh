#!/usr/bin/env bash
# CPU milliseconds per season of the scripted player on the headless backend: every season's
# time, read from the scheduler as each season's state line appears, then the median.
# Usage: autoplay_bench.sh BUILD_DIR [SEASONS]
# The game is seeded (ORVANTI_SEED, 7 unless set); BENCH_STATES=FILE keeps the state lines, whose
# record digests tell whether two builds played the same game.
set -euo pipefail
build=$(cd "$1" && pwd)
seasons=${2:-40}
seed=${ORVANTI_SEED:-7}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
. "$(dirname "$0")/../setup/new_game_script.sh"
orvanti_new_game_script "$seed" 1 1 "$seasons" > "$dir/bench.script"
mkfifo "$dir/out"
cd "$build/game"
start=$(date +%s.%N)
ORVANTI_DATA_DIR="$dir/data" stdbuf -oL "$build/orvanti-script" "$dir/bench.script" > "$dir/out" &
pid=$!
last=
: > "$dir/ms.txt"
: > "$dir/states.txt"
while IFS= read -r line; do
    case $line in
        state*)
            read -r ns _ < "/proc/$pid/schedstat" || break
            if [ -n "$last" ]; then echo "$(( (ns - last) / 1000 ))" >> "$dir/ms.txt"; fi
            last=$ns
            echo "$line" >> "$dir/states.txt"
            ;;
    esac
done < "$dir/out"
wait $pid
end=$(date +%s.%N)
played=$(wc -l < "$dir/ms.txt")
median=$(sort -n "$dir/ms.txt" | awk '{v[NR] = $1} END {if (NR) printf "%.1f", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000}')
echo "$played seasons timed; CPU per season: median $median ms; wall $(echo "$end - $start" | bc) s in all"
if [ -n "${BENCH_STATES:-}" ]; then cp "$dir/states.txt" "$BENCH_STATES"; fi
