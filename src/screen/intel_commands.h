#pragma once

#include <cstdint>

// The intelligence commands that live in the national map's click modes: 9 国情報 and the
// overlays 56-59; and the begins of the corps and generals lists (10, 11).
void BeginCountryInfo();
void BeginCorpsList();
void BeginGeneralList();
void ShowOwnProvinces();
void ShowAlliedProvinces();
void ShowVassalProvinces();
void ShowGunProvinces();

// The left click of mode 8 (picture coordinates).
void PickCountryInfoProvince(int x, int y);
void OpenCountryInfoPalette();
void EndCountryInfo();
void EndOwnProvinces();
void EndAlliedProvinces();
void EndVassalProvinces();
void EndGunProvinces();

// The command's bracketed label with the phase name, into messagePrefix.
void SetIntelPrefix(const char* format);

// Makes the province current and highlighted and shows it on the castle map; 0xFF nothing.
void HighlightPickedProvince(uint8_t province);
// Colours every province by the weighted share of its castles marked `mark` (allegiance).
void ColourProvincesByShare(uint8_t mark);
// 100 x weight of the province's castles marked `mark` / weight of all, where a castle weighs
// terrain + level; 0 when they weigh nothing.
int CastleStrengthShare(uint8_t province, uint8_t mark);
// The map in the player's colours with the current province highlighted.
void RestorePlayerMapColours();
