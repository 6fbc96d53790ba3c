#pragma once

#include <cstdint>
#include <string>

// House name: the head's family name, widened for texts.
std::string HouseNameText(uint8_t house);
// A general's full name, widened for texts.
std::string BusyoNameText(uint16_t general);
// A castle's name as stored.
std::string CastleText(uint16_t castle);
// Shows Game.messageText with the cue (-1 silent) and waits two seconds.
void Announce(int effect = 12);
// Leaves the message line empty after a step's announcements.
void EndAnnouncements();
// Draws the province on the national map in a display state.
void HighlightProvince(uint8_t province, int displayState);
// Announce with the province drawn held meanwhile and neutral after; no province for 0xFF.
void AnnounceInProvince(uint8_t province, int effect = 12);
