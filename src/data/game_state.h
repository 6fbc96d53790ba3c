#pragma once

#include <cstdint>

class TFont;
class TPalette;

// One row of the shared list buffer.
struct ListEntry {
    int16_t id;     // record shown in the row; -1 empty
    uint8_t type;   // bits 0-6 row type (listColourMap index), bit 7 marked
    uint8_t value;  // per-command byte
    int16_t amount;
    uint8_t aux1;
    uint8_t aux2;
};
static_assert(sizeof(ListEntry) == 8);

inline constexpr int kListBufferSize = 256;

// The work block: never saved.
struct GameState {
    uint8_t listColourMap[8];
    ListEntry ListBuffer[kListBufferSize];
    char messageText[160];
    char nameText1[80];
    char nameText2[80];
    char nameText3[80];
    char messagePrefix[40];
    uint8_t startFlag;
    uint8_t gameRunning;
    uint8_t turnEnabled;
    uint8_t playerActing;
    uint16_t currentHouse;
    uint16_t turnResumed;
    uint8_t commandNumber;
    uint8_t CommandAvailability[61];  // per command: 0 available, else the reason code
    int16_t cmdTally;
    int16_t cmdTallyStep;
    int16_t cmdCost;
    int16_t cmdCostStep;
    // Operations: origin castle and corps of the campaign order being given.
    uint16_t campaignPick[2];
};

// Drawing state shared by all windows.
struct DisplayState {
    uint8_t pendingErrorFlag;
    char pendingErrorText[80];
    TFont* FontLarge;
    TFont* FontNormal;
    TFont* FontSmall;
    TPalette* GamePalette;
    int32_t WallpaperPattern;  // 0-9, -1 plain
    uint8_t MapRecolourHold;
    uint8_t CurrentProvince;
    uint8_t HoverProvince;
    int16_t ListTopIndex;
    uint8_t ListAltColumns;
};
