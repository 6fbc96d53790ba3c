/*
 * Plays the diplomatic moves of the house given by CurrentHouse: envoys, alliances, demands for
 * subordination, absorbing vassals and breaking alliances. The steps work directly on the Daim
 * records and announce a changed treaty with the other house's provinces lit. OfferAlliancesAI
 * clears the diplomacyDone marks of all houses, and the later treaty steps test and set them, so
 * it has to run first if a partner is to face at most one treaty change in this house's turn.
 * Envoys ignore these marks and are limited by corps, CP and gold.
 */
#include <algorithm>
#include <vector>

#include "data/castle_relations.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "rules/computer_political_steps.h"
#include "rules/domestic_rules.h"
#include "rules/game_view.h"
#include "rules/house_corps.h"
#include "rules/house_cost_tables.h"
#include "rules/house_relations.h"
#include "rules/mission_rules.h"
#include "rules/political_step_messages.h"
#include "rules/season_announcement.h"

namespace {

constexpr uint8_t kTreatyAlliance = 0;
constexpr uint8_t kTreatySubordination = 1;

bool IsPlayer(uint8_t house) {
    return house == SysDat.playerHouse;
}

// True when the head is a valid general posted to a corps; treaties are offered to or forced on
// only those houses whose head passes this.
bool HeadServes(uint8_t house) {
    const uint16_t head = Daim[house].head;
    return head < kBusyoCount && Busyo[head].corps != kNoCorps;
}

bool Independent(uint8_t house) {
    return Daim[house].overlord == house;
}

int FreeTreatySlot(uint8_t house) {
    for (int i = 0; i < 8; ++i)
        if (Daim[house].treatyHouses[i] == kNoHouse) return i;
    return -1;
}

bool HasTreatyWith(uint8_t house, uint8_t other) {
    return std::find(std::begin(Daim[house].treatyHouses), std::end(Daim[house].treatyHouses),
                     other) != std::end(Daim[house].treatyHouses);
}

// Returns a copy, so callers can change or clear treaty slots while looping over the partners.
std::vector<uint8_t> TreatyPartners(uint8_t house, uint8_t kind) {
    std::vector<uint8_t> partners;
    for (int i = 0; i < 8; ++i)
        if (Daim[house].treatyHouses[i] < kDaimCount && Daim[house].treatyKinds[i] == kind)
            partners.push_back(Daim[house].treatyHouses[i]);
    return partners;
}

uint16_t EnvoyCost(uint8_t house) {
    return CostForLevel(EnvoyCostTable, Daim[house].level);
}

// News of a treaty change: the other house's provinces lit for two seconds.
void AnnounceTreaty(uint8_t lit, const std::string& text) {
    LightHouseProvinces(lit);
    ShowPoliticalNews(text);
    View().ClearMessage();
}

std::string Name(uint8_t house) {
    return HouseNameText(house);
}

// H's corps that may go as envoys, best speakers first; the others are kept for campaigns.
std::vector<uint16_t> EnvoyCandidates(uint8_t house) {
    // The limit is the weakest fit corps that already has a target. With none it stays at 0xFFFF,
    // and idle corps below that strength may go.
    int weakestAttacker = 0xFFFF;
    ForEachHouseCorps(house, [&](uint16_t corps) {
        if ((Gun[corps].flags & kCorpsFitForCampaign) && Gun[corps].targetCastle != kNoCastle)
            weakestAttacker = std::min(weakestAttacker, CorpsStrength(corps));
    });
    std::vector<uint16_t> candidates;
    ForEachHouseCorps(house, [&](uint16_t corps) {
        GunData& gun = Gun[corps];
        // The flag is rebuilt on each call, so only corps held back end up with it. Corps that
        // have acted and the head's own corps are neither candidates nor held back.
        gun.flags &= uint8_t(~kCorpsCommitted);
        if ((gun.flags & kCorpsActed) || gun.members[0] == Daim[house].head) return;
        if (CorpsStrength(corps) < weakestAttacker || gun.targetCastle != kNoCastle)
            candidates.push_back(corps);
        else
            gun.flags |= kCorpsCommitted;
    });
    std::stable_sort(candidates.begin(), candidates.end(), [](uint16_t a, uint16_t b) {
        if (GetCorpsPolitics(a) != GetCorpsPolitics(b))
            return GetCorpsPolitics(a) > GetCorpsPolitics(b);
        return SumCorpsSoldiers(a) > SumCorpsSoldiers(b);
    });
    return candidates;
}

}  // namespace

int LargestHouseFactorAI() {
    return LargestHouseFactor();
}

void SendEnvoysAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    const std::vector<uint16_t> envoys = EnvoyCandidates(house);
    size_t next = 0;
    // Envoys are handed out in the order of the house's list, so the best speaker goes to the
    // first house that passes the tests. A house skipped for its relations or the cost uses up no
    // envoy.
    for (uint8_t other : d.aiDiplomacyHouses) {
        if (next >= envoys.size()) return;
        // An entry the political step emptied in place: the houses after it still count.
        if (other >= kDaimCount) continue;
        if (Daim[other].head == kNoGeneral || d.relations[other] >= 80) continue;
        const uint32_t cost = EnvoyCost(house) + EnvoyCost(other);
        if (d.gold < cost || d.cp == 0) continue;
        const uint16_t envoy = envoys[next++];
        --d.cp;
        d.gold -= cost;
        Gun[envoy].flags |= kCorpsActed;
        GrowCorpsAbilities(envoy, MissionPolitics, 75);
        if (RandomUpTo(99) < 25 && Busyo[d.head].politics < 200) ++Busyo[d.head].politics;
        if (IsPlayer(other)) {
            LightHouseProvinces(house);
            ShowPoliticalNews(FormatText("%6s家の使者が来ました", Name(house).c_str()));
            View().ColourProvincesByMode(house, 1);
            View().ShowMessage(FormatText("%6s家の政略思考中", Name(house).c_str()));
        }
        ImproveRelationByEnvoy(house, other, envoy);
    }
}

void OfferAlliancesAI() {
    const uint8_t house = CurrentHouse();
    // Cleared before the independence test, so the marks are fresh for the later steps even when
    // this house is a vassal and offers nothing.
    for (DaimData& other : Daim) other.diplomacyDone = 0;
    if (!Independent(house)) return;
    DaimData& d = Daim[house];
    for (uint8_t other : d.aiDiplomacyHouses) {
        const int slot = FreeTreatySlot(house);
        if (slot < 0) return;
        if (other >= kDaimCount || other == house || !Independent(other) ||
            FreeTreatySlot(other) < 0 || HasTreatyWith(house, other) || !HeadServes(other) ||
            Daim[other].diplomacyDone)
            continue;
        bool accepted;
        if (IsPlayer(other)) {
            // The player is asked only from relation 91, while a computer house agrees by itself
            // from 81. The player's refusal lowers relations by 5 plus the draw.
            if (d.relations[other] < 91) continue;
            accepted = View().ConfirmDeclined(
                           FormatText("%8s家から、同盟締結の申し込みがありました\n同盟を結びますか",
                                      Name(house).c_str())) == 0;
            if (!accepted) LowerRelation(house, other, RandomUpTo(10) + 5);
        } else {
            accepted = d.relations[other] >= 81;
        }
        if (!accepted) continue;
        Daim[other].diplomacyDone = 1;
        const int theirs = FreeTreatySlot(other);
        d.treatyHouses[slot] = other;
        d.treatyKinds[slot] = kTreatyAlliance;
        Daim[other].treatyHouses[theirs] = house;
        Daim[other].treatyKinds[theirs] = kTreatyAlliance;
        AnnounceTreaty(other, FormatText("%8s家と%8s家は、同盟を締結しました", Name(house).c_str(),
                                         Name(other).c_str()));
    }
}

void DemandSubordinationAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    if (d.level < 2) return;
    for (uint8_t ally : TreatyPartners(house, kTreatyAlliance)) {
        const int factor = LargestHouseFactorAI();
        const int draw = RandomUpTo(200);
        // The ally must be small beside this house. With factor 1, a draw of 50 and an ally
        // kokudaka of 400 the product is 400 * 200 / 100 = 800, so the demand needs an own
        // kokudaka above 800. The 64-bit start keeps the product from overflowing.
        if (int64_t(factor) * Daim[ally].kokudaka * (draw + 150) / 100 >= d.kokudaka) continue;
        if (d.relations[ally] < 51 || !HeadServes(ally) || Daim[ally].diplomacyDone ||
            HousesNotAdjacent(house, ally) == 1)
            continue;
        if (IsPlayer(ally) && View().ConfirmDeclined(FormatText(
                                  "%8s家から、我が家に従属せよとの使者が来ました\n従属しますか",
                                  Name(house).c_str())) != 0) {
            LowerRelation(house, ally, RandomUpTo(10) + 10);
            continue;
        }
        Daim[ally].diplomacyDone = 1;
        AnnounceTreaty(ally, FormatText("%8s家は、%8s家を従属させました", Name(house).c_str(),
                                        Name(ally).c_str()));
        MakeSubordinate(house, ally);
        if (RandomUpTo(10) + d.prestige < 15) ++d.prestige;
    }
}

void AbsorbVassalsAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    if (SysDat.gameStage == 0 || d.level < 3 || d.kokudaka < 1000) return;
    for (uint8_t vassal : TreatyPartners(house, kTreatySubordination)) {
        // The treaty kind does not tell which side is the lord, so a house that is itself the
        // vassal skips its overlord here.
        if (Daim[vassal].overlord != house) continue;
        const int factor = LargestHouseFactorAI();
        const int draw = RandomUpTo(200);
        // The factor 2 asks for double the superiority needed to subordinate: with factor 1, a
        // draw of 50 and a vassal at 200 the limit is again 800.
        if (int64_t(draw + 150) * factor * Daim[vassal].kokudaka * 2 / 100 >= d.kokudaka) continue;
        // The merged house may hold at most 64 corps, and the player's house is never absorbed.
        if (d.relations[vassal] <= 50 || IsPlayer(vassal) || !HeadServes(vassal) ||
            CountDaimyoCorps(house) + CountDaimyoCorps(vassal) > 64 || Daim[vassal].diplomacyDone ||
            HousesNotAdjacent(house, vassal) == 1)
            continue;
        Daim[vassal].diplomacyDone = 1;
        AnnounceTreaty(vassal, FormatText("%8s家は、%8s家を臣従させました", Name(house).c_str(),
                                          Name(vassal).c_str()));
        MergeVassalHouse(house, vassal);
    }
}

void BreakAlliancesAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    for (uint8_t ally : TreatyPartners(house, kTreatyAlliance)) {
        if (Daim[ally].diplomacyDone) continue;
        const int relation = d.relations[ally];
        if (relation > 50) continue;
        // From relation 31 to 50 the ally's size can save the alliance: relation 40, a draw of 60
        // and an ally at 500 give 500, enough against an own kokudaka of 450. At 30 or less it is
        // broken without a draw.
        if (relation > 30 && (relation + RandomUpTo(100)) * Daim[ally].kokudaka / 100 >= d.kokudaka)
            continue;
        Daim[ally].diplomacyDone = 1;
        AnnounceTreaty(ally, FormatText("%8s家は、%8s家との同盟を破棄しました", Name(house).c_str(),
                                        Name(ally).c_str()));
        // Runs once from each side, so neither record keeps a one-sided treaty. An overlord entry
        // naming the other house falls back to the house itself, which makes it independent.
        for (auto [a, b] : {std::pair{house, ally}, std::pair{ally, house}}) {
            for (int i = 0; i < 8; ++i)
                if (Daim[a].treatyHouses[i] == b) {
                    Daim[a].treatyHouses[i] = kNoHouse;
                    Daim[a].treatyKinds[i] = 0xFF;
                }
            if (Daim[a].overlord == b) Daim[a].overlord = a;
        }
        MarkCastleRelations(house);
    }
}
