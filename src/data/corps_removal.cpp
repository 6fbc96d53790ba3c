/*
 * Cuts the links that tie generals, corps, houses and castles together, clearing both ends of each
 * link it removes.
 */
#include "data/corps_removal.h"

#include "data/game_records.h"
#include "data/slot_lookups.h"

void RemoveGeneralFromCorps(uint16_t general) {
    if (general >= kBusyoCount) return;
    BusyoData& b = Busyo[general];
    // A general without a corps keeps his other fields untouched.
    if (b.corps == kNoCorps) return;
    const uint16_t slot = FindCorpsMemberSlot(general);
    // Must come before b.corps is reset, because that number still selects the corps.
    if (slot != kNotFound) Gun[b.corps].members[slot] = kNoGeneral;
    b.corps = kNoCorps;
    b.soldiers = 0;
    b.guns = 0;
    b.debutYear = 0xFF;
    b.debutProvince = kNoProvince;
    b.debutHouse = kNoHouse;
}

// The members keep their corps number; only RemoveGeneralFromCorps clears it.
void DisbandCorps(uint8_t house, uint16_t corps, uint16_t castle) {
    if (corps >= kGunCount) return;
    const uint16_t slot = FindDaimyoCorpsSlot(house, corps);
    if (house != kNoHouse && slot != kNotFound) Daim[house].corpsList[slot] = kNoCorps;
    if (castle < kSiroCount) {
        SiroData& siro = Siro[castle];
        // Searches both lists slot by slot and stops at the first match.
        for (int i = 0; i < 3; ++i) {
            if (siro.garrison[i] == corps) {
                siro.garrison[i] = kNoCorps;
                break;
            }
            if (siro.attackers[i] == corps) {
                siro.attackers[i] = kNoCorps;
                break;
            }
        }
    }
    Gun[corps].castle = kNoCastle;
    Gun[corps].flags = 0;
}
