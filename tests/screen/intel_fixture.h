#pragma once

#include <filesystem>
#include <string>

#include "app/widgets/mbutton.h"
#include "data/castle_relations.h"
#include "data/game_records.h"
#include "screen/list_fixture.h"
#include "screen/map_fixture.h"
#include "screen/message_line.h"
#include "screen/sub_cmd_palette.h"
#include "turn/command_control.h"

// The main screen with the game's window pictures and the player's house 1: castles 0-1 in
// province a (0 the player's, 1 house 2's), castle 2 in b (house 3's, allied), castles 3-4 in
// d (the player's with corps 0 of general 10, 4 a vassal's). The intelligence palette is open.
class IntelTest : public MapScreenTest {
  protected:
    static constexpr uint8_t kPlayer = 1;

    void SetUp() override {
        MapScreenTest::SetUp();
        namespace fs = std::filesystem;
        fs::copy(fs::path(ORVANTI_BUILD_DIR) / "game" / "GF", "GF",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Records::ClearRecords();
        Display.CurrentProvince = uint8_t(a);
        Display.HoverProvince = uint8_t(a);
        SysDat.phase = 0;  // no automatic save slot, no phase palette
        SysDat.playerHouse = kPlayer;
        for (KuniData& k : Kuni) k.displayState = 4;
        Records::Province(uint8_t(a), 0, 1);
        Records::Province(uint8_t(b), 2, 2);
        Records::Province(uint8_t(d), 3, 4);
        Records::Castle(0, kPlayer, 5, 5);
        Records::Castle(1, 2, 5, 5);
        Records::Castle(2, 3, 1, 1);
        Records::Castle(3, kPlayer, 8, 2);
        Records::Castle(4, 5, 1, 1);
        Daim[kPlayer].treatyHouses[0] = 3;
        Daim[kPlayer].treatyKinds[0] = 0;
        Daim[kPlayer].treatyHouses[1] = 5;
        Daim[kPlayer].treatyKinds[1] = 1;
        Daim[5].overlord = kPlayer;
        for (uint8_t h : {kPlayer, uint8_t(2), uint8_t(3), uint8_t(5)}) Daim[h].head = 900 + h;
        Records::Corps(0, kPlayer, 3, {10});
        MarkCastleRelations(kPlayer);
        OpenSubCmdPalette();
        Settle();
        MessageBoxLog().clear();
    }

    McSubCmdClient* Intel() const {
        return static_cast<McSubCmdPalette*>(WindowSlots[SlotSubCmd])->Client();
    }
    static TPoint Centre(const TWindow& w) {
        const TRect r = w.GetWindowRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Presses the command's button on the intelligence palette.
    void PressIntel(uint8_t command) {
        Click(Centre(*Intel()->CommandButton(command)));
        Settle();
    }
    // A point of the national map's client on screen, away from every province piece.
    TPoint MapScreenPoint(TPoint picture) {
        return map->ClientToScreen({picture.x - map->scrollX, picture.y - map->scrollY});
    }
    void RightClickMap() {
        const TPoint p = map->ClientToScreen({1, 1});
        Press(p, 1);
        Release(p, 1);
        Settle();
    }
};
