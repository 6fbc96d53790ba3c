#!/bin/sh
# Seasons per second of the scripted player on the headless backend.
# Usage: autoplay_bench.sh BUILD_DIR [SEASONS]
set -eu
build=$(cd "$1" && pwd)
seasons=${2:-40}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/bench.script" <<SCRIPT
seed 7
wait-window "Orvanti ～Zemlora～  ゲーム開始"
click-button 101
wait-window 新規シナリオ
click-button 101
wait-window 全国地図
click-province 33
wait-window 大名家の選択
click-button 101
wait-window 確認
click-button 100
wait-window 難易度
click-button 102
advance 20000
autoplay $seasons
SCRIPT
cd "$build/game"
start=$(date +%s.%N)
ORVANTI_DATA_DIR="$dir/data" "$build/orvanti-script" "$dir/bench.script" > "$dir/run.log"
end=$(date +%s.%N)
played=$(grep -c '^state ' "$dir/run.log" || true)
echo "$played seasons in $(echo "$end - $start" | bc) s: $(echo "scale=2; $played / ($end - $start)" | bc) seasons/s"
