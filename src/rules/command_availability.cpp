/*
 * Works out whether the player can use the military, political and operation commands now, and
 * writes a reason code for each into Game.CommandAvailability. The three Evaluate functions at the
 * end take the player's house and the province on the map as a Subject and run the tests on it. A
 * test checks its conditions in turn, so their order decides which reason is reported when several
 * apply. The Any helpers walk from castles to garrison corps to generals and stop at the first
 * hit. Evaluating also has side effects: Recruit refreshes the house's kokudaka, and two tests
 * rewrite a digit in their command's label.
 */
#include "rules/command_availability.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "data/castle_relations.h"
#include "data/command_labels.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"
#include "data/slot_lookups.h"
#include "rules/gun_supply_table.h"
#include "rules/house_cost_tables.h"
#include "rules/reason_texts.h"

namespace {

constexpr int kCorpsListSize = 64;
constexpr int kTitleCodeHigh = 38;  // this code and above (none included): nothing left to give
constexpr int kTitleCodeLow = 35;   // this code and below need the capital for the next one

// The player's house and the province on the map: the subject of every test.
struct Subject {
    uint8_t house;
    const DaimData& daim;
    const KuniData& kuni;
    uint8_t province;
};

Subject Current() {
    // Stands in when no valid province is on the map. It is static because Subject keeps a
    // reference to it after this function returns. The range from 1 to 0 makes the castle loops
    // run zero times.
    static const KuniData kNoKuni = [] {
        KuniData k{};
        k.firstCastle = 1;  // an empty castle range
        k.lastCastle = 0;
        return k;
    }();
    const uint8_t p = Display.CurrentProvince;
    return {SysDat.playerHouse, Daim[SysDat.playerHouse], p < kKuniCount ? Kuni[p] : kNoKuni, p};
}

// Calls f with the number of each castle the house owns in the province, lastCastle included,
// until f returns true. A callback that returns false throughout therefore visits them all, which
// CastleWork relies on to find a minimum.
template <class F>
bool AnyOwnCastle(const Subject& s, F f) {
    const int end = std::min<int>(s.kuni.lastCastle + 1, kSiroCount);
    for (int c = s.kuni.firstCastle; c < end; ++c)
        if (Siro[c].owner == s.house && f(uint16_t(c))) return true;
    return false;
}

// The range test skips empty slots and also keeps the callbacks from indexing Gun with a bad
// number.
template <class F>
bool AnyGarrisonCorps(uint16_t castle, F f) {
    for (int i = 0; i < 3; ++i) {
        const uint16_t corps = Siro[castle].garrison[i];
        if (corps < kGunCount && f(corps)) return true;
    }
    return false;
}

template <class F>
bool AnyMember(uint16_t corps, F f) {
    for (int i = 0; i < 4; ++i) {
        const uint16_t g = Gun[corps].members[i];
        if (g < kBusyoCount && f(Busyo[g])) return true;
    }
    return false;
}

// A general in a garrison corps of one of the province's own castles.
template <class F>
bool AnyGarrisonGeneral(const Subject& s, F f) {
    return AnyOwnCastle(s, [&](uint16_t c) {
        return AnyGarrisonCorps(c, [&](uint16_t corps) { return AnyMember(corps, f); });
    });
}

bool Fresh(uint16_t corps) {
    return (Gun[corps].flags & kCorpsActed) == 0;
}

// The callback gets the corps and the castle it stands in, so a test can put conditions on both at
// once, as DomainMove does with the castle's links.
template <class F>
bool AnyFreshCorps(const Subject& s, F f) {
    return AnyOwnCastle(s, [&](uint16_t c) {
        return AnyGarrisonCorps(c, [&](uint16_t corps) { return Fresh(corps) && f(corps, c); });
    });
}

bool HasFreshCorps(const Subject& s) {
    return AnyFreshCorps(s, [](uint16_t, uint16_t) { return true; });
}

// Looks at members[0] alone: a corps is ruled out when the house's head is in its first place.
bool HasFreshCorpsWithoutHead(const Subject& s) {
    return AnyFreshCorps(
        s, [&](uint16_t corps, uint16_t) { return Gun[corps].members[0] != s.daim.head; });
}

// Testing slot 0 is enough only while the garrison list is compacted, with its filled slots first.
// Anything that empties a slot has to compact the list afterwards.
bool Garrisoned(uint16_t castle) {
    return Siro[castle].garrison[0] != kNoCorps;
}

template <class F>
bool AnyLinkedCastle(uint16_t castle, F f) {
    for (int i = 0; i < 5; ++i) {
        const uint16_t to = GetLinkedCastle(Siro[castle].links[i]);
        if (to < kSiroCount && f(to)) return true;
    }
    return false;
}

bool Living(uint8_t house) {
    return Daim[house].head != kNoGeneral;
}

// Besides the yes or no, this leaves the lowest level among the houses that can still negotiate,
// and callers price the command with it. When there is none, lowestLevel stays INT_MAX, so it must
// not be used as a level unless the result is true.
bool OtherHouseToNegotiate(const Subject& s, int& lowestLevel) {
    lowestLevel = INT_MAX;
    for (int h = 0; h < kDaimCount; ++h)
        if (h != s.house && Living(uint8_t(h)) && Daim[h].diplomacyDone == 0)
            lowestLevel = std::min<int>(lowestLevel, Daim[h].level);
    return lowestLevel != INT_MAX;
}

// The same contract as OtherHouseToNegotiate, but the candidates are the houses in this house's
// own treaty list that are bound by subordination.
bool SubordinateToNegotiate(const Subject& s, int& lowestLevel) {
    lowestLevel = INT_MAX;
    for (int i = 0; i < 8; ++i) {
        const uint8_t h = s.daim.treatyHouses[i];
        if (h < kDaimCount && s.daim.treatyKinds[i] == kTreatySubordination &&
            Daim[h].diplomacyDone == 0)
            lowestLevel = std::min<int>(lowestLevel, Daim[h].level);
    }
    return lowestLevel != INT_MAX;
}

// A house under nobody carries its own number as overlord.
bool HasOverlord(const Subject& s) {
    return s.daim.overlord != s.house;
}

// Overwrites the last byte of the label in place. The label must therefore end in a one-byte
// character kept for this digit; an empty label is left alone.
void SetLabelDigit(int command, char digit) {
    char* label = CommandLabelTable[command];
    const size_t n = std::strlen(label);
    if (n > 0) label[n - 1] = digit;
}

// One character is all the label has room for, so 0 and anything from 10 up show as a dash.
char Digit(int cp) {
    return cp > 0 && cp < 10 ? char('0' + cp) : '-';
}

// Military.

uint8_t Recruit(const Subject& s) {
    // Done ahead of the tests so that they, the soldier limit among them, run after the refresh.
    UpdateDaimyoKokudaka(s.house);
    if (s.daim.cp == 0) return ReasonNoCp;
    if (s.daim.gold == 0) return ReasonNoGold;
    if (s.kuni.recruitPool == 0) return ReasonNoRecruits;
    if (ComputeDaimyoSoldierLimit(s.house) <= int64_t(SumDaimyoSoldiers(s.house)))
        return ReasonSoldierLimit;
    const uint16_t cap = SysDat.soldierCap;
    if (!AnyGarrisonGeneral(s, [&](const BusyoData& b) { return b.soldiers < cap; }))
        return ReasonNoGeneralToAllot;
    return ReasonNone;
}

uint8_t GunPurchase(const Subject& s) {
    const GunSupplyRow* row =
        s.kuni.gunLevel <= kGunLevelMax ? &GunSupplyTable[s.kuni.gunLevel] : nullptr;
    const bool sells = row && row->cp != kNoGunSupply;
    // Set before the first return, so the label follows the province on the map even when the
    // command is refused.
    SetLabelDigit(13, sells ? Digit(row->cp) : '-');
    if (s.kuni.gunLevel <= 1 || !sells) return ReasonNoGunProduction;
    // Once the province's gunsBoughtFlag is set, the CP and gold of the row are no longer asked
    // for; stock and a general with room still are.
    if (s.kuni.gunsBoughtFlag == 0) {
        if (s.daim.cp < row->cp) return ReasonNoCp;
        if (s.daim.gold < row->gold) return ReasonNoGold;
    }
    if (s.kuni.gunStock == 0) return ReasonNoGunsToBuy;
    if (!AnyGarrisonGeneral(s, [](const BusyoData& b) { return b.guns < b.soldiers; }))
        return ReasonNoGeneralToAllot;
    return ReasonNone;
}

uint8_t CorpsFormation(const Subject& s) {
    if (s.daim.cp == 0) return ReasonNoCp;
    // The generals are summed over the whole castle, so two corps of one general each qualify just
    // as one corps of two does.
    const bool castle = AnyOwnCastle(s, [](uint16_t c) {
        int generals = 0;
        for (int i = 0; i < 3; ++i) generals += CountCorpsMembers(Siro[c].garrison[i]);
        return generals >= 2;
    });
    return castle ? ReasonNone : ReasonNoCastleToForm;
}

// Shared by the commands that act on a single retainer: `fits` adds the command's own condition to
// status 0, and `none` is the reason given when nobody meets both. As `fits` is a plain function
// pointer, a lambda passed here cannot capture anything.
uint8_t RetainerCommand(const Subject& s, ReasonCode none, bool (*fits)(const BusyoData&)) {
    if (s.daim.cp == 0) return ReasonNoCp;
    return AnyGarrisonGeneral(s, [&](const BusyoData& b) { return b.status == 0 && fits(b); })
               ? ReasonNone
               : none;
}

uint8_t Retirement(const Subject& s) {
    if (s.daim.cp == 0) return ReasonNoCp;
    const bool someone = AnyOwnCastle(s, [](uint16_t c) {
        return AnyGarrisonCorps(c, [](uint16_t corps) {
            return (Gun[corps].flags & kCorpsVassal) == 0 &&
                   AnyMember(corps,
                             [](const BusyoData& b) { return b.status == 0 && b.age >= 45; });
        });
    });
    return someone ? ReasonNone : ReasonNoGeneralToRetire;
}

uint8_t MobilisationRaise(const Subject& s) {
    if (s.daim.cp < 5) return ReasonNoCp;
    if (s.daim.mobilisation == 100) return ReasonMobilisationFull;
    if (s.daim.mobilisationStep == 0) return ReasonNoReform;
    if (s.daim.reformDone) return ReasonDone;
    return ReasonNone;
}

uint8_t MobilisationCut(const Subject& s) {
    if (s.daim.cp < 2) return ReasonNoCp;
    if (s.daim.mobilisation == 0) return ReasonMobilisationNone;
    if (s.daim.reformDone) return ReasonDone;
    return ReasonNone;
}

// Castle works and provisions: the cheapest castle that may take the work decides.
template <class Open, class CostOf>
uint8_t CastleWork(const Subject& s, Open open, CostOf cost, uint8_t noCastle, uint8_t noGold) {
    if (s.daim.cp == 0) return ReasonNoCp;
    if (!AnyOwnCastle(s, Garrisoned)) return ReasonNoGeneralInProvince;
    int cheapest = INT_MAX;
    // The callback returns false on purpose, so that the walk does not stop at the first open
    // castle and the minimum covers them all.
    AnyOwnCastle(s, [&](uint16_t c) {
        if (open(Siro[c])) cheapest = std::min(cheapest, cost(Siro[c]));
        return false;
    });
    if (cheapest == INT_MAX) return noCastle;
    // Being able to pay for the cheapest castle is enough; dearer ones may still be out of reach
    // once the command is open.
    if (s.daim.gold < uint32_t(cheapest)) return noGold;
    return ReasonNone;
}

uint8_t CastleWorks(const Subject& s) {
    return CastleWork(
        s, [](const SiroData& c) { return c.level < c.levelMax && c.actionCount == 0; },
        [](const SiroData& c) { return c.level + c.terrain + 10; }, ReasonNoCastleToBuild,
        ReasonNoGoldToBuild);
}

uint8_t ProvisionIncrease(const Subject& s) {
    // The price rises with the house level: at level 2 the rate is 3, so a castle whose level and
    // terrain add up to 4 asks for 12 gold.
    const int rate = s.daim.level + 1;
    return CastleWork(
        s, [](const SiroData& c) { return c.provisions < 100 && c.actionFlag == 0; },
        [rate](const SiroData& c) { return (c.level + c.terrain) * rate; },
        ReasonNoCastleToProvision, ReasonNoGoldToProvision);
}

// Political.

uint8_t FloodControl(const Subject& s) {
    if (s.daim.cp < 2) return ReasonNoCp;
    if (s.daim.gold < 50) return ReasonNoGold;
    if (s.kuni.floodWorkDone) return ReasonDone;
    if (s.kuni.kokudaka >= s.kuni.kokudakaMax) return ReasonKokudakaAtMax;
    if (GetProvinceShare(s.province, s.house) < 80) return ReasonNotRuledProvince;
    return HasFreshCorps(s) ? ReasonNone : ReasonNoCorpsToAct;
}

// The first corps able to work a town sets 25; one whose fee the gold covers clears it.
uint8_t FreeMarket(const Subject& s) {
    if (s.daim.cp == 0) return ReasonNoCp;
    // The code moves from no castle, to no gold, to none, so the answer names the furthest point
    // reached by any corps.
    uint8_t code = ReasonNoCastleForMarket;
    AnyOwnCastle(s, [&](uint16_t c) {
        const SiroData& siro = Siro[c];
        if (siro.actionCount != 0 || siro.town >= siro.townMax) return false;
        return AnyGarrisonCorps(c, [&](uint16_t corps) {
            if (!Fresh(corps)) return false;
            code = ReasonNoGoldForMarket;
            // Politics lowers the fee: a town of 60 worked by a corps with politics 6 costs (60 -
            // 30) / 3 = 10 gold. From politics 12 the difference is 0, and the outer max still
            // asks for 1 gold.
            const int fee = std::max(1, std::max(0, siro.town - 5 * GetCorpsPolitics(corps)) / 3);
            // Returning false keeps the search going, since another corps or castle may bring a
            // fee the gold covers.
            if (s.daim.gold < uint32_t(fee)) return false;
            code = ReasonNone;
            return true;
        });
    });
    return code;
}

uint8_t MineDevelopment(const Subject& s) {
    if (s.daim.cp == 0) return ReasonNoCp;
    if (s.daim.gold < 20) return ReasonNoGold;
    if (s.kuni.mineWorkDone) return ReasonDone;
    // Has to come before the next test, where a province with no mine would pass 0 >= 0 and be
    // reported as a mine at its maximum.
    if (s.kuni.mineMax == 0) return ReasonNoMine;
    if (s.kuni.mine >= s.kuni.mineMax) return ReasonMineAtMax;
    if (GetProvinceShare(s.province, s.house) < 80) return ReasonNotRuledProvince;
    return HasFreshCorps(s) ? ReasonNone : ReasonNoCorpsToAct;
}

uint8_t DomainMove(const Subject& s) {
    if (s.daim.cp == 0) return ReasonNoCp;
    if (s.daim.gold < uint32_t(CostForLevel(MoveCostTable, s.daim.level))) return ReasonNoGold;
    if (!HasFreshCorps(s)) return ReasonNoCorpsToAct;
    // The corps must start in this province, but the linked castle it moves to may lie in another
    // one.
    const bool way = AnyFreshCorps(s, [&](uint16_t, uint16_t c) {
        return AnyLinkedCastle(c, [&](uint16_t to) { return Siro[to].owner == s.house; });
    });
    return way ? ReasonNone : ReasonNoCorpsToMove;
}

// The head's castle takes the lent corps, so it needs a free garrison slot.
bool HeadCastleHasRoom(const Subject& s) {
    if (s.daim.head >= kBusyoCount) return false;
    // Follows the head to his corps and on to its castle; each number is range-checked before it
    // is used as an index.
    const uint16_t corps = Busyo[s.daim.head].corps;
    if (corps >= kGunCount) return false;
    const uint16_t castle = Gun[corps].castle;
    return castle < kSiroCount && Siro[castle].garrison[2] == kNoCorps;
}

uint8_t ReinforcementRequest(const Subject& s) {
    int lowest;
    if (!SubordinateToNegotiate(s, lowest)) return ReasonNoSubordinate;
    if (s.daim.level <= 1) return ReasonLevelTooLow;
    if (s.daim.cp == 0) return ReasonNoCp;
    // The lent corps needs a free place in the house's list of 64 as well as one in the head's
    // castle.
    if (CountDaimyoCorps(s.house) >= kCorpsListSize) return ReasonCorpsListFull;
    if (!HeadCastleHasRoom(s)) return ReasonHeadCastleFull;
    return HasFreshCorpsWithoutHead(s) ? ReasonNone : ReasonNoCorpsToAct;
}

uint8_t Envoy(const Subject& s) {
    int lowest;
    if (!OtherHouseToNegotiate(s, lowest)) return ReasonNoHouseToNegotiate;
    if (s.daim.cp == 0) return ReasonNoCp;
    // The price has a part for each side's level. The other side is taken at the lowest level
    // available, so a house of a higher level may be priced differently when it is chosen.
    if (s.daim.gold <
        uint32_t(CostForLevel(EnvoyCostTable, s.daim.level) + CostForLevel(EnvoyCostTable, lowest)))
        return ReasonNoGold;
    return HasFreshCorpsWithoutHead(s) ? ReasonNone : ReasonNoCorpsToAct;
}

uint8_t Subordination(const Subject& s) {
    int lowest;
    if (HasOverlord(s)) return ReasonIsSubordinate;
    if (!OtherHouseToNegotiate(s, lowest)) return ReasonNoHouseToNegotiate;
    if (s.daim.level <= 1) return ReasonLevelTooLow;
    if (s.daim.cp == 0) return ReasonNoCp;
    if (s.daim.gold < uint32_t(CostForLevel(SubordinationCostTable, s.daim.level) +
                               CostForLevel(SubordinationCostTable, lowest)))
        return ReasonNoGold;
    return HasFreshCorpsWithoutHead(s) ? ReasonNone : ReasonNoCorpsToAct;
}

uint8_t Vassalage(const Subject& s) {
    int lowest;
    if (HasOverlord(s)) return ReasonIsSubordinate;
    if (s.daim.cp == 0) return ReasonNoCp;
    if (s.daim.level <= 2) return ReasonLevelTooLow;
    if (s.daim.kokudaka < 1000) return ReasonKokudakaTooLow;
    // This call also fills `lowest` for the gold test below, so the two cannot change places.
    if (!SubordinateToNegotiate(s, lowest)) return ReasonNoSubordinate;
    if (s.daim.gold < uint32_t(CostForLevel(VassalageCostTable, s.daim.level) +
                               CostForLevel(VassalageCostTable, lowest)))
        return ReasonNoGold;
    return HasFreshCorpsWithoutHead(s) ? ReasonNone : ReasonNoCorpsToAct;
}

uint8_t AllianceBreak(const Subject& s) {
    bool partner = false;
    for (uint8_t h : s.daim.treatyHouses)
        if (h < kDaimCount && Daim[h].diplomacyDone == 0) partner = true;
    // The overlord is looked up apart from the treaty list, so a subordinate house without any
    // treaty partner can still break with it.
    const bool overlord =
        HasOverlord(s) && s.daim.overlord < kDaimCount && Daim[s.daim.overlord].diplomacyDone == 0;
    if (!partner && !overlord) return ReasonNoHouseToNegotiate;
    if (s.daim.cp < 2) return ReasonNoCp;
    if (s.daim.gold < uint32_t(CostForLevel(AllianceBreakCostTable, s.daim.level)))
        return ReasonNoGold;
    return HasFreshCorpsWithoutHead(s) ? ReasonNone : ReasonNoCorpsToAct;
}

uint8_t Poaching(const Subject& s) {
    if (s.daim.cp < 3) return ReasonNoCp;
    if (s.daim.level <= 1) return ReasonLevelTooLow;
    const auto foreignGarrison = [&](uint16_t c) {
        return Siro[c].owner != s.house && Garrisoned(c);
    };
    const int end = std::min<int>(s.kuni.lastCastle + 1, kSiroCount);
    bool target = false;
    // A target is a garrisoned castle of another owner, either in the province or one link away
    // from any of its castles, whoever owns the castle the link starts from.
    for (int c = s.kuni.firstCastle; c < end && !target; ++c)
        target = foreignGarrison(uint16_t(c)) || AnyLinkedCastle(uint16_t(c), foreignGarrison);
    if (!target) return ReasonNoGeneralToPoach;
    if (CountDaimyoCorps(s.house) >= kCorpsListSize) return ReasonCorpsListFull;
    // Both conditions bear on the same corps: it must not have the head in first place, and its
    // own castle must have the last garrison slot free.
    const bool corps = AnyFreshCorps(s, [&](uint16_t corps, uint16_t c) {
        return Gun[corps].members[0] != s.daim.head && Siro[c].garrison[2] == kNoCorps;
    });
    return corps ? ReasonNone : ReasonNoCorpsToAct;
}

uint8_t Agitation(const Subject& s) {
    const uint32_t level = s.daim.level;
    if (s.daim.cp < 2) return ReasonNoCp;
    // Grows with the square of the level: a level 2 house needs 3 * 3 * 10 = 90 gold.
    if (s.daim.gold < (level + 1) * (level + 1) * 10) return ReasonNoGold;
    if (level <= 1) return ReasonLevelTooLow;
    if (GetProvinceShare(s.province, s.house) < 80) return ReasonNotRuledProvince;
    return HasFreshCorpsWithoutHead(s) ? ReasonNone : ReasonNoCorpsToAct;
}

uint8_t CourtEnvoy(const Subject& s) {
    const uint32_t prestige = s.daim.prestige;
    if (s.daim.cp == 0) return ReasonNoCp;
    if (s.daim.level <= 1) return ReasonLevelTooLow;
    if (prestige == 25 && s.daim.courtTitle >= kTitleCodeHigh) return ReasonPrestigeAtMax;
    // Gold is measured by the present prestige and kokudaka by the next step: at prestige 4 that
    // is 160 gold and 250 kokudaka.
    if (s.daim.gold < prestige * prestige * 10) return ReasonNoGold;
    if (s.daim.kokudaka < (prestige + 1) * (prestige + 1) * 10) return ReasonKokudakaTooLow;
    // At prestige 25 the title codes 36 and 37 pass both title tests, so they need neither the
    // capital nor anything else beyond gold, kokudaka and a corps.
    if (prestige == 25 && s.daim.courtTitle <= kTitleCodeLow &&
        Kuni[kCapitalProvince].ruler != s.house)
        return ReasonNeedYamashiro;
    return HasFreshCorpsWithoutHead(s) ? ReasonNone : ReasonNoCorpsToAct;
}

// Operations.

uint8_t Campaign(const Subject& s) {
    return HasFreshCorps(s) ? ReasonNone : ReasonNoCorpsToCampaign;
}

uint8_t GeneralMobilization(const Subject& s) {
    // Higher mobilisation makes this cheaper: 117 / 18 = 6 CP at 0 and 72 / 18 = 4 at 45. At 100
    // it comes to 0, which the label shows as a dash and a later test refuses.
    const int cp = (117 - s.daim.mobilisation) / 18;
    SetLabelDigit(48, Digit(cp));
    if (SysDat.season > 1) return ReasonSpringSummerOnly;
    if (s.daim.cp < cp) return ReasonNoCp;
    if (s.daim.fullMobilised) return ReasonDone;
    if (s.daim.mobilisation == 100) return ReasonMobilisationFull;
    return ReasonNone;
}

// The plots need a fresh corps next to another house's castle without a plot this turn.
uint8_t Plot(const Subject& s, bool targetGarrisoned) {
    if (s.daim.cp < 3) return ReasonNoCp;
    if (s.daim.gold < uint32_t(s.daim.level) * 20 + 20) return ReasonNoGold;
    // Any garrison corps counts here, fresh or not. A province whose corps have all acted
    // therefore passes this point and is reported as having no castle to plot against.
    const bool corps = AnyOwnCastle(
        s, [](uint16_t c) { return AnyGarrisonCorps(c, [](uint16_t) { return true; }); });
    if (!corps) return ReasonNoCorpsToPlot;
    const bool target = AnyFreshCorps(s, [&](uint16_t, uint16_t c) {
        return AnyLinkedCastle(c, [&](uint16_t to) {
            const SiroData& t = Siro[to];
            // Asking for kAllegianceOther leaves out allies and houses of the same camp as well as
            // the house's own castles.
            return t.allegiance == kAllegianceOther && t.actionFlag == 0 &&
                   (!targetGarrisoned || Garrisoned(to));
        });
    });
    return target ? ReasonNone : ReasonNoCastleToPlot;
}

}  // namespace

void EvaluateMilitaryCommands() {
    const Subject s = Current();
    // The index is the command number, the same one SetLabelDigit takes. Entries that are not
    // assigned below keep the value they had.
    uint8_t* code = Game.CommandAvailability;
    code[12] = Recruit(s);
    code[13] = GunPurchase(s);
    code[16] = CorpsFormation(s);
    code[17] = RetainerCommand(s, ReasonNoGeneralToRaise,
                               [](const BusyoData& b) { return b.stipend < 250; });
    code[18] = RetainerCommand(s, ReasonNoGeneralToBanish, [](const BusyoData&) { return true; });
    code[19] = Retirement(s);
    code[20] = MobilisationRaise(s);
    code[21] = MobilisationCut(s);
    code[24] = CastleWorks(s);
    code[25] = ProvisionIncrease(s);
}

void EvaluatePoliticalCommands() {
    const Subject s = Current();
    uint8_t* code = Game.CommandAvailability;
    code[28] = FloodControl(s);
    code[29] = FreeMarket(s);
    code[30] = MineDevelopment(s);
    code[32] = DomainMove(s);
    code[33] = ReinforcementRequest(s);
    code[36] = Envoy(s);
    code[37] = Subordination(s);
    code[38] = Vassalage(s);
    code[39] = AllianceBreak(s);
    code[40] = Poaching(s);
    code[41] = Agitation(s);
    code[42] = CourtEnvoy(s);
}

void EvaluateOperationCommands() {
    const Subject s = Current();
    uint8_t* code = Game.CommandAvailability;
    code[44] = Campaign(s);
    code[48] = GeneralMobilization(s);
    code[52] = Plot(s, false);
    // Both commands share their conditions, so the search is not run twice.
    code[53] = code[52];
    // This one also needs a corps in the target castle, not just another house's ownership.
    code[54] = Plot(s, true);
}
