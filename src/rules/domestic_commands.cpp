/*
 * Runs the player's three land orders from one corps list. A Begin function installs its pick,
 * unpick and action callbacks, clears the gold and CP counters and opens the list; a pick then
 * marks a row and adds its cost. The Execute function hands RunMarkedCorps a question and a piece
 * of work, and that work pays from the counters first, changes the province or castle, shows the
 * new value and ends with the corps's own growth and loyalty loss. Game.cmdTally carries gold and
 * Game.cmdCost carries CP between these stages.
 */
#include "rules/domestic_commands.h"

#include <algorithm>
#include <cstring>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/random.h"
#include "rules/command_list_functions.h"
#include "rules/command_list_marks.h"
#include "rules/domestic_rules.h"
#include "rules/event_news.h"
#include "rules/game_view.h"
#include "rules/house_corps.h"
#include "rules/mission_rules.h"
#include "rules/player_command_effects.h"
#include "rules/political_step_messages.h"
#include "rules/season_announcement.h"

namespace {

// Row types read through ListEntryType by the free market pick; a row of neither type can be
// marked.
constexpr uint8_t kRowDone = 1;
constexpr uint8_t kRowTownFull = 2;

// The corps of a pick, or kNoCorps when the entry holds none.
uint16_t PickedCorps(int index) {
    // The range is tested on the int before narrowing, so an id of -1 gives kNoCorps instead of
    // wrapping to a large corps number.
    const int id = ListEntryId(index);
    return id >= 0 && id < kGunCount ? uint16_t(id) : kNoCorps;
}

// Indexes Gun unchecked, so callers must rule out kNoCorps first.
bool Acted(uint16_t corps) {
    return Gun[corps].flags & kCorpsActed;
}

// Marks the row and adds its cost to the counters.
int MarkCorpsRow(int index, int gold, int cp) {
    // The counters are added to, not set, so they hold the sum of the rows marked since the list
    // opened; the redraw comes last to show both the mark and the new sums.
    MarkListEntry(index);
    Game.cmdTally = int16_t(Game.cmdTally + gold);
    Game.cmdCost = int16_t(Game.cmdCost + cp);
    RedrawCorpsList();
    return 0;
}

// A fresh corps of the list marked at the command's step costs; the acted one refused.
int PickFreshCorps(int index) {
    const uint16_t corps = PickedCorps(index);
    if (corps == kNoCorps) return 1;
    if (Acted(corps)) {
        View().ShowErrorMessage("行動済みです");
        return 1;
    }
    // StartCorpsCommand set these steps: 50 gold and 2 CP for flood control, 20 gold and 1 CP for
    // mines.
    return MarkCorpsRow(index, Game.cmdTallyStep, Game.cmdCostStep);
}

// The corps has acted and paid; CP and gold come off the player's house.
void CarryOut(uint16_t corps) {
    Gun[corps].flags |= kCorpsActed;
    // CP is the first argument and gold the second, the reverse of the order in MarkCorpsRow.
    PayPlayerCommand(Game.cmdCost, Game.cmdTally);
}

// The pause holds the message before the caller goes on to sentiment, abilities and loyalty.
void ShowOutcome(const std::string& text) {
    View().ShowMessage(text);
    RedrawCorpsList();
    View().ShowPause(20);
}

// `percent` scales only the growth: 50 for flood control and markets, 100 for mines. The loyalty
// loss takes no percentage.
void EndMission(uint16_t corps, int percent) {
    GrowCorpsAbilities(corps, MissionPolitics, percent);
    LowerLoyaltyAfterMission(corps, MissionLoyalty);
}

// Title, counters and list of a corps command; the prompt follows the list.
void StartCorpsCommand(uint8_t command, const char* title, int tallyStep, int costStep,
                       bool holdMap, const CommandListFunctions& functions) {
    // Callbacks, number, title and costs are all in place before the list opens. Zeroing the
    // counters matters because CarryOut charges whatever they hold, which would otherwise include
    // an earlier command's sum.
    CommandListTable[command] = functions;
    Game.commandNumber = command;
    SetCommandTitle(title);
    Game.cmdTallyStep = int16_t(tallyStep);
    Game.cmdCostStep = int16_t(costStep);
    Game.cmdTally = Game.cmdCost = 0;
    Display.ListAltColumns = 0;
    // The hold is set before the palettes are refreshed; without holdMap it keeps its present
    // value.
    if (holdMap) {
        Display.MapRecolourHold = 2;
        View().RefreshPalettes();
    }
    View().OpenCommandList();
    View().ShowMessage("どの軍団に実行させますか");
}

std::string AskCorps(uint16_t corps) {
    return FormatText("%12s軍団に、実行させます", CommanderText(corps).c_str());
}

}  // namespace

void BeginFloodControl() {
    StartCorpsCommand(28, "［政略：治水開墾］", 50, 2, true,
                      {.pick = PickFloodControlCorps,
                       .unpick = UnpickFloodControlCorps,
                       .action = ExecuteFloodControl});
}

int PickFloodControlCorps(int index) {
    return PickFreshCorps(index);
}

// Refuses with 1 and leaves the mark and the counters as they are.
int UnpickFloodControlCorps(int) {
    return 1;
}

int ExecuteFloodControl() {
    return RunMarkedCorps(AskCorps, [](uint16_t corps) {
        CarryOut(corps);
        const uint8_t province = Display.CurrentProvince;
        if (province >= kKuniCount) return;
        KuniData& kuni = Kuni[province];
        kuni.floodWorkDone = 1;
        // The gain is kept because the sentiment rise after the message is worked out from it.
        const int gain = RaiseKokudakaByFloodControl(corps, province);
        // Kokudaka counts thousands of koku, so 123 is shown as 12万3千石.
        const int kokudaka = kuni.kokudaka;
        ShowOutcome(FormatText("%6s国の石高は、%2d万%1d千石になりました",
                               ProvinceText(province).c_str(), kokudaka / 10, kokudaka % 10));
        RaiseSentimentAfterFloodControl(province, gain);
        EndMission(corps, 50);
    });
}

void BeginFreeMarket() {
    // The gold step is 0 because the price depends on the castle and the corps; the pick computes
    // it for each row.
    StartCorpsCommand(29, "［政略：楽市楽座］", 0, 1, true,
                      {.pick = PickFreeMarketCorps,
                       .unpick = UnpickFreeMarketCorps,
                       .action = ExecuteFreeMarket});
}

// Tests run from the corps to its castle, then the purse, then the row type, and the first failure
// decides the message. Nothing is marked or added until all have passed.
int PickFreeMarketCorps(int index) {
    const uint16_t corps = PickedCorps(index);
    if (corps == kNoCorps) return 1;
    const uint16_t castle = Gun[corps].castle;
    if (Acted(corps)) {
        View().ShowErrorMessage("行動済みです");
        return 1;
    }
    if (castle >= kSiroCount) return 1;
    const int cost = MarketReformCost(corps, castle);
    // The purse must cover the rows already marked as well as this one: with 30 in the tally, a
    // cost of 13 and 40 gold, 43 exceeds 40 and the pick is refused. The max with 0 keeps a
    // negative sum from becoming a huge unsigned number.
    if (uint32_t(Daim[SysDat.playerHouse].gold) < uint32_t(std::max(0, Game.cmdTally + cost))) {
        View().ShowErrorMessage("残金が、足りません");
        return 1;
    }
    const SiroData& s = Siro[castle];
    const std::string name = CastleText(castle);
    switch (ListEntryType(index)) {
        case kRowDone:
            View().ShowErrorMessage(FormatText("%s城の楽市楽座は、実行済みです", name.c_str()));
            return 1;
        case kRowTownFull:
            // A maximum of 0 is tested first, since such a castle would also pass the second test
            // and be reported as full. A row matching neither is refused without a message.
            if (s.townMax == 0)
                View().ShowErrorMessage(FormatText("%s城には、城下町がありません", name.c_str()));
            else if (s.town >= s.townMax)
                View().ShowErrorMessage(FormatText("%s城の町規模は、すでに最大です", name.c_str()));
            return 1;
        default:
            return MarkCorpsRow(index, cost, 1);
    }
}

int UnpickFreeMarketCorps(int) {
    return 1;
}

int ExecuteFreeMarket() {
    return RunMarkedCorps(
        [](uint16_t corps) {
            // The castle is checked before its name is fetched; a corps outside the castle range
            // gets a question with a blank name.
            const uint16_t castle = Gun[corps].castle;
            const std::string name = castle < kSiroCount ? CastleText(castle) : std::string();
            return FormatText("%12s軍団に%6s城で、\n実行させます", CommanderText(corps).c_str(),
                              name.c_str());
        },
        [](uint16_t corps) {
            const uint16_t castle = Gun[corps].castle;
            CarryOut(corps);
            if (castle >= kSiroCount) return;
            Siro[castle].actionCount = 1;
            RaiseTownByMarketReform(corps, castle);
            ShowOutcome(FormatText("%6s城の町規模は、%3dになりました", CastleText(castle).c_str(),
                                   Siro[castle].town));
            RaiseSentimentAfterMarketReform(castle);
            EndMission(corps, 50);
        });
}

void BeginMineDevelopment() {
    StartCorpsCommand(30, "［政略：鉱山開発］", 20, 1, false,
                      {.pick = PickMineDevelopmentCorps,
                       .unpick = UnpickMineDevelopmentCorps,
                       .action = ExecuteMineDevelopment});
}

int PickMineDevelopmentCorps(int index) {
    return PickFreshCorps(index);
}

int UnpickMineDevelopmentCorps(int) {
    return 1;
}

// Follows the flood control order, but the mine arithmetic is done here and sentiment is left
// alone.
int ExecuteMineDevelopment() {
    return RunMarkedCorps(AskCorps, [](uint16_t corps) {
        CarryOut(corps);
        const uint8_t province = Display.CurrentProvince;
        if (province >= kKuniCount) return;
        KuniData& kuni = Kuni[province];
        kuni.mineWorkDone = 1;
        const int mine = kuni.mine, mineMax = kuni.mineMax;
        // A mine at (or above) its maximum has no room; a maximum of 0 is never divided by.
        const int room = mine >= mineMax       ? 0
                         : mine <= mineMax / 2 ? 50
                                               : (mineMax - mine) * 100 / mineMax;
        // With a mine of 30 out of 100, room is 50; politics 10 and a draw of 10 give 50 * 10 * 20
        // / 1000 = 10, so 40. At 80 out of 100 room is 20 and the same draw gives 4. The floor of
        // 1 makes even weak work count.
        const int gain = std::max(1, room * GetCorpsPolitics(corps) * (RandomUpTo(20) + 10) / 1000);
        // The cap is the larger of the maximum and the present value, so a mine of 60 with a
        // maximum of 50 stays at 60 instead of dropping.
        kuni.mine = uint8_t(std::min(mine + gain, std::max(mine, mineMax)));
        ShowOutcome(FormatText("%6s国の鉱山は、%2d万%1d千になりました",
                               ProvinceText(province).c_str(), kuni.mine / 10, kuni.mine % 10));
        EndMission(corps, 100);
    });
}
