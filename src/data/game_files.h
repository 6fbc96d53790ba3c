#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/slot_directory.h"
#include "data/slot_header.h"

struct SlotImage;

// Game directory indices: 0-7 the player's slots, 8-10 the automatic saves, 11-14 the scenarios.
inline constexpr int kAutoSaveMilitary = 8;
inline constexpr int kFirstScenario = 11;
inline constexpr int kPlayerSlots = 8;

// The headers the slot dialogs show, indexed like the directories.
extern SlotHeader SlotHeaderCache[kGameDirectoryCount];

// Gives every save slot that is missing an empty header, as the dialogs expect.
void MakeEmptySlots();
// Checks that the scenario files are there.
void CheckScenarioFiles();
// The header of a directory into SlotHeaderCache; a SYSTEM.BIN missing or unreadable shows as
// an empty slot.
void ReadSlotHeader(int index);
// The header of the running game, as a save writes it.
SlotHeader ComposeHeader();
// Every file of the directory, read and checked; null after the refusal's box.
std::unique_ptr<SlotImage> ReadCheckedSlot(int index);
// The load proper, from an image that passed its check.
void LoadSlotImage(int index, const SlotImage& image);
// Loads directory `index` into the records. A directory with a file missing, short or holding
// values the game cannot follow is refused with a box naming it, and nothing changes (false).
bool LoadGameData(int index);
// The seed the running game started or was loaded with.
uint16_t RunningGameSeed();
// Saves into directory 0-10. A failed save warns, keeps what the slot held
// before and answers false. 0xFFFF does nothing.
bool SaveGameToSlot(int index);
// The dialog line of a directory; true for a used slot or a scenario.
bool FormatSlotLine(int index, std::string& line);
// Appends the player's territory of this season to the chronicle.
void AppendChronicle();
// Appends a record of another kind (a battle) to the chronicle.
void AppendChronicleRecord(const void* record, long bytes);
// The 17 bytes of a territory snapshot: two bits of the house's share per province.
void ComposeTerritorySnapshot(uint8_t house, uint8_t out[17]);
