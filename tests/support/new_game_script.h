#pragma once

#include <string>

// Script text for the game's runner: scripts are UTF-8, whatever the game's own texts are.
inline std::string ScriptText(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// A script's start of a new game of the first scenario with `seed`, up to the first season's
// play.
inline std::string NewGameScript(int seed) {
    return "seed " + std::to_string(seed) + "\n" +
           ScriptText(
               u8"wait-window \"Orvanti ～Zemlora～  ゲーム開始\"\n"
               u8"click-button 101\n"
               u8"wait-window 新規シナリオ\n"
               u8"click-button 101\n"
               u8"wait-window 全国地図\n"
               u8"click-province 33\n"
               u8"wait-window 大名家の選択\n"
               u8"click-button 101\n"
               u8"wait-window 確認\n"
               u8"click-button 100\n"
               u8"wait-window 難易度\n"
               u8"click-button 102\n"
               u8"advance 20000\n");
}
