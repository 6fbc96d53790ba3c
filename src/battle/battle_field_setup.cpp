/*
 * Prepares a field battle: cools the two houses' relations, rolls the weather, splits a lone unit
 * and places both armies. Everything works on the shared Battle state; the view shows the results
 * and asks the player for his formation. State changes such as the weather roll happen in
 * unwatched battles too, while messages and pictures are skipped there. Splitting has to come
 * before deployment, so that both parts exist when the side is placed, and the rejoin undoes it
 * afterwards.
 */
#include "battle/battle_field_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "battle/battle_field_ai.h"
#include "battle/battle_field_board.h"
#include "battle/battle_state.h"
#include "battle/battle_view.h"
#include "data/game_records.h"
#include "data/random.h"

// Columns stay within 5 to 7, because LayoutFormationSlots turns column - 5 into a depth of 0 to
// 2.
const uint8_t FormationColumns[kFormationCount][5] = {
    {6, 6, 6, 6, 6}, {5, 6, 7, 6, 5}, {7, 6, 5, 6, 7}, {7, 7, 6, 5, 5}, {5, 5, 6, 7, 7},
};
const char FormationNames[kFormationCount][11] = {
    " 横  陣 ", "鶴翼の陣", "魚鱗の陣", " 右斜陣 ", " 左斜陣 ",
};
const char WeatherNames[7][7] = {"快晴", "曇天", "雨天", "大雨", "朝霧", "濃霧", " 雪 "};

namespace {

// Indexed by weather 0-6; the class in turn indexes kClassTexts, so weathers 2 and 3 share one
// text.
constexpr uint8_t kWeatherClass[7] = {0, 0, 1, 1, 2, 2, 3};
constexpr const char* kClassTexts[4] = {"晴れています", "雨が降っています", "霧が出ています",
                                        "雪が降っています"};
constexpr uint8_t kWinterSnowProvinces[] = {0,  1,  2,  3,  4,  8,  9,  20, 21, 22, 23,
                                            24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 40,
                                            41, 42, 43, 44, 45, 47, 53, 59, 61};
constexpr uint8_t kSpringSnowProvinces[] = {0, 1, 2, 3, 21, 23, 24, 25, 26, 27, 28};
// Upper bounds of the dice (0-99) for the weathers 0-5.
constexpr int kWeatherDice[6] = {50, 80, 85, 90, 95, 100};
// Lanes in the order they receive units: two units take lanes 1 and 3, and the middle lane comes
// third.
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

// Acts only when slot 0 holds the side's single unit and slot 1 is free. Slot 1 gets the half
// rounded down and slot 0 the remainder, so nobody is lost: 101 soldiers become 51 and 50. The
// side's soldier and gun totals therefore stay valid.
void SplitLoneUnit(BattleView* view, int side) {
    BattleSide& s = Battle.sides[side];
    BattleUnit* units = Battle.units[side];
    if (s.unitCount != 1 || units[0].general == -1 || units[1].general != -1) return;
    // The copy keeps the general's number, so he stands in two slots until the rejoin.
    units[1] = units[0];
    units[1].soldiers = int16_t(units[0].soldiers / 2);
    units[1].guns = int16_t(units[0].guns / 2);
    units[0].soldiers = int16_t(units[0].soldiers - units[1].soldiers);
    units[0].guns = int16_t(units[0].guns - units[1].guns);
    units[1].splitOff = 1;
    s.unitCount = 2;
    if (s.house != SysDat.playerHouse || Battle.watchMode == WatchNone) return;
    char text[160];
    std::snprintf(text, sizeof text, "%12sの部隊を分割します", FormatUnitName(side, 0).c_str());
    view->ShowBattleSideMessage(side, text);
}

// Adds what is left of the second part to slot 0. If slot 1 has been emptied meanwhile, the unit
// count is left alone.
void RejoinSplitUnit(int side) {
    BattleUnit* units = Battle.units[side];
    if (!units[1].splitOff || units[1].general == -1) return;
    units[0].soldiers = int16_t(units[0].soldiers + units[1].soldiers);
    units[0].guns = int16_t(units[0].guns + units[1].guns);
    --Battle.sides[side].unitCount;
    units[1] = {};
    units[1].general = -1;
    units[1].position = kNoPosition;
}

// A side that is not the player's chooses its formation even in an unwatched battle. For the
// player, an answer outside 0-4 leaves formation and board unchanged.
void DeploySide(BattleView* view, int side) {
    if (Battle.sides[side].house != SysDat.playerHouse) return ChooseFormation(view, side);
    if (Battle.watchMode == WatchNone) return;
    const int formation = view->ChoosePlayerFormation(side);
    if (formation < 0 || formation >= kFormationCount) return;
    Battle.sides[side].formation = uint8_t(formation);
    view->PlacePlayerArmy(side, formation);
    view->RedrawBattleBoard(true);
}

void SetBoardView(BattleView* view, int boardView) {
    if (Battle.watchMode != WatchNone) view->SetBattleBoardView(boardView);
}

}  // namespace

// Takes one point off per occupied unit slot, with a floor of 1: a relation of 30 with 8 slots
// becomes 22, and one of 8 or less becomes 1. Only side 0's value is read, and the result is
// written in both directions. A side without a house record ends it at once.
void ApplyFieldBattleFeelings() {
    const uint8_t h0 = Battle.sides[0].house, h1 = Battle.sides[1].house;
    if (h0 >= kDaimCount || h1 >= kDaimCount) return;
    const int n = OccupiedSlots();
    uint8_t& toward = Daim[h0].relations[h1];
    toward = n >= toward ? 1 : uint8_t(toward - n);
    Daim[h1].relations[h0] = toward;
}

void ChooseBattleWeather(BattleView* view) {
    const uint16_t province = Battle.province;
    if ((SysDat.season == 3 && Contains(kWinterSnowProvinces, province)) ||
        (SysDat.season == 0 && Contains(kSpringSnowProvinces, province))) {
        Battle.weather = 6;
    } else {
        // A roll of 84 passes the bounds 50 and 80 but not 85, which gives weather 2. The last
        // bound, 100, stops the loop at index 5 at the latest.
        const int r = RandomUpTo(99);
        Battle.weather = 0;
        while (r >= kWeatherDice[Battle.weather]) ++Battle.weather;
    }
    Battle.weatherClass = kWeatherClass[Battle.weather];
    if (Battle.watchMode == WatchNone) return;
    view->LoadWeatherPicture(true, "ﾌｧｲﾙｴﾗｰ(天候1)");
    view->ShowBattleWindow();
    char text[160];
    std::snprintf(text, sizeof text, "天候は、%4sです(%s)", WeatherNames[Battle.weather],
                  kClassTexts[Battle.weatherClass]);
    view->ShowBattleMessage(text);
}

void SplitLoneUnits(BattleView* view) {
    SplitLoneUnit(view, Battle.attackerSide);
    SplitLoneUnit(view, Battle.defenderSide);
}

void RejoinSplitUnits() {
    RejoinSplitUnit(Battle.attackerSide);
    RejoinSplitUnit(Battle.defenderSide);
}

// Each lane owns three consecutive cells. Formation 1 with two units marks cells 4 and 10 as taken
// (lanes 1 and 3, column 6, depth 1) and cells 8, 0 and 12 as empty places.
void LayoutFormationSlots(int formation, int units) {
    std::memset(Battle.formationSlots, 0, sizeof Battle.formationSlots);
    for (int i = 0; i < 5; ++i) {
        const int lane = kFormationFillOrder[i];
        const int depth = FormationColumns[formation][lane] - 5;
        Battle.formationSlots[lane * 3 + depth] = i < units ? 1 : 3;
    }
}

void DeployArmies(BattleView* view) {
    std::memset(Battle.board, kNoUnitCode, sizeof Battle.board);
    std::memset(Battle.prevBoard, kNoUnitCode, sizeof Battle.prevBoard);
    SetBoardView(view, BoardViewDeployment);
    view->ClearBoardUnits();
    // The defender goes first, so the attacker is placed with the defender's deployment already
    // done.
    DeploySide(view, Battle.defenderSide);
    DeploySide(view, Battle.attackerSide);
    SetBoardView(view, BoardViewBattle);
    if (Battle.watchMode == WatchNone) return;
    view->LoadWeatherPicture(false, "ﾌｧｲﾙｴﾗｰ(天候3)");
    view->ShowFieldBattle();
}
