/*
 * Holds the command labels in fixed-size cells, one per command number, so moving an entry gives
 * its label to another command.
 */
#include "data/command_labels.h"

// Fills the cells of numbers without a label, keeping later entries in place.
#define NONE "**********"

// Each label and its terminator must fit in kCommandLabelSize bytes.
char CommandLabelTable[kCommandCount][kCommandLabelSize] = {
    " ＬＯＡＤ ", " ＳＡＶＥ ", " 環境設定 ", " ＱＵＩＴ ", " 戦略地図へ ", "フェイズ終了",
    NONE,         NONE,         "大名情報 1", " 国情報  0", "軍団情報 0",   "武将情報 0",
    "兵の募集 1", "鉄砲購入 5", NONE,         NONE,         "軍団編成 1",   "俸禄加増 1",
    "武将追放 1", "武将隠居 1", "兵農分離 5", "郷士制度 2", NONE,           NONE,
    "城の普請 1", "兵糧増加 1", NONE,         NONE,         "治水開墾 2",   "楽市楽座 1",
    "鉱山開発 1", NONE,         "領内移動 1", "援軍要請 1", NONE,           NONE,
    "使者派遣 1", "大名従属 1", "大名臣従 1", "同盟破棄 2", "武将引抜 3",   "隣国工作 2",
    "朝廷使者 1", NONE,         "作戦行動 0", NONE,         NONE,           NONE,
    " 総動員  4", NONE,         NONE,         NONE,         "城の破壊 3",   "兵糧減少 3",
    "敵の混乱 3", NONE,         " 自国領　0", " 同盟国  0", " 従属国  0",   " 鉄砲国  0",
};
