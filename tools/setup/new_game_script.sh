# The runner's script for a new game played by the scripted player:
# orvanti_new_game_script SEED SCENARIO(1-4) DIFFICULTY(0-2) SEASONS
orvanti_new_game_script() {
    cat <<SCRIPT
seed $1
wait-window "Orvanti ～Zemlora～  ゲーム開始"
click-button 101
wait-window 新規シナリオ
click-button $((100 + $2))
wait-window 全国地図
click-province 33
wait-window 大名家の選択
click-button 101
wait-window 確認
click-button 100
wait-window 難易度
click-button $((101 + $3))
advance 20000
autoplay $4
boxes
SCRIPT
}
