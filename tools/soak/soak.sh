#!/usr/bin/env bash
# Long runs of the scripted player over many seeds, to find what a short test misses.
# Each run is a new game (scenario and difficulty spread over the seeds) played by `autoplay`
# for SEASONS seasons or to an ending, on the sanitizer build; one line per seed, then a
# summary, and for each failed seed the command that replays it.
#
# Usage: tools/soak/soak.sh [-n RUNS] [-s SEASONS] [-j JOBS] [-f FIRST_SEED] [-b BUILD_DIR]
#                           [-t TIMEOUT_S] [-o OUT_DIR]
#   RUNS 32, SEASONS 400, JOBS 4, FIRST_SEED 1, BUILD_DIR build-asan, TIMEOUT_S 3600.
#   Seed k plays scenario (k mod 4) + 1 at difficulty (k div 4) mod 3, so 12 seeds in a row
#   cover every pair. OUT_DIR (default a new directory under /tmp) keeps each run's script,
#   output, sanitizer log and data directory.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/setup/new_game_script.sh

runs=32 seasons=400 jobs=4 first=1 build=build-asan timeout=3600 out=
while getopts n:s:j:f:b:t:o: opt; do
    case $opt in
        n) runs=$OPTARG ;;
        s) seasons=$OPTARG ;;
        j) jobs=$OPTARG ;;
        f) first=$OPTARG ;;
        b) build=$OPTARG ;;
        t) timeout=$OPTARG ;;
        o) out=$OPTARG ;;
        *) sed -n '2,12p' "$0" >&2; exit 2 ;;
    esac
done

if [ ! -x "$build/orvanti-script" ]; then
    echo "no $build/orvanti-script: build it first, e.g." >&2
    echo "  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTI_SANITIZE=ON" >&2
    echo "  cmake --build build-asan -j6" >&2
    exit 2
fi
build=$(cd "$build" && pwd)
out=${out:-$(mktemp -d /tmp/orvanti-soak.XXXXXX)}
mkdir -p "$out"
out=$(cd "$out" && pwd)

# One run: writes its script and logs under $out/seed-N and prints its line.
run_one() {
    local seed=$1
    local scenario=$((seed % 4 + 1)) difficulty=$((seed / 4 % 3))
    local dir="$out/seed-$seed"
    rm -rf "$dir"
    mkdir -p "$dir"
    orvanti_new_game_script "$seed" "$scenario" "$difficulty" "$seasons" > "$dir/soak.script"
    local replay="cd '$build/game' && ORVANTI_DATA_DIR=\$(mktemp -d) $build/orvanti-script '$dir/soak.script'"
    local start end status=0
    start=$(date +%s)
    (cd "$build/game" &&
        ORVANTI_DATA_DIR="$dir/data" ASAN_OPTIONS="log_path=$dir/asan:${ASAN_OPTIONS:-}" \
            UBSAN_OPTIONS="log_path=$dir/asan:print_stacktrace=1:${UBSAN_OPTIONS:-}" \
            timeout "$timeout" "$build/orvanti-script" "$dir/soak.script" \
            > "$dir/out.txt" 2> "$dir/err.txt") || status=$?
    end=$(date +%s)
    local played ending reports checks verdict
    played=$(grep -c '^state ' "$dir/out.txt" || true)
    ending=$(sed -n 's/^ending //p' "$dir/out.txt" | head -1)
    reports=$(cat "$dir"/asan.* "$dir/err.txt" 2>/dev/null | grep -cE '^(==[0-9]+==ERROR|.*runtime error:)' || true)
    checks=$(grep -c '^box "Data Check"' "$dir/out.txt" || true)
    if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ] || [ "$checks" -ne 0 ] ||
        { [ -z "$ending" ] && [ "$played" -lt "$seasons" ]; }; then
        verdict=FAIL
    else
        verdict=ok
    fi
    [ "$status" -eq 124 ] && verdict="FAIL(timeout)"
    printf 'seed %5d  scenario %d  difficulty %d  seasons %4d  ending %-2s  sanitizer %d  data-check %d  exit %3d  %5ds  %s\n' \
        "$seed" "$scenario" "$difficulty" "$played" "${ending:--}" "$reports" "$checks" \
        "$status" "$((end - start))" "$verdict"
    if [ "$verdict" != ok ]; then
        echo "    replay: $replay"
        echo "    logs:   $dir"
    fi
}
export -f run_one orvanti_new_game_script
export out build seasons timeout

echo "soak: $runs runs from seed $first, $seasons seasons, $jobs jobs, $build; logs in $out"
seq "$first" $((first + runs - 1)) | xargs -P "$jobs" -I{} bash -c 'run_one {}' | tee "$out/summary.txt"

total=$(grep -c '^seed ' "$out/summary.txt" || true)
failed=$(grep -c 'FAIL' "$out/summary.txt" || true)
endings=$(awk '/^seed / && $10 != "-" {n++} END {print n + 0}' "$out/summary.txt")
echo "summary: $total runs, $failed failed, $endings reached an ending; logs in $out"
[ "$failed" -eq 0 ]
