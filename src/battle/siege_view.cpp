/*
 * Draws the siege board and its messages into the battle window. Pictures and colour bands go
 * straight into the window's picture, while the status, money and message areas are only
 * invalidated for a later repaint. Nearly everything here does nothing without a window or while
 * SiegeShown is false, so the siege can run the same way unseen.
 */
#include "battle/siege_view.h"

#include <cstdio>
#include <memory>

#include "battle/battle_popups.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "battle/siege_layout.h"
#include "data/game_records.h"
#include "media/load_picture.h"
#include "media/zm_bitmap.h"
#include "platform/ui/message_box.h"

namespace {

constexpr int kBandHeight = 18;
const TRect kCastleStatusBox{9, 102, 267, 140};
const TRect kMoneyBox{9, 146, 267, 179};
const TRect kCostStrip{374, 250, 635, 265};
const TRect kMessagePanel{13, 184, 621, 211};

void Invalidate(BattleClient* window, const TRect& r) {
    if (SiegeShown() && window) window->InvalidateRect(r, false);
}

// Copies an 8-bit picture unkeyed into the battle picture; a missing one shows its box.
void CopyPicture(BattleClient* window, const std::string& path, const std::string& boxText, int x,
                 int y) {
    ZmBitMap* picture = window->Picture();
    const auto source = LoadPictureOrSay(path, {.text = boxText,
                                                .caption = "ﾌｧｲﾙｴﾗｰ",
                                                .type = MB_OK | MB_ICONINFORMATION,
                                                .owner = window});
    // Without a loaded source or a battle picture nothing is copied, and the rest of the board is
    // still drawn.
    if (source && picture) picture->Blit(x, y, *source, 0, 0, 0, 0);
}

}  // namespace

bool SiegeShown() {
    return Battle.watchMode != WatchNone;
}

void DrawSiegeBoard(BattleClient* window) {
    if (!SiegeShown() || !window) return;
    // The background goes first because the castle picture and the bands are drawn over it; the
    // parent window is shown last, once the board is complete.
    CopyPicture(window, ".\\GF\\COpBg.bmp", "GF\\COpBg.bmp", 0, 0);
    DrawSiegeCastlePicture(window);
    PaintAllCorpsBoxBands(window);
    ClearBattleMessages(window);
    window->Invalidate(false);
    window->GetParent()->Show(SW_SHOW);
}

void DrawSiegeCastlePicture(BattleClient* window) {
    if (!SiegeShown() || !window) return;
    InvalidateCastleStatusBox(window);
    BattleMessageSide = 1;
    char name[32];
    std::snprintf(name, sizeof name, "GF\\SIROPIC%d.BMP", Siro[Battle.castle].picture);
    CopyPicture(window, std::string(".\\") + name, name, 8, 3);
}

void InvalidateCastleStatusBox(BattleClient* window) {
    Invalidate(window, kCastleStatusBox);
}

void InvalidateSiegeMoneyBoxes(BattleClient* window) {
    Invalidate(window, kMoneyBox);
    Invalidate(window, kCostStrip);
}

void PaintCorpsBoxBand(BattleClient* window, int x, int y, int side) {
    if (!SiegeShown() || !window) return;
    // The whole box is invalidated although only its top 18 rows are filled, so its contents
    // repaint with the band. For the box at (10, 217) the fill runs from there to (365, 234).
    window->InvalidateRect({x, y, x + kCorpsBoxWidth, y + kCorpsBoxHeight}, false);
    if (ZmBitMap* picture = window->Picture())
        picture->FillBaseColorRect(x, y, x + kCorpsBoxWidth - 1, y + kBandHeight - 1,
                                   side == 1 ? 2 : 1);
}

void PaintAllCorpsBoxBands(BattleClient* window) {
    for (int side : {int(Battle.defenderSide), int(Battle.attackerSide)})
        for (int k = 0; k < 3; ++k)
            PaintCorpsBoxBand(window, CorpsBoxX(side), CorpsBoxY(side, k), side);
}

void ClearBattleMessages(BattleClient* window) {
    if (!SiegeShown() || !window) return;
    window->SetBattleMessageLine(0, "");
    window->SetBattleMessageLine(1, "");
    Invalidate(window, kMessagePanel);
}

void SetSiegeLines(BattleClient* window, const std::string& line0, const std::string& line1) {
    if (!SiegeShown() || !window) return;
    // Clearing also invalidates the message panel, so the new lines need no invalidation of their
    // own.
    ClearBattleMessages(window);
    window->SetBattleMessageLine(0, line0);
    window->SetBattleMessageLine(1, line1);
}

void TellSiege(BattleClient* window, const std::string& line0, const std::string& line1) {
    SetSiegeLines(window, line0, line1);
    // The pause is requested even when SetSiegeLines returned early.
    ShowBattlePause(window);
}
