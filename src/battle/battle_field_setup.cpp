/*
 * Prepares a field battle on the shared Battle state: weather, relations between the houses,
 * splitting of lone units and deployment. ChooseBattleWeather sets the weather class that
 * LoadWeatherPicture indexes with, so it has to run before DeployArmies shows the field. Weather,
 * relations and unit splits change whether or not the battle is watched, while pictures and
 * messages are left out when watchMode is WatchNone. RejoinSplitUnits undoes SplitLoneUnits and
 * recognises the second part by its splitOff mark.
 */
#include "battle/battle_field_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "battle/battle_field_ai.h"
#include "battle/battle_field_board.h"
#include "battle/battle_popups.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "battle/mc_afp.h"
#include "battle/post_b_palette.h"
#include "battle/sel_zin.h"
#include "data/game_records.h"
#include "data/random.h"
#include "media/zm_bitmap.h"
#include "platform/ui/message_box.h"

// Columns stay within 5 to 7, because LayoutFormationSlots subtracts 5 to get a depth of 0 to 2
// among the three slots of a lane.
const uint8_t FormationColumns[kFormationCount][5] = {
    {6, 6, 6, 6, 6}, {5, 6, 7, 6, 5}, {7, 6, 5, 6, 7}, {7, 7, 6, 5, 5}, {5, 5, 6, 7, 7},
};
const char FormationNames[kFormationCount][11] = {
    " 横  陣 ", "鶴翼の陣", "魚鱗の陣", " 右斜陣 ", " 左斜陣 ",
};
const char WeatherNames[7][7] = {"快晴", "曇天", "雨天", "大雨", "朝霧", "濃霧", " 雪 "};

namespace {

// Indexed by weather 0 to 6; the resulting class 0 to 3 picks the text and the two pictures below.
constexpr uint8_t kWeatherClass[7] = {0, 0, 1, 1, 2, 2, 3};
constexpr const char* kClassTexts[4] = {"晴れています", "雨が降っています", "霧が出ています",
                                        "雪が降っています"};
constexpr const char* kAnnouncementPictures[4] = {".\\GF\\FOpPHBg.BMP", ".\\GF\\FOpPABg.BMP",
                                                  ".\\GF\\FOpPKBg.BMP", ".\\GF\\FOpPYBg.BMP"};
constexpr const char* kBattlePictures[4] = {".\\GF\\FOpHBg.BMP", ".\\GF\\FOpABg.BMP",
                                            ".\\GF\\FOpKBg.BMP", ".\\GF\\FOpYBg.BMP"};
constexpr uint8_t kWinterSnowProvinces[] = {0,  1,  2,  3,  4,  8,  9,  20, 21, 22, 23,
                                            24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 40,
                                            41, 42, 43, 44, 45, 47, 53, 59, 61};
constexpr uint8_t kSpringSnowProvinces[] = {0, 1, 2, 3, 21, 23, 24, 25, 26, 27, 28};
// Upper bounds of the dice (0-99) for the weathers 0-5.
constexpr int kWeatherDice[6] = {50, 80, 85, 90, 95, 100};
// Lanes in the order they receive units, so a short side fills lanes 1, 3 and 2 before lanes 0 and
// 4.
constexpr uint8_t kFormationFillOrder[5] = {1, 3, 2, 0, 4};

template <size_t N>
bool Contains(const uint8_t (&list)[N], uint16_t province) {
    return std::find(std::begin(list), std::end(list), province) != std::end(list);
}

int OccupiedSlots() {
    int n = 0;
    for (const auto& side : Battle.units)
        for (const BattleUnit& u : side)
            if (u.general != -1) ++n;
    return n;
}

void SplitLoneUnit(BattleClient* window, int side) {
    BattleSide& s = Battle.sides[side];
    BattleUnit* units = Battle.units[side];
    // Only a unit in slot 0 with slot 1 free is split, since the copy is written to slot 1.
    if (s.unitCount != 1 || units[0].general == -1 || units[1].general != -1) return;
    units[1] = units[0];
    // The odd man stays with the first part: 101 soldiers become 50 here and 51 in slot 0.
    // Subtracting the second part from the first keeps the total unchanged.
    units[1].soldiers = int16_t(units[0].soldiers / 2);
    units[1].guns = int16_t(units[0].guns / 2);
    units[0].soldiers = int16_t(units[0].soldiers - units[1].soldiers);
    units[0].guns = int16_t(units[0].guns - units[1].guns);
    units[1].splitOff = 1;
    s.unitCount = 2;
    if (s.house != SysDat.playerHouse || Battle.watchMode == WatchNone) return;
    char text[160];
    std::snprintf(text, sizeof text, "%12sの部隊を分割します", FormatUnitName(side, 0).c_str());
    ShowBattleSideMessage(window, side, text);
}

void RejoinSplitUnit(int side) {
    BattleUnit* units = Battle.units[side];
    // A second part that is already gone has general -1 and brings nothing back.
    if (!units[1].splitOff || units[1].general == -1) return;
    units[0].soldiers = int16_t(units[0].soldiers + units[1].soldiers);
    units[0].guns = int16_t(units[0].guns + units[1].guns);
    --Battle.sides[side].unitCount;
    units[1] = {};
    // Zeroing alone would leave general 0, which is a valid index, so the slot is marked empty
    // explicitly.
    units[1].general = -1;
    units[1].position = kNoPosition;
}

void DeploySide(BattleClient* window, int side) {
    if (Battle.sides[side].house != SysDat.playerHouse) return ChooseFormation(window, side);
    if (Battle.watchMode == WatchNone) return;
    SelZin chooser(window, side);
    const int formation = chooser.Execute();
    // A result outside 0 to 4 keeps the formation the side already had and skips the placement.
    if (formation < 0 || formation >= kFormationCount) return;
    Battle.sides[side].formation = uint8_t(formation);
    auto* placement = new PostBPalette(window, side, formation);
    placement->Execute();
    delete placement;
    RedrawBattleBoard(window, true);
}

void SetBoardView(BattleClient* window, int view) {
    if (Battle.watchMode != WatchNone && window->Board()) window->Board()->SetBattleBoardView(view);
}

}  // namespace

void ApplyFieldBattleFeelings() {
    const uint8_t h0 = Battle.sides[0].house, h1 = Battle.sides[1].house;
    if (h0 >= kDaimCount || h1 >= kDaimCount) return;
    const int n = OccupiedSlots();
    uint8_t& toward = Daim[h0].relations[h1];
    // Each occupied slot costs one point and the value stops at 1: 30 with 7 slots gives 23, 5
    // with 7 slots gives 1. A split unit counts as two until it is rejoined.
    toward = n >= toward ? 1 : uint8_t(toward - n);
    // Both directions get the same value, whatever the second house felt before.
    Daim[h1].relations[h0] = toward;
}

void LoadWeatherPicture(BattleClient* window, bool announcement, const char* caption) {
    const int c = Battle.weatherClass;
    if (!window->LoadFieldBackground(announcement ? kAnnouncementPictures[c] : kBattlePictures[c]))
        MessageBox(nullptr, announcement ? "GF\\FOpPXBg.bmp" : "GF\\FOpXBg.bmp", caption, MB_OK);
}

void ChooseBattleWeather(BattleClient* window) {
    const uint16_t province = Battle.province;
    if ((SysDat.season == 3 && Contains(kWinterSnowProvinces, province)) ||
        (SysDat.season == 0 && Contains(kSpringSnowProvinces, province))) {
        // Snow comes only from season and province; the dice cover weathers 0 to 5.
        Battle.weather = 6;
    } else {
        // The first bound above the roll decides: 82 passes 50 and 80, stops at 85 and gives
        // weather 2. The last bound, 100, ends the loop for the highest roll.
        const int r = RandomUpTo(99);
        Battle.weather = 0;
        while (r >= kWeatherDice[Battle.weather]) ++Battle.weather;
    }
    // Set before the early return, so an unwatched battle has its class too.
    Battle.weatherClass = kWeatherClass[Battle.weather];
    if (Battle.watchMode == WatchNone) return;
    LoadWeatherPicture(window, true, "ﾌｧｲﾙｴﾗｰ(天候1)");
    window->GetParent()->Show(SW_SHOW);
    char text[160];
    std::snprintf(text, sizeof text, "天候は、%4sです(%s)", WeatherNames[Battle.weather],
                  kClassTexts[Battle.weatherClass]);
    ShowBattleMessage(window, text);
}

void SplitLoneUnits(BattleClient* window) {
    SplitLoneUnit(window, Battle.attackerSide);
    SplitLoneUnit(window, Battle.defenderSide);
}

void RejoinSplitUnits() {
    RejoinSplitUnit(Battle.attackerSide);
    RejoinSplitUnit(Battle.defenderSide);
}

void LayoutFormationSlots(int formation, int units) {
    std::memset(Battle.formationSlots, 0, sizeof Battle.formationSlots);
    for (int i = 0; i < 5; ++i) {
        const int lane = kFormationFillOrder[i];
        // With formation 1 and three units, lanes 1, 3 and 2 get a 1 in slots 4, 10 and 8, while
        // lanes 0 and 4 get a 3 in slots 0 and 12.
        const int depth = FormationColumns[formation][lane] - 5;
        Battle.formationSlots[lane * 3 + depth] = i < units ? 1 : 3;
    }
}

void DeployArmies(BattleClient* window) {
    // Both boards are emptied before either side deploys, so no unit code from an earlier battle
    // remains on them.
    std::memset(Battle.board, kNoUnitCode, sizeof Battle.board);
    std::memset(Battle.prevBoard, kNoUnitCode, sizeof Battle.prevBoard);
    SetBoardView(window, BoardViewDeployment);
    ClearBoardUnits(window);
    DeploySide(window, Battle.defenderSide);
    DeploySide(window, Battle.attackerSide);
    SetBoardView(window, BoardViewBattle);
    if (Battle.watchMode == WatchNone) return;
    LoadWeatherPicture(window, false, "ﾌｧｲﾙｴﾗｰ(天候3)");
    // The background is absent when its file could not be loaded, hence the check. The bands
    // starting at rows 0 and 370 are copied to the same place in the picture.
    ZmBitMap* picture = window->Picture();
    if (picture && window->FieldBackground()) {
        picture->BlitKeyed(0, 0, *window->FieldBackground(), 0, 0, 634, 68, 0);
        picture->BlitKeyed(0, 370, *window->FieldBackground(), 0, 370, 634, 68, 0);
    }
    UpdateFrontPanels(window);
    window->SetBattleViewMode(ViewFieldWithPanels);
    window->ShowBattleButtonGroup(ButtonsField);
    window->DisableBattleButtons();
    window->Invalidate(false);
}
