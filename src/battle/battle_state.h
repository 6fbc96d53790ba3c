#pragma once

#include <cstdint>

// One general with his share of his corps' troops.
struct BattleUnit {
    int16_t general;   // -1 empty slot
    int16_t soldiers;  // in tens
    int16_t guns;      // in tens
    int16_t morale;
    int16_t maxMorale;
    uint8_t position;  // 0-4 front, 5 detached, 6 reserve; 0xFF empty slot
    uint8_t attack;
    uint8_t moraleGain;
    uint8_t acted;
    uint8_t fate;  // 0 unhurt, 1 wounded, 2 killed
    uint8_t splitOff;
};

struct BattleSide {
    char name[12];
    uint8_t house;  // 0xFF independents
    uint8_t unitCount;
    int16_t soldiers;  // in tens
    int16_t guns;      // in tens
    uint8_t formation;
};

enum BattleOutcome : int16_t {
    OutcomeFieldBattle = 0,
    OutcomeSiege = 1,
    OutcomeAttackerWithdrew = 2,
    OutcomeDefenderWithdrew = 3,
    OutcomeAttackerRouted = 4,
    OutcomeCastleFell = 5,
};

enum BattleWatchMode : int16_t {
    WatchNone = 0,  // the player's house takes no part: nothing is shown
    WatchAttacking = 1,
    WatchDefending = 2,
};

inline constexpr uint8_t kUnitReserve = 6;
inline constexpr uint8_t kNoPosition = 0xFF;
inline constexpr int kUnitSlots = 12;  // 4 x corps group + member

// The battle being fought; every battle step reads and writes it directly.
struct BattleState {
    int32_t orders[2][6];
    uint16_t castle;
    uint16_t province;
    int16_t watchMode;
    int16_t outcome;
    uint8_t attackerSide;
    uint8_t defenderSide;
    uint8_t weather;
    uint8_t weatherClass;
    uint8_t mover;
    int16_t round;
    BattleUnit units[2][kUnitSlots];
    uint8_t positions[2][6][4];
    BattleSide sides[2];
    uint8_t board[7][8];
    uint8_t prevBoard[7][8];
    uint8_t playerTurn;
    uint8_t orderEnabled[6];
    uint8_t siegeFlags[4];
    uint8_t neighbourhood[9];
    uint8_t formationSlots[15];
    int16_t holdOrRetreat[3];
};

extern BattleState Battle;
// 2 while a message about side 1 is shown, else 1: the colour of the message popup.
extern uint8_t BattleMessageSide;

inline const BattleSide& AttackerSide() {
    return Battle.sides[Battle.attackerSide];
}
inline const BattleSide& DefenderSide() {
    return Battle.sides[Battle.defenderSide];
}
