/*
 * Decides whether an image read by ReadSlotImage may be used, by testing ids, levels, names and
 * file layouts against the sizes of the tables they point into. Small predicates, each for one
 * kind of id, build up to one predicate per record type, and SlotImageInRange runs those over
 * whole arrays. The first failure ends the check with false. Nothing is changed or reported here,
 * so a refused image leaves the running game as it was.
 */
#include "data/slot_check.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "data/gun_level.h"
#include "data/history_battle_record.h"
#include "data/naming_tables.h"
#include "data/slot_image.h"
#include "data/window_layout_file.h"

namespace {

// Stage 0-2 (from the largest house's kokudaka) and difficulty 0-2 pick rows of the rules' tables.
constexpr int kGameStages = 3;
constexpr int kDifficulties = 3;

// An id below `count`, or the field's "none".
template <typename T>
bool Id(T value, int count, T none) {
    // The "none" value needs its own test because it is not below `count`; with a count of 10 and
    // a none of 0xFF, 9 and 0xFF pass while 10 fails.
    return value < count || value == none;
}
template <typename T, size_t N>
bool Ids(const T (&values)[N], int count, T none) {
    return std::all_of(values, values + N, [&](T v) { return Id(v, count, none); });
}

bool General(uint16_t g) {
    return Id(g, kBusyoCount, kNoGeneral);
}
bool House(uint8_t h) {
    return Id(h, kDaimCount, kNoHouse);
}
bool Province(uint8_t p) {
    return Id(p, kKuniCount, kNoProvince);
}
bool Castle(uint16_t c) {
    return Id(c, kSiroCount, kNoCastle);
}

template <size_t N>
bool Terminated(const char (&name)[N]) {
    // Looks at the last byte alone, so a text that fills its array is refused, and so is one with
    // an earlier NUL but a non-zero last byte.
    return name[N - 1] == '\0';
}

bool GeneralOk(const BusyoData& b) {
    return Terminated(b.name) && Id(b.corps, kGunCount, kNoCorps) && Province(b.debutProvince) &&
           House(b.debutHouse);
}

bool CorpsOk(const GunData& g) {
    return Ids(g.members, kBusyoCount, kNoGeneral) && Castle(g.castle) && Castle(g.targetCastle) &&
           House(g.lentBy);
}

// The level and the overlord have no "none": each house record must name a house below kDaimCount
// as its overlord.
bool HouseOk(const DaimData& d) {
    return General(d.head) && Ids(d.family, kBusyoCount, kNoGeneral) &&
           d.level < std::size(HouseLevelNames) &&
           Id(d.courtTitle, int(std::size(CourtTitleNames)), uint8_t(0xFF)) &&
           Ids(d.corpsList, kGunCount, kNoCorps) && Ids(d.treatyHouses, kDaimCount, kNoHouse) &&
           d.overlord < kDaimCount && Province(d.homeProvince) &&
           Ids(d.goalProvinces, kKuniCount, kNoProvince) &&
           Ids(d.aiDiplomacyHouses, kDaimCount, kNoHouse) &&
           Ids(d.aiTargetProvinces, kKuniCount, kNoProvince);
}

// With firstCastle at kNoCastle, lastCastle is not looked at. Otherwise first <= last < kSiroCount
// bounds both ends at once, and a range from 5 to 4 is refused.
bool ProvinceOk(const KuniData& k) {
    return Terminated(k.name) && House(k.ruler) && k.region < std::size(RegionNames) &&
           k.gunLevel <= kGunLevelMax && Ids(k.neighbours, kKuniCount, kNoProvince) &&
           (k.firstCastle == kNoCastle ||
            (k.firstCastle <= k.lastCastle && k.lastCastle < kSiroCount));
}

// Only the castle id under kLinkCastleMask has to be in range; the other bits of a link pass
// unexamined.
bool LinkOk(uint16_t link) {
    return link == kNoLink || (link & kLinkCastleMask) < kSiroCount;
}

bool CastleOk(const SiroData& s) {
    return Terminated(s.name) && House(s.owner) && Ids(s.garrison, kGunCount, kNoCorps) &&
           Ids(s.attackers, kGunCount, kNoCorps) &&
           std::all_of(std::begin(s.links), std::end(s.links), LinkOk);
}

// A scenario with playerHouse at kNoHouse passes whatever its two order lists hold, while a save
// slot with that value is refused. Where the orders count, every entry must be a real id, as
// neither list accepts a "none".
bool StateOk(const SysDatBlock& s, bool saveSlot) {
    const bool houseChosen = s.playerHouse < kDaimCount;
    // A scenario whose house is not chosen gets its orders afresh when it starts.
    const bool ordersUsed = houseChosen || saveSlot;
    return s.season < std::size(SeasonNames) && s.era < std::size(EraNames) &&
           s.gameStage < kGameStages && s.difficulty < kDifficulties &&
           s.phase < std::size(PhaseNames) &&
           (houseChosen || (!saveSlot && s.playerHouse == kNoHouse)) &&
           (!ordersUsed ||
            (std::all_of(std::begin(s.houseOrder), std::end(s.houseOrder),
                         [](uint8_t h) { return h < kDaimCount; }) &&
             std::all_of(
                 std::begin(s.independentOrder), std::end(s.independentOrder),
                 [](uint16_t c) { return c >= kIndependentCorpsFirst && c < kGunCount; }))) &&
           General(s.ikkoLeader) && General(s.shogun) &&
           Ids(s.shogunRetainers, kBusyoCount, kNoGeneral) && House(s.shogunHouse);
}

// The 3-byte header, then 17-byte territory snapshots and 540-byte battle records to the end.
bool ChronicleOk(const std::vector<uint8_t>& file) {
    static constexpr char kTag[8] = "HISTORY";
    size_t at = 3;
    if (file.size() < at) return false;
    // A file of 560 bytes with one snapshot and one battle passes (3 + 17 + 540); one more byte at
    // the end starts a record that is too short and fails.
    while (at < file.size()) {
        const size_t left = file.size() - at;
        // The eight bytes compared are the seven letters and their NUL. Once the tag matches, a
        // cut-off battle record is refused and never retried as a snapshot.
        if (left >= 8 && std::memcmp(&file[at], kTag, 8) == 0) {
            HistoryBattleRecord r;
            if (left < sizeof r) return false;
            // Copied out because a record can start at any byte offset, where a struct might not
            // be aligned.
            std::memcpy(&r, &file[at], sizeof r);
            if (r.length != sizeof r || !Castle(r.castle) || r.era >= std::size(EraNames) ||
                r.season >= std::size(SeasonNames) || r.attacker.fallenCount > 12 ||
                r.defender.fallenCount > 12)
                return false;
            at += sizeof r;
        } else {
            if (left < 17) return false;
            at += 17;
        }
    }
    return true;
}

template <typename T, size_t N, typename Ok>
bool Every(const T (&records)[N], Ok ok) {
    return std::all_of(records, records + N, ok);
}

}  // namespace

// `saveSlot` must agree with the directory the image came from: for a scenario ReadSlotImage
// leaves the chronicle empty, which ChronicleOk would refuse for lacking its header.
bool SlotImageInRange(const SlotImage& image, bool saveSlot) {
    const SlotRecords& r = image.records;
    return Every(r.busyo, GeneralOk) && Every(r.gun, CorpsOk) && Every(r.daim, HouseOk) &&
           Every(r.kuni, ProvinceOk) && Every(r.siro, CastleOk) &&
           Every(r.busyoRenames, [](const BusyoRename& n) { return General(n.general); }) &&
           Every(r.siroRenames, [](const SiroRename& n) { return Castle(n.castle); }) &&
           StateOk(r.sysDat, saveSlot) &&
           (!saveSlot || (ChronicleOk(image.chronicle) && WindowLayoutInRange(image.layout)));
}
