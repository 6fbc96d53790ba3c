/*
 * Lays out the game's record arrays as they lie in their files, so a whole array can be moved
 * without converting a field. Records refer to each other by array index, never by pointer: a
 * house names its head and corps, a corps its generals and castle, a castle its corps and linked
 * castles. The none marks lie outside the arrays, so a range check catches them too. Changing the
 * order or width of a field changes the file format, which the asserts guard.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// The game records. Each array's memory image is its record file, byte for byte,
// so every layout here is a file format: packed, little-endian, offsets fixed.
// Record names: Busyo = general, Gun = corps, Daim = house, Kuni = province, Siro = castle.
static_assert(std::endian::native == std::endian::little, "record images are little-endian");

// The counts fix the file sizes as well: 1024 generals of 32 bytes make 32768.
inline constexpr int kBusyoCount = 1024;
inline constexpr int kGunCount = 576;
// House numbers run 0-60. DaimData.relations spells out the same 61, so both have to change
// together.
inline constexpr int kDaimCount = 61;
inline constexpr int kKuniCount = 68;
inline constexpr int kSiroCount = 431;
inline constexpr int kRenameCount = 25;

inline constexpr uint8_t kNoHouse = 0xFF;  // also the independents
inline constexpr uint8_t kNoProvince = 0xFF;
inline constexpr uint16_t kNoCastle = 0xFFFF;
inline constexpr uint16_t kNoCorps = 0xFFFF;
inline constexpr uint16_t kNoGeneral = 0xFFFF;
inline constexpr uint16_t kNotFound = 0xFFFF;

// Corps id ranges: the player's house, the other houses, independent force i at 320 + i.
inline constexpr uint16_t kPlayerCorpsFirst = 0;
// The player's 64 numbers, 0-63, match the 64 places of DaimData.corpsList. The other houses share
// 64-319.
inline constexpr uint16_t kHouseCorpsFirst = 64;
// Leaves 320-575 for 256 forces; force 5 has corps 325.
inline constexpr uint16_t kIndependentCorpsFirst = 320;

#pragma pack(push, 1)

// BusyoData.status values.
inline constexpr uint8_t kStatusRetainer = 0;
inline constexpr uint8_t kStatusFamily = 1;
inline constexpr uint8_t kStatusMonto = 2;  // active
inline constexpr uint8_t kStatusDormantMonto = 9;

// Generals are known by their index in Busyo, which corps members, house heads and renames store;
// moving a record would break all of these.
struct BusyoData {
    // The family name has no terminator of its own when it fills its six bytes, so ComposeHeader
    // and HouseHeadName take it by length.
    char name[13];  // family name 6 bytes, given name 6 bytes, NUL
    uint8_t age;
    uint8_t lifespan;
    uint8_t military;
    uint8_t intellect;
    uint8_t politics;
    uint8_t loyalty;
    uint8_t stipend;
    uint16_t soldiers;  // in tens
    uint16_t guns;      // in tens
    uint16_t corps;
    // 60 means 1560. As 255 is taken by the mark for gone, 1754 is the last year that fits.
    uint8_t debutYear;  // minus 1500; 0xFF gone for good
    uint8_t debutProvince;
    uint8_t debutHouse;
    uint8_t status;  // kStatus*
    uint8_t aiRating;
    uint8_t regenMark;
};
// Size alone would miss two fields of equal width changing places, so each offset is pinned as
// well.
static_assert(sizeof(BusyoData) == 32);
static_assert(offsetof(BusyoData, name) == 0);
static_assert(offsetof(BusyoData, age) == 13);
static_assert(offsetof(BusyoData, lifespan) == 14);
static_assert(offsetof(BusyoData, military) == 15);
static_assert(offsetof(BusyoData, intellect) == 16);
static_assert(offsetof(BusyoData, politics) == 17);
static_assert(offsetof(BusyoData, loyalty) == 18);
static_assert(offsetof(BusyoData, stipend) == 19);
static_assert(offsetof(BusyoData, soldiers) == 20);
static_assert(offsetof(BusyoData, guns) == 22);
static_assert(offsetof(BusyoData, corps) == 24);
static_assert(offsetof(BusyoData, debutYear) == 26);
static_assert(offsetof(BusyoData, debutProvince) == 27);
static_assert(offsetof(BusyoData, debutHouse) == 28);
static_assert(offsetof(BusyoData, status) == 29);
static_assert(offsetof(BusyoData, aiRating) == 30);
static_assert(offsetof(BusyoData, regenMark) == 31);

struct GunData {
    // Taking out a general means moving the later ones up; a gap at [0] would leave the corps
    // without its commander.
    uint16_t members[4];  // [0] commands; filled from the front
    uint8_t morale;
    uint8_t fatigue;
    // The castle lists the corps in turn among its garrison or attackers, so both sides have to
    // change together, as in DisbandCorps.
    uint16_t castle;
    uint16_t targetCastle;
    // Set and test single bits with the kCorps masks: 0x05 is a corps that has acted and is fit
    // for campaigns.
    uint8_t flags;   // bit 0 acted, 1 committed, 2 fit for campaigns, 7 vassal
    uint8_t lentBy;  // 0xFF own
};
static_assert(sizeof(GunData) == 16);
static_assert(offsetof(GunData, members) == 0);
static_assert(offsetof(GunData, morale) == 8);
static_assert(offsetof(GunData, fatigue) == 9);
static_assert(offsetof(GunData, castle) == 10);
static_assert(offsetof(GunData, targetCastle) == 12);
static_assert(offsetof(GunData, flags) == 14);
static_assert(offsetof(GunData, lentBy) == 15);

// GunData.flags bits.
inline constexpr uint8_t kCorpsActed = 0x01;
inline constexpr uint8_t kCorpsCommitted = 0x02;
inline constexpr uint8_t kCorpsFitForCampaign = 0x04;
inline constexpr uint8_t kCorpsVassal = 0x80;

// DaimData.treatyKinds values; kTreatyEmpty also marks the slot's house free.
inline constexpr uint8_t kTreatyAlliance = 0;
inline constexpr uint8_t kTreatySubordination = 1;
// Zero is an alliance, so a cleared slot needs this value, not 0.
inline constexpr uint8_t kTreatyEmpty = 0xFF;

// Packing matters here: soldierTotal sits at offset 22 and gold at 26, where a 4-byte field would
// otherwise move to the next multiple of 4. Read and write them by value; a plain uint32_t pointer
// to them would be misaligned.
struct DaimData {
    uint16_t head;  // 0xFFFF: the house is destroyed
    uint16_t family[6];
    uint8_t level;
    uint8_t cp;
    // Measured against the rank of courtTitle: from rank 16 on, a prestige below the rank shows
    // the title as a former one.
    uint8_t prestige;
    // Row of CourtTitleNames, 0-40; 0xFF is no title.
    uint8_t courtTitle;
    uint8_t mobilisation;
    uint8_t mobilisationStep;
    // In thousands of koku: 1234 shows as 123万石 in a slot's line. UpdateDaimyoKokudaka derives it
    // from the province shares, so it has to run again after castles change hands.
    uint16_t kokudaka;
    uint32_t soldierTotal;
    uint32_t gold;
    uint16_t corpsList[64];
    // Entry i here and entry i of treatyKinds form one treaty, so both are set and cleared
    // together.
    uint8_t treatyHouses[8];
    uint8_t treatyKinds[8];  // kTreaty*
    uint8_t relations[61];
    // A test for independence therefore compares this with the house's own number, not with
    // kNoHouse.
    uint8_t overlord;  // the house itself when independent
    uint8_t personality;
    uint8_t homeProvince;
    uint8_t goalProvinces[3];
    uint8_t hostilityThreshold;
    uint32_t aiGoldPools[3];
    uint8_t aiCpPools[5];
    uint8_t aiDiplomacyHouses[10];
    uint8_t aiTargetProvinces[5];
    uint8_t aiStance;
    uint8_t reformDone;
    uint8_t fullMobilised;
    uint8_t diplomacyDone;
    uint8_t reserved;
    uint8_t scratchMark;
};
static_assert(sizeof(DaimData) == 280);
static_assert(offsetof(DaimData, head) == 0);
static_assert(offsetof(DaimData, family) == 2);
static_assert(offsetof(DaimData, level) == 14);
static_assert(offsetof(DaimData, cp) == 15);
static_assert(offsetof(DaimData, prestige) == 16);
static_assert(offsetof(DaimData, courtTitle) == 17);
static_assert(offsetof(DaimData, mobilisation) == 18);
static_assert(offsetof(DaimData, mobilisationStep) == 19);
static_assert(offsetof(DaimData, kokudaka) == 20);
static_assert(offsetof(DaimData, soldierTotal) == 22);
static_assert(offsetof(DaimData, gold) == 26);
static_assert(offsetof(DaimData, corpsList) == 30);
static_assert(offsetof(DaimData, treatyHouses) == 158);
static_assert(offsetof(DaimData, treatyKinds) == 166);
static_assert(offsetof(DaimData, relations) == 174);
static_assert(offsetof(DaimData, overlord) == 235);
static_assert(offsetof(DaimData, personality) == 236);
static_assert(offsetof(DaimData, homeProvince) == 237);
static_assert(offsetof(DaimData, goalProvinces) == 238);
static_assert(offsetof(DaimData, hostilityThreshold) == 241);
static_assert(offsetof(DaimData, aiGoldPools) == 242);
static_assert(offsetof(DaimData, aiCpPools) == 254);
static_assert(offsetof(DaimData, aiDiplomacyHouses) == 259);
static_assert(offsetof(DaimData, aiTargetProvinces) == 269);
static_assert(offsetof(DaimData, aiStance) == 274);
static_assert(offsetof(DaimData, reformDone) == 275);
static_assert(offsetof(DaimData, fullMobilised) == 276);
static_assert(offsetof(DaimData, diplomacyDone) == 277);
static_assert(offsetof(DaimData, reserved) == 278);
static_assert(offsetof(DaimData, scratchMark) == 279);

// The province of the capital.
inline constexpr uint8_t kCapitalProvince = 33;

struct KuniData {
    char name[7];
    uint8_t ruler;  // 0xFF mixed
    uint8_t viewedShare;
    uint8_t harvestRate;
    uint16_t kokudaka;
    uint16_t kokudakaMax;
    uint8_t mine;
    uint8_t mineMax;
    uint8_t sentiment;
    uint8_t recruitMorale;
    uint8_t region;
    uint8_t famineRisk;
    uint8_t neighbours[8];
    // The castles of a province lie side by side in Siro: 10 to 15 are six castles, and a loop has
    // to run up to and including lastCastle.
    uint16_t firstCastle;
    uint16_t lastCastle;  // inclusive
    int16_t recruitPool;
    int16_t gunStock;
    uint8_t recruitedFlag;
    uint8_t gunsBoughtFlag;
    // Runs 0-12, up to kGunLevelMax; a higher value would have no row in the gun supply table.
    uint8_t gunLevel;
    uint8_t displayState;
    uint8_t independentFlag;
    uint8_t floodWorkDone;
    uint8_t mineWorkDone;
    uint8_t aiScratch;
    uint8_t reachMark;
    uint8_t reserved;
    uint16_t aiScore;
};
static_assert(sizeof(KuniData) == 48);
static_assert(offsetof(KuniData, name) == 0);
static_assert(offsetof(KuniData, ruler) == 7);
static_assert(offsetof(KuniData, viewedShare) == 8);
static_assert(offsetof(KuniData, harvestRate) == 9);
static_assert(offsetof(KuniData, kokudaka) == 10);
static_assert(offsetof(KuniData, kokudakaMax) == 12);
static_assert(offsetof(KuniData, mine) == 14);
static_assert(offsetof(KuniData, mineMax) == 15);
static_assert(offsetof(KuniData, sentiment) == 16);
static_assert(offsetof(KuniData, recruitMorale) == 17);
static_assert(offsetof(KuniData, region) == 18);
static_assert(offsetof(KuniData, famineRisk) == 19);
static_assert(offsetof(KuniData, neighbours) == 20);
static_assert(offsetof(KuniData, firstCastle) == 28);
static_assert(offsetof(KuniData, lastCastle) == 30);
static_assert(offsetof(KuniData, recruitPool) == 32);
static_assert(offsetof(KuniData, gunStock) == 34);
static_assert(offsetof(KuniData, recruitedFlag) == 36);
static_assert(offsetof(KuniData, gunsBoughtFlag) == 37);
static_assert(offsetof(KuniData, gunLevel) == 38);
static_assert(offsetof(KuniData, displayState) == 39);
static_assert(offsetof(KuniData, independentFlag) == 40);
static_assert(offsetof(KuniData, floodWorkDone) == 41);
static_assert(offsetof(KuniData, mineWorkDone) == 42);
static_assert(offsetof(KuniData, aiScratch) == 43);
static_assert(offsetof(KuniData, reachMark) == 44);
static_assert(offsetof(KuniData, reserved) == 45);
static_assert(offsetof(KuniData, aiScore) == 46);

// Castle link word: bits 0-8 castle, bits 9-14 distance, bit 15 sea route.
inline constexpr uint16_t kLinkCastleMask = 0x01FF;
// Castle 100 at distance 5 is (5 << 9) | 100, or 0x0A64; by sea it is 0x8A64.
inline constexpr int kLinkDistanceShift = 9;
// Applies after the shift. Without it the sea bit would add 64 to the distance, which itself goes
// up to 63.
inline constexpr uint16_t kLinkDistanceMask = 0x3F;
inline constexpr uint16_t kLinkSeaRoute = 0x8000;
// Test for this before decoding, as it would read as castle 511 at distance 63 by sea.
inline constexpr uint16_t kNoLink = 0xFFFF;

struct SiroData {
    char name[7];
    uint8_t terrain;
    uint8_t level;
    uint8_t levelMax;
    uint8_t picture;
    uint8_t owner;  // 0xFF independent
    uint8_t independentId;
    uint8_t town;
    uint8_t townMax;
    uint8_t provisions;
    // Corps numbers, at most three in each list. In a battle the lists of the castle fought for
    // hold both sides' corps.
    uint16_t garrison[3];
    uint16_t attackers[3];
    uint16_t links[5];
    uint8_t actionCount;
    uint8_t actionFlag;
    // Work space of ComputeMarchDistances, which fills it for every castle, so the values hold
    // only for the origin of the last run. 100 is unreached and 101 closed by a typhoon.
    uint8_t marchScratch;
    // Relative to one house, not a lasting property of the castle. ComputeMarchDistances enters
    // only castles marked 0, so the marks have to suit the marching house beforehand.
    uint8_t allegiance;  // 0 own, 1 other, 2 allied, 3 same camp
    uint8_t pickMark;
    uint8_t islandFlag;
    uint8_t tempMark;
    uint8_t aiTarget;
    uint16_t aiScore;
};
static_assert(sizeof(SiroData) == 48);
static_assert(offsetof(SiroData, name) == 0);
static_assert(offsetof(SiroData, terrain) == 7);
static_assert(offsetof(SiroData, level) == 8);
static_assert(offsetof(SiroData, levelMax) == 9);
static_assert(offsetof(SiroData, picture) == 10);
static_assert(offsetof(SiroData, owner) == 11);
static_assert(offsetof(SiroData, independentId) == 12);
static_assert(offsetof(SiroData, town) == 13);
static_assert(offsetof(SiroData, townMax) == 14);
static_assert(offsetof(SiroData, provisions) == 15);
static_assert(offsetof(SiroData, garrison) == 16);
static_assert(offsetof(SiroData, attackers) == 22);
static_assert(offsetof(SiroData, links) == 28);
static_assert(offsetof(SiroData, actionCount) == 38);
static_assert(offsetof(SiroData, actionFlag) == 39);
static_assert(offsetof(SiroData, marchScratch) == 40);
static_assert(offsetof(SiroData, allegiance) == 41);
static_assert(offsetof(SiroData, pickMark) == 42);
static_assert(offsetof(SiroData, islandFlag) == 43);
static_assert(offsetof(SiroData, tempMark) == 44);
static_assert(offsetof(SiroData, aiTarget) == 45);
static_assert(offsetof(SiroData, aiScore) == 46);

// A scheduled change of a general's name; applies only while his name still equals oldName.
struct BusyoRename {
    uint16_t general;  // 0xFFFF done or empty
    uint16_t year;
    // Twelve bytes are BusyoData.name without its NUL, so compare and copy by length.
    char oldName[12];
    uint8_t reserved1[2];
    char newName[12];
    uint8_t reserved2[2];
};
static_assert(sizeof(BusyoRename) == 32);
static_assert(offsetof(BusyoRename, general) == 0);
static_assert(offsetof(BusyoRename, year) == 2);
static_assert(offsetof(BusyoRename, oldName) == 4);
static_assert(offsetof(BusyoRename, reserved1) == 16);
static_assert(offsetof(BusyoRename, newName) == 18);
static_assert(offsetof(BusyoRename, reserved2) == 30);

// A scheduled rebuilding of a castle; the maxima only ever rise.
struct SiroRename {
    uint16_t castle;  // 0xFFFF done or empty
    uint16_t year;
    char newName[6];
    uint8_t reserved1;
    // A castle whose levelMax is 5 keeps 5 when this says 3.
    uint8_t newLevelMax;
    uint8_t newTownMax;
    uint8_t reserved2;
};
static_assert(sizeof(SiroRename) == 14);
static_assert(offsetof(SiroRename, castle) == 0);
static_assert(offsetof(SiroRename, year) == 2);
static_assert(offsetof(SiroRename, newName) == 4);
static_assert(offsetof(SiroRename, reserved1) == 10);
static_assert(offsetof(SiroRename, newLevelMax) == 11);
static_assert(offsetof(SiroRename, newTownMax) == 12);
static_assert(offsetof(SiroRename, reserved2) == 13);

#pragma pack(pop)
