/*
 * Gives the record tests a common blank world in the global tables and helpers to place provinces,
 * castles, links and corps in it. SetUp clears the tables before each test, so a derived class
 * calls it first and builds afterwards. The helpers write to the globals directly, and Link and
 * Corps take the first free slots, so the order of calls decides the slot numbers a test may
 * expect.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "data/game_records.h"
#include "support/game_globals_guard.h"

// Empty records (every id field at its sentinel), the other game globals at their
// start-up values, and small builders for a few castles, corps and generals.
class RecordFixture : public ::testing::Test {
  protected:
    void SetUp() override { ClearRecords(); }

    // As a member it is built before SetUp runs and destroyed after the test has ended.
    GameGlobalsGuard globals;

    // Zero is a valid house, castle, corps and general number, so zeroed records alone would all
    // refer to record 0. The sentinels must therefore follow the memset.
    static void ClearRecords() {
        std::memset(Busyo, 0, sizeof Busyo);
        std::memset(Gun, 0, sizeof Gun);
        std::memset(Daim, 0, sizeof Daim);
        std::memset(Kuni, 0, sizeof Kuni);
        std::memset(Siro, 0, sizeof Siro);
        std::memset(&SysDat, 0, sizeof SysDat);
        for (auto& b : Busyo) b.corps = kNoCorps;
        for (auto& g : Gun) {
            for (int i = 0; i < 4; ++i) g.members[i] = kNoGeneral;
            g.castle = g.targetCastle = kNoCastle;
            g.lentBy = kNoHouse;
        }
        for (int h = 0; h < kDaimCount; ++h) {
            DaimData& d = Daim[h];
            d.head = kNoGeneral;
            for (int i = 0; i < 6; ++i) d.family[i] = kNoGeneral;
            for (int i = 0; i < 64; ++i) d.corpsList[i] = kNoCorps;
            for (int i = 0; i < 8; ++i) d.treatyHouses[i] = kNoHouse;
            d.courtTitle = 0xFF;
            // Each house starts as its own overlord; a plain 0 would name house 0.
            d.overlord = static_cast<uint8_t>(h);
        }
        for (auto& k : Kuni) {
            // First lies above last, so a loop from first to last has nothing to visit.
            k.firstCastle = 0xFFFF;  // no castles
            k.lastCastle = 0;
            k.ruler = kNoHouse;
        }
        for (auto& s : Siro) {
            for (int i = 0; i < 3; ++i) s.garrison[i] = s.attackers[i] = kNoCorps;
            for (int i = 0; i < 5; ++i) s.links[i] = kNoLink;
            s.owner = kNoHouse;
        }
        SysDat.soldierCap = 100;
    }

    // The last castle is part of the range: first 0 and last 3 make four castles.
    static void Province(uint8_t p, uint16_t first, uint16_t last, uint16_t kokudaka = 0) {
        Kuni[p].firstCastle = first;
        Kuni[p].lastCastle = last;
        Kuni[p].kokudaka = kokudaka;
    }

    // Touches these three fields alone, so a second call can change the owner while links and
    // garrison stay.
    static void Castle(uint16_t c, uint8_t owner, uint8_t level = 0, uint8_t terrain = 0) {
        Siro[c].owner = owner;
        Siro[c].level = level;
        Siro[c].terrain = terrain;
    }

    static void Link(uint16_t from, uint16_t to, int distance, bool sea = false) {
        for (int i = 0; i < 5; ++i)
            if (Siro[from].links[i] == kNoLink) {
                // One 16-bit word holds the castle number in the low bits, the distance above it
                // and the sea flag; the shift binds tighter than the |.
                Siro[from].links[i] = static_cast<uint16_t>(to | distance << kLinkDistanceShift |
                                                            (sea ? kLinkSeaRoute : 0));
                return;
            }
        // FAIL returns from this helper only; the calling test goes on, marked as failed.
        FAIL() << "castle " << from << " has no free link";
    }
    static void LinkBoth(uint16_t a, uint16_t b, int distance, bool sea = false) {
        Link(a, b, distance, sea);
        Link(b, a, distance, sea);
    }

    // A consistent corps: members point back at it, it stands in the castle's garrison
    // and, for a house, it is in the house's corps list.
    static void Corps(uint16_t corps, uint8_t house, uint16_t castle,
                      std::initializer_list<uint16_t> members) {
        int i = 0;
        for (uint16_t g : members) {
            Gun[corps].members[i++] = g;
            Busyo[g].corps = corps;
        }
        Gun[corps].castle = castle;
        for (int s = 0; s < 3; ++s)
            if (Siro[castle].garrison[s] == kNoCorps) {
                Siro[castle].garrison[s] = corps;
                break;
            }
        // Independents have no house record to enter; kNoHouse must not reach the Daim index
        // below.
        if (house == kNoHouse) return;
        // The first general of the first corps becomes head and later corps leave him in place, so
        // that list must not be empty.
        if (Daim[house].head == kNoGeneral) Daim[house].head = *members.begin();
        for (int s = 0; s < 64; ++s)
            if (Daim[house].corpsList[s] == kNoCorps) {
                Daim[house].corpsList[s] = corps;
                break;
            }
    }
};
