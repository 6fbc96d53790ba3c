/*
 * Runs the player's commands that send a corps to another house, all through one sequence. Begin
 * installs a command's functions in CommandListTable and opens the corps list; an accepted pick
 * marks a row, and the follow function opens the house list for that corps. The Execute function
 * then gathers both choices into a Mission, asks the player, takes the payment and applies the
 * outcome. Payment comes before the outcome, so an envoy who fails costs as much as one who
 * succeeds.
 */
#include "rules/diplomacy_commands.h"

#include <string>

#include "data/command_numbers.h"
#include "data/game_records.h"
#include "data/random.h"
#include "rules/command_list_functions.h"
#include "rules/command_list_marks.h"
#include "rules/game_view.h"
#include "rules/house_corps.h"
#include "rules/house_cost_tables.h"
#include "rules/house_relations.h"
#include "rules/mission_rules.h"
#include "rules/player_command_effects.h"
#include "rules/player_diplomacy.h"
#include "rules/political_step_messages.h"
#include "rules/season_announcement.h"

namespace {

constexpr int kPause = 20;

uint8_t Player() {
    return SysDat.playerHouse;
}

// One row describes a command up to the house pick. The cp value feeds the cost fields set by
// Begin, while the Execute functions pass their own CP number to PayForMission, so a change of
// price has to be made in both places.
struct HouseCommand {
    int number;
    const char* title;
    const char* housePrompt;
    int16_t cp;
    CommandListFunctions functions;
};

const char kEnvoyPrompt[] = "どの大名家に使者を送りますか";

const HouseCommand kHouseCommands[] = {
    {CommandReinforcementRequest,
     "［政略：援軍要請］",
     kEnvoyPrompt,
     1,
     {.pick = PickReinforcementRequestCorps,
      .unpick = UnpickReinforcementRequestCorps,
      .follow = OpenReinforcementRequestHouseList,
      .houseAction = ExecuteReinforcementRequest}},
    {CommandEnvoy,
     "［政略：使者派遣］",
     kEnvoyPrompt,
     1,
     {.pick = PickEnvoyCorps,
      .unpick = UnpickEnvoyCorps,
      .follow = OpenEnvoyHouseList,
      .houseAction = ExecuteEnvoy}},
    {CommandSubordination,
     "［政略：大名従属］",
     kEnvoyPrompt,
     1,
     {.pick = PickSubordinationCorps,
      .unpick = UnpickSubordinationCorps,
      .follow = OpenSubordinationHouseList,
      .houseAction = ExecuteSubordination}},
    {CommandVassalage,
     "［政略：大名臣従］",
     kEnvoyPrompt,
     1,
     {.pick = PickVassalageCorps,
      .unpick = UnpickVassalageCorps,
      .follow = OpenVassalageHouseList,
      .houseAction = ExecuteVassalage}},
    {CommandAllianceBreak,
     "［政略：同盟破棄］",
     "どの大名家との同盟を破棄しますか",
     2,
     {.pick = PickAllianceBreakCorps,
      .unpick = UnpickAllianceBreakCorps,
      .follow = OpenAllianceBreakHouseList,
      .houseAction = ExecuteAllianceBreak}},
};

// An unlisted number falls back to the first row, the reinforcement request, so the reference
// returned is valid for whatever number comes in.
const HouseCommand& CommandOf(int number) {
    for (const HouseCommand& c : kHouseCommands)
        if (c.number == number) return c;
    return kHouseCommands[0];
}

void Begin(int number) {
    const HouseCommand& c = CommandOf(number);
    CommandListTable[number] = c.functions;
    Game.commandNumber = uint8_t(number);
    SetCommandTitle(c.title);
    Game.cmdCost = Game.cmdCostStep = c.cp;
    // The gold tally stays at zero here because the Execute functions work out the gold
    // themselves, in most commands partly from the level of a house not yet picked.
    Game.cmdTally = Game.cmdTallyStep = 0;
    Display.ListAltColumns = 0;
    View().RefreshPalettes();
    View().OpenCommandList();
    View().ShowMessage("どの軍団を使者にしますか");
}

void OpenHouseList(int number) {
    const HouseCommand& c = CommandOf(number);
    View().OpenHouseList(c.number, MarkedListCorps(), c.housePrompt);
}

// The house picked in the open house list and the envoy it was picked for.
struct Mission {
    // Both defaults mean nothing was picked, and PickedMission relies on them: a house left at
    // kNoHouse has to fail its range check.
    uint8_t house = kNoHouse;
    uint16_t envoy = kNoCorps;
    std::string name;
};

bool PickedMission(Mission& m) {
    m.envoy = View().HouseListActingCorps();
    if (m.envoy == kNoCorps) return false;
    // In the house list the row index is the house number. The loop runs to the end, so if rows 3
    // and 7 were both marked, house 7 would be taken.
    for (int h = 0; h < kDaimCount; ++h)
        if (IsListEntryMarked(h)) m.house = uint8_t(h);
    if (m.house >= kDaimCount || m.envoy >= kGunCount) return false;
    m.name = HouseNameText(m.house);
    return true;
}

// The house's provinces are lit while the player is asked; 0 when accepted.
int AskAbout(const Mission& m, const std::string& text) {
    View().ColourProvincesByMode(m.house, 1);
    const int declined = View().ConfirmDeclined(text);
    // A refusal takes the mark off again, so that the next pick does not find this house still
    // marked.
    if (declined) UnmarkListEntry(m.house);
    return declined;
}

void EndMission() {
    View().ColourProvincesByMode(Player(), 0);
    HighlightProvince(Display.CurrentProvince, ProvinceHeld);
    View().RefreshPalettes();
}

// Paid when the player agrees to send the envoy.
void PayForMission(const Mission& m, uint32_t gold, int cp) {
    // The flag goes on the house visited, not on the player's, and is set whatever the mission
    // later brings.
    Daim[m.house].diplomacyDone = 1;
    PayPlayerCommand(cp, int(gold));
}

// The house list goes back to where the player last put it, the command list is redrawn.
void ReturnToLists() {
    View().ReturnHouseList();
    View().OpenCommandList();
}

void Say(const std::string& text) {
    View().ShowMessage(text);
    View().ShowPause(kPause);
}

// Looks up a house's share of a price by its level. Most missions add the shares of both houses:
// 120 for the player and 80 for the partner would make 200.
int LevelCost(const HouseCostTable& table, uint8_t house) {
    return CostForLevel(table, Daim[house].level);
}

// What an envoy of 使者派遣, 大名従属 and 大名臣従 brings home.
void EnvoyComesBack(uint16_t envoy) {
    GrowCorpsAbilities(envoy, MissionPolitics, 75);
    LowerLoyaltyAfterMission(envoy, MissionLoyalty);
    const uint16_t head = Daim[Player()].head;
    // The draw stands first in the condition, so a random number is used up even when the house
    // has no valid head or his politics has already reached 200, the limit for this gain.
    if (RandomUpTo(99) < 25 && head < kBusyoCount && Busyo[head].politics < 200)
        ++Busyo[head].politics;
    Gun[envoy].flags |= kCorpsActed;
}

void RaisePrestigeBelow(int draw, int limit) {
    DaimData& d = Daim[Player()];
    // The higher the prestige, the fewer draws raise it. With limit 15 and prestige 10, draws 0 to
    // 4 add a point and 5 does not; from prestige 15 on, no draw from 0 upwards can.
    if (draw + d.prestige < limit) ++d.prestige;
}

// The alliance the house may ask for after the envoy; every case ends with a pause.
void OfferAlliance(const Mission& m, uint32_t fee) {
    if (!HouseOffersAlliance(m.house)) return;
    const uint8_t player = Player();
    if (View().ConfirmDeclined(FormatText(
            "%8s家が、不戦同盟を求めてきました\n不戦同盟を結びますか？", m.name.c_str())) != 0) {
        // Turning the offer down costs at least 5 points of relation, which eats into what the
        // envoy has just gained.
        LowerRelation(player, m.house, RandomUpTo(10) + 5);
        View().ShowMessage(FormatText("%8s家との関係が、悪化しました", m.name.c_str()));
    } else {
        // The treaty is concluded before the fee is looked at. A player who cannot pay keeps the
        // alliance but loses at least 15 points of relation instead.
        ConcludeAlliance(m.house);
        Say(FormatText("当家は、%8s家と不戦同盟を結びました", m.name.c_str()));
        // The fee equals the price of the envoy and comes on top of it. With 500 gold and a price
        // of 300, the mission leaves 200, which no longer covers the fee of 300.
        if (Daim[player].gold < fee) {
            Say("同盟締結費用が払えませんでした");
            LowerRelation(player, m.house, RandomUpTo(15) + 15);
        } else {
            PayPlayerCommand(0, int(fee));
            View().RefreshPalettes();
            Say(FormatText("同盟締結費用、%4dを払いました", int(fee)));
        }
    }
    View().ShowPause(kPause);
}

}  // namespace

// An id outside the corps range is refused silently, while an acted corps or one led by the
// house's head gets a message. Nothing is marked until all checks have passed, so a refused row
// leaves the list as it was.
int PickEnvoyCorpsRow(int index) {
    const int corps = ListEntryId(index);
    if (corps < 0 || corps >= kGunCount) return 1;
    if (Gun[corps].flags & kCorpsActed) {
        View().ShowErrorMessage("行動済みです");
        return 1;
    }
    if (Gun[corps].members[0] == Daim[Player()].head) {
        View().ShowErrorMessage("当主のいる軍団です");
        return 1;
    }
    MarkListEntry(index);
    return 0;
}

uint16_t MarkedListCorps() {
    const int corps = ListEntryId(FirstMarkedListEntry());
    // Any id outside the corps range becomes kNoCorps, so callers need a single comparison before
    // they index Gun.
    return corps >= 0 && corps < kGunCount ? uint16_t(corps) : kNoCorps;
}

void BeginReinforcementRequest() {
    Begin(CommandReinforcementRequest);
}
void BeginEnvoy() {
    Begin(CommandEnvoy);
}
void BeginSubordination() {
    Begin(CommandSubordination);
}
void BeginVassalage() {
    Begin(CommandVassalage);
}
void BeginAllianceBreak() {
    Begin(CommandAllianceBreak);
}

int PickReinforcementRequestCorps(int index) {
    return PickEnvoyCorpsRow(index);
}
int PickEnvoyCorps(int index) {
    return PickEnvoyCorpsRow(index);
}
int PickSubordinationCorps(int index) {
    return PickEnvoyCorpsRow(index);
}
int PickVassalageCorps(int index) {
    return PickEnvoyCorpsRow(index);
}
int PickAllianceBreakCorps(int index) {
    return PickEnvoyCorpsRow(index);
}
// As with the picks, 1 means refused: a corps once accepted as envoy is not released through the
// unpick function. The same holds for the four functions that follow.
int UnpickReinforcementRequestCorps(int) {
    return 1;
}
int UnpickEnvoyCorps(int) {
    return 1;
}
int UnpickSubordinationCorps(int) {
    return 1;
}
int UnpickVassalageCorps(int) {
    return 1;
}
int UnpickAllianceBreakCorps(int) {
    return 1;
}

void OpenReinforcementRequestHouseList() {
    OpenHouseList(CommandReinforcementRequest);
}
void OpenEnvoyHouseList() {
    OpenHouseList(CommandEnvoy);
}
void OpenSubordinationHouseList() {
    OpenHouseList(CommandSubordination);
}
void OpenVassalageHouseList() {
    OpenHouseList(CommandVassalage);
}
void OpenAllianceBreakHouseList() {
    OpenHouseList(CommandAllianceBreak);
}

int ExecuteReinforcementRequest() {
    Mission m;
    if (!PickedMission(m)) return 1;
    if (AskAbout(m, FormatText("%8s家に使者を送ります", m.name.c_str()))) {
        EndMission();
        return 1;
    }
    PayForMission(m, 0, 1);
    // The callback receives the corps that was lent, or kNoCorps when the house declined, and
    // shows the answer before the lists are redrawn below.
    LendReinforcementToPlayer(m.house, [&](uint16_t corps) {
        if (corps == kNoCorps)
            View().ShowMessage(FormatText("%8s家は、援軍要請を断わりました", m.name.c_str()));
        else
            View().ShowMessage(FormatText("%8s家は、%14s軍団を援軍として送りました", m.name.c_str(),
                                          BusyoNameText(Gun[corps].members[0]).c_str()));
    });
    ReturnToLists();
    View().ShowPause(kPause);
    // Asking strains the relation by at least 5 points, whether or not help was sent.
    // EnvoyComesBack is not used here, so this envoy gains no ability and the acted flag is set
    // directly.
    LowerRelation(Player(), m.house, RandomUpTo(5) + 5);
    Gun[m.envoy].flags |= kCorpsActed;
    EndMission();
    return 0;
}

int ExecuteEnvoy() {
    Mission m;
    if (!PickedMission(m)) return 1;
    const uint32_t cost = LevelCost(EnvoyCostTable, Player()) + LevelCost(EnvoyCostTable, m.house);
    if (AskAbout(m, FormatText("%8s家に使者を送ります(費用%4d)", m.name.c_str(), int(cost)))) {
        EndMission();
        return 1;
    }
    PayForMission(m, cost, 1);
    // The relation improves before OfferAlliance runs, so HouseOffersAlliance judges the house
    // after the visit, not before it.
    ImproveRelationByEnvoy(Player(), m.house, m.envoy);
    View().ShowMessage(FormatText("%8s家との関係が、改善されました", m.name.c_str()));
    OfferAlliance(m, cost);
    EnvoyComesBack(m.envoy);
    // These are the two halves of ReturnToLists, written out because the envoy's result has to be
    // shown between them.
    View().ReturnHouseList();
    View().ShowEnvoyResult();
    View().OpenCommandList();
    EndMission();
    return 0;
}

int ExecuteSubordination() {
    Mission m;
    if (!PickedMission(m)) return 1;
    const uint32_t cost =
        LevelCost(SubordinationCostTable, Player()) + LevelCost(SubordinationCostTable, m.house);
    if (AskAbout(m, FormatText("%8s家に使者を送ります(費用%4d)", m.name.c_str(), int(cost)))) {
        EndMission();
        return 1;
    }
    PayForMission(m, cost, 1);
    ReturnToLists();
    if (SubordinationSucceeds(m.house, m.envoy)) {
        Say(FormatText("%8s家は、当家に従属しました", m.name.c_str()));
        MakeSubordinate(Player(), m.house);
    } else {
        Say(FormatText("%8s家は、従属しませんでした", m.name.c_str()));
    }
    // The demand itself gives offence: the relation falls by at least 10 points even when the
    // house submits, and the chance of prestige is likewise taken on both outcomes.
    LowerRelation(Player(), m.house, RandomUpTo(10) + 10);
    RaisePrestigeBelow(RandomUpTo(9), 15);
    EnvoyComesBack(m.envoy);
    EndMission();
    return 0;
}

int ExecuteVassalage() {
    Mission m;
    if (!PickedMission(m)) return 1;
    const uint32_t cost =
        LevelCost(VassalageCostTable, Player()) + LevelCost(VassalageCostTable, m.house);
    if (AskAbout(m, FormatText("%8s家に使者を送ります(費用%4d)", m.name.c_str(), int(cost)))) {
        EndMission();
        return 1;
    }
    PayForMission(m, cost, 1);
    ReturnToLists();
    if (VassalageSucceeds(m.house, m.envoy)) {
        Say(FormatText("%8s家は、臣従しました", m.name.c_str()));
        MergeVassalHouse(Player(), m.house);
        // Unlike subordination, success and failure part ways here. A merged house brings the
        // wider loss of relations and the chance of prestige, with 19 as limit; a refusal lowers
        // the relation with that one house by at least 15.
        LowerRelationsAfterVassalage(m.house);
        RaisePrestigeBelow(RandomUpTo(14), 19);
    } else {
        Say(FormatText("%8s家は、臣従しませんでした", m.name.c_str()));
        LowerRelation(Player(), m.house, RandomUpTo(15) + 15);
    }
    EnvoyComesBack(m.envoy);
    EndMission();
    return 0;
}

int ExecuteAllianceBreak() {
    Mission m;
    if (!PickedMission(m)) return 1;
    // The price depends on the player's level alone, so it is the same whichever partner is
    // dropped.
    const uint32_t cost = LevelCost(AllianceBreakCostTable, Player());
    if (AskAbout(m, FormatText("%8s家との同盟を破棄します(費用%4d)", m.name.c_str(), int(cost)))) {
        EndMission();
        return 1;
    }
    PayForMission(m, cost, 2);
    // The envoy goes along into BreakTreatyWith, and EnvoyComesBack is not called for this
    // command.
    BreakTreatyWith(m.house, m.envoy);
    ReturnToLists();
    EndMission();
    return 0;
}
