/*
 * Decides the player's diplomatic moves and writes their results into the house, corps and general
 * records. The success tests weigh relations, recomputed kokudaka and a random draw, and they
 * change no treaty. ConcludeAlliance and BreakTreatyWith do that, on both houses, and then mark
 * the castle relations anew. The caller has to run the test first, because the functions that
 * write do not repeat it.
 */
#include "rules/player_diplomacy.h"

#include <algorithm>

#include "data/castle_relations.h"
#include "data/naming_tables.h"
#include "data/random.h"
#include "rules/corps_lending.h"
#include "rules/house_corps.h"
#include "rules/house_relations.h"
#include "rules/mission_rules.h"

namespace {

constexpr uint8_t kFirstMinisterTitle = 36;  // 右大臣
constexpr uint8_t kRegentTitle = 39;         // 関白
constexpr uint8_t kRetiredRegentTitle = 40;  // 太閤
constexpr int kTitlePrestige = 8;            // up to it: 守護

uint8_t Player() {
    return SysDat.playerHouse;
}

int Relation(uint8_t house) {
    return Daim[Player()].relations[house];
}

bool HasFreeTreaty(uint8_t house) {
    // An empty slot is found by searching the treaty list for the empty marker itself.
    return FindAllySlot(house, kTreatyEmpty) != kNotFound;
}

void EmptyTreatyWith(uint8_t house, uint8_t other) {
    const uint16_t slot = FindAllySlot(house, other);
    if (slot == kNotFound) return;
    Daim[house].treatyHouses[slot] = kTreatyEmpty;
    Daim[house].treatyKinds[slot] = kTreatyEmpty;
}

void AddAlliance(uint8_t house, uint8_t other) {
    const uint16_t slot = FindAllySlot(house, kTreatyEmpty);
    // A full list drops the alliance silently, so HouseOffersAlliance checks both houses for a
    // free slot beforehand.
    if (slot == kNotFound) return;
    Daim[house].treatyHouses[slot] = other;
    Daim[house].treatyKinds[slot] = kTreatyAlliance;
}

int HeadPolitics(uint8_t house) {
    const uint16_t head = Daim[house].head;
    return head < kBusyoCount ? Busyo[head].politics : 0;
}

// The player's power against the house's: both kokudakas are recomputed first.
bool PlayerOutweighs(uint8_t house, uint16_t envoy, int weight) {
    const int64_t houseKoku = UpdateDaimyoKokudaka(house);
    const int64_t playerKoku = UpdateDaimyoKokudaka(Player());
    // Speech lowers the weight of the house's kokudaka. Corps politics 60 and a head with 70 give
    // (60 + 7) * 3 = 201; with a draw of 51 the house counts at 250 - 201 + 51 = 100 percent,
    // before the weight and the largest house factor.
    const int speech = (GetCorpsPolitics(envoy) + HeadPolitics(Player()) / 10) * 3;
    const int64_t draw = RandomUpTo(199) + 1;
    return LargestHouseFactor() * weight * houseKoku * (250 - speech + draw) / 100 < playerKoku;
}

}  // namespace

uint16_t LendReinforcementToPlayer(uint8_t house,
                                   const std::function<void(uint16_t corps)>& answer) {
    const uint8_t player = Player();
    const uint16_t head = Daim[player].head;
    uint16_t castle = kNoCastle, corps = kNoCorps;
    if (head < kBusyoCount && Busyo[head].corps < kGunCount) castle = Gun[Busyo[head].corps].castle;
    // The lent corps needs the third garrison place of the castle, a free entry in the player's
    // corps list and a free record. If one is lacking, or the head is in no castle, no corps is
    // looked for and the answer is a refusal.
    if (castle < kSiroCount && Siro[castle].garrison[2] == kNoCorps &&
        FindDaimyoCorpsSlot(player, kNoCorps) != kNotFound && AllocateCorps(player) != kNotFound)
        corps = CorpsToLend(house);
    if (answer) answer(corps);
    return corps == kNoCorps ? kNoCorps : LendCorps(player, house, corps, castle);
}

AllianceJudge JudgeAllianceOffer(uint8_t house) {
    const DaimData& d = Daim[house];
    const int towardPlayer = d.relations[Player()];
    // A house that is its own overlord judges for itself. It asks for 60 if it likes no house
    // better than the player, a tie included, and otherwise for 80.
    if (d.overlord == house) {
        bool bestLiked = true;
        for (int h = 0; h < kDaimCount; ++h)
            if (d.relations[h] > towardPlayer) bestLiked = false;
        return {house, bestLiked ? 60 : 80};
    }
    // The overlord judges for a subordinate, but the relations compared are still those of the
    // subordinate. At 100, even the full power term of 20 needs a relation above 80.
    return {d.overlord, towardPlayer > d.relations[d.overlord] ? 100 : 200};
}

int AlliancePowerTerm(uint8_t judge) {
    const int judgeKoku = UpdateDaimyoKokudaka(judge);
    const int playerKoku = UpdateDaimyoKokudaka(Player());
    // A judge without kokudaka has to leave here, since the next line divides by it.
    if (judgeKoku == 0 || playerKoku < judgeKoku) return 20;
    // The lead is measured against twice the judge's kokudaka: 200 against 100 gives 10 + 5 = 15,
    // and 300 against 100 reaches the cap of 20.
    return std::min(20, 10 + (playerKoku - judgeKoku) * 10 / (2 * judgeKoku));
}

bool HouseOffersAlliance(uint8_t house) {
    const uint8_t player = Player();
    if (Daim[player].overlord != player) return false;
    MarkCastleRelations(player);
    if (GetHouseStanding(house) != 0) return false;
    const AllianceJudge j = JudgeAllianceOffer(house);
    const int power = AlliancePowerTerm(j.judge);
    if (!HasFreeTreaty(player) || !HasFreeTreaty(house)) return false;
    // With threshold 60, relation 55 and power 15 the test is draw + 300 < 350, so draws below 50
    // bring the offer.
    return RandomUpTo(100) + 5 * j.threshold < 5 * (Relation(house) + power);
}

void ConcludeAlliance(uint8_t house) {
    const uint8_t player = Player();
    AddAlliance(player, house);
    AddAlliance(house, player);
    const uint8_t overlord = Daim[house].overlord;
    if (overlord != house) {
        // The old overlord must lose its treaty entry before the overlord field is overwritten, as
        // that field tells whose entry to clear.
        if (overlord < kDaimCount) EmptyTreatyWith(overlord, house);
        Daim[house].overlord = house;
    }
    MarkCastleRelations(player);
}

bool SubordinationSucceeds(uint8_t house, uint16_t envoy) {
    // The power test runs before the relation is looked at, so its draw and the kokudaka updates
    // happen even where the relation would refuse.
    const bool outweighs = PlayerOutweighs(house, envoy, 1);
    return outweighs && Relation(house) > (GetAllianceKind(house) == 1 ? 60 : 80);
}

bool VassalageSucceeds(uint8_t house, uint16_t envoy) {
    return PlayerOutweighs(house, envoy, 2) && Relation(house) > 60;
}

void LowerRelationsAfterVassalage(uint8_t house) {
    const uint8_t player = Player();
    for (int j = 0; j < kDaimCount; ++j)
        if (j != player && j != house) LowerRelation(player, uint8_t(j), RandomUpTo(4) + 1);
}

void BreakTreatyWith(uint8_t house, uint16_t envoy) {
    const uint8_t player = Player();
    // Kept from before the break, because LowerRelation below changes the record while the later
    // penalties still need the old value.
    const int relation = Relation(house);
    EmptyTreatyWith(player, house);
    EmptyTreatyWith(house, player);
    // Either house may have been the other's overlord; both directions are undone, and the freed
    // house becomes its own overlord.
    if (Daim[player].overlord == house) Daim[player].overlord = player;
    if (Daim[house].overlord == player) Daim[house].overlord = house;
    MarkCastleRelations(player);

    // The part of the relation above 30 sets the loss of prestige and loyalty. A relation of 80
    // gives 50, and with a draw of 5 that costs 50 / 25 = 2 prestige.
    const int excess = relation >= 31 ? relation - 30 : 0;
    const int prestigeLoss = excess / (RandomUpTo(20) + 20);
    Daim[player].prestige = uint8_t(std::max(0, Daim[player].prestige - prestigeLoss));
    LowerRelation(player, house, relation * 10 / (RandomUpTo(15) + 15));
    for (int j = 0; j < kDaimCount; ++j) {
        if (j == player || j == house) continue;
        // Other houses react by their own standing with the player, not by the broken relation; at
        // 30 or below nothing is taken.
        const int over = std::max(0, Daim[player].relations[j] - 30);
        LowerRelation(player, uint8_t(j), over / (RandomUpTo(10) + 10));
    }
    LowerLoyaltyAfterMission(envoy, MissionLoyalty);
    Gun[envoy].flags |= kCorpsActed;
    ForEachHouseCorps(player, [&](uint16_t corps) {
        for (uint16_t g : Gun[corps].members) {
            if (g >= kBusyoCount || Busyo[g].status != kStatusRetainer) continue;
            const int loss = excess / (RandomUpTo(10) + 10);
            // The subtraction is done in int and held at 1, so a large loss cannot wrap the byte.
            Busyo[g].loyalty = uint8_t(std::max(1, Busyo[g].loyalty - loss));
        }
    });
}

bool CourtEnvoySucceeds(uint16_t envoy) {
    return RandomUpTo(50) < GetCorpsIntellect(envoy) + GetCorpsPolitics(envoy);
}

uint8_t CourtTitleAfter(uint8_t house, int prestige) {
    const uint8_t old = Daim[house].courtTitle;
    uint8_t title = 0;
    if (prestige > kTitlePrestige)
        title = CourtTitleRanks[std::min(prestige, 25) - kTitlePrestige][RandomUpTo(3)];
    if (old == kRegentTitle || old == kRetiredRegentTitle) return old;
    // Titles from 36 up need the rule of the capital province. Without it the old title stays, not
    // the next lower one.
    if (title >= kFirstMinisterTitle && Kuni[kCapitalProvince].ruler != house) return old;
    return title;
}
