/*
 * Small queries over the house, corps and castle records; CompactFamilyList is the one that
 * writes.
 */
#include "rules/house_members.h"

#include "data/game_records.h"
#include "data/slot_lookups.h"

int CountHouseGenerals(uint8_t house) {
    if (house >= kDaimCount) return 0;
    int n = 0;
    for (uint16_t corps : Daim[house].corpsList) n += CountCorpsMembers(corps);
    return n;
}

int RateGeneral(uint16_t general) {
    if (general >= kBusyoCount) return 0;
    const BusyoData& b = Busyo[general];
    // Each value is divided before it is weighted, so remainders are lost: military 85, intellect
    // 72 and politics 64 give 8 + 14 + 18 = 40.
    return b.military / 10 + b.intellect / 10 * 2 + b.politics / 10 * 3;
}

uint16_t FindFamilyMember(uint8_t house, uint16_t general) {
    if (house >= kDaimCount) return kNotFound;
    for (uint16_t i = 0; i < 6; ++i)
        if (Daim[house].family[i] == general) return i;
    return kNotFound;
}

void CompactFamilyList(uint8_t house) {
    if (house >= kDaimCount) return;
    uint16_t* family = Daim[house].family;
    int n = 0;
    // The write position never passes the read position, so the list can be packed in place.
    for (int i = 0; i < 6; ++i)
        if (family[i] != kNoGeneral) family[n++] = family[i];
    while (n < 6) family[n++] = kNoGeneral;
}

int CountHouseCastles(uint8_t house) {
    int n = 0;
    for (const SiroData& s : Siro) n += s.owner == house;
    return n;
}
