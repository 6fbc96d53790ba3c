/*
 * Runs the three house phases as one step machine, with a small table per phase for what differs.
 * A phase starts, then loops through choosing a house, running its turn and moving on until the
 * turn order is used up. Between steps the state lives in PhaseTurnPosition and Game.currentHouse,
 * so choosing must come before the turn. The player's turn stays within the house-turn step and is
 * split further by the full step code.
 */
#include "rules/house_phases.h"

#include <cstdio>
#include <string>

#include "data/game_records.h"
#include "data/name_text.h"
#include "data/province_rules.h"
#include "media/sound_cues.h"
#include "rules/game_steps.h"
#include "rules/game_view.h"
#include "rules/house_thinking.h"
#include "rules/player_turn_resets.h"

int32_t PhaseTurnPosition[3] = {};

namespace {

constexpr int32_t kTurnPositions = kDaimCount;

// What differs between the three phases.
struct HousePhase {
    uint32_t code;
    // SysDat.phase must equal this for the phase to start. The begin function then raises it by
    // one, so military needs 1 and leaves 2, which is what political needs.
    uint8_t counterNeeded;
    void (*begin)();
    void (*playerTurn)(uint32_t code);
    const char* thinkingMessage;
    void (*think)(uint8_t house);
    void (*reset)();
};

const HousePhase kMilitary{StepMilitary,           1,
                           BeginMilitaryPhase,     BeginPlayerMilitaryTurn,
                           "%8s家の軍備思考中",    ThinkMilitary,
                           ResetPlayerMilitaryTurn};
const HousePhase kPolitical{StepPolitical,           2,
                            BeginPoliticalPhase,     BeginPlayerPoliticalTurn,
                            "%8s家の政略思考中",     ThinkPolitics,
                            ResetPlayerPoliticalTurn};
const HousePhase kOperations{StepOperations,           3,
                             BeginOperationsPhase,     BeginPlayerOperationsTurn,
                             "%8s家の作戦思考中",      ThinkOperations,
                             ResetPlayerOperationsTurn};

// Relies on the phase codes lying 1 << 24 apart, counted from StepMilitary: a code 0x02000000
// above it gives index 2. A phase code outside that spacing would index past the array.
int32_t& PositionOf(const HousePhase& phase) {
    return PhaseTurnPosition[(phase.code - StepMilitary) >> 24];
}

// The house's head leads or serves in a corps.
bool HouseActs(uint8_t house) {
    const uint16_t head = Daim[house].head;
    return head != kNoGeneral && Busyo[head].corps != kNoCorps;
}

// The house must have a head, which HouseActs has confirmed before this is called. Exactly six
// bytes of the name are taken, so it needs no terminator in the record.
void ShowThinking(const HousePhase& phase, uint8_t house) {
    std::string name(Busyo[Daim[house].head].name, 6);
    FormatBusyoName(name);
    char text[64];
    std::snprintf(text, sizeof text, phase.thinkingMessage, name.c_str());
    View().ShowMessage(text);
    View().ColourProvincesByMode(house, 1);
}

void StartPhase(const HousePhase& phase, GameSteps& command) {
    if (Game.turnEnabled != 1) return command.SeekTo(StepCheckData);
    if (phase.code == StepMilitary)
        View().PlayMusicTrack(MusicHouseLevel0 + Daim[SysDat.playerHouse].level);
    if (SysDat.phase != phase.counterNeeded) return command.SeekTo(StepCheckData);
    phase.begin();
    PositionOf(phase) = 0;
}

// Passes over houses that cannot act without leaving the step. A plain return means a house was
// chosen and stands in Game.currentHouse for HouseTurn; running out of positions ends the phase
// through StepCheckData.
void SelectHouse(const HousePhase& phase, GameSteps& command) {
    int32_t& position = PositionOf(phase);
    const uint8_t player = SysDat.playerHouse;
    for (;;) {
        if (Game.turnResumed == 1) {
            Game.currentHouse = SysDat.houseOrder[position];
        } else {
            // The first turn after a load: the houses before the player acted before the save.
            while (position < kTurnPositions && SysDat.houseOrder[position] != player) ++position;
            // Without the player in the order the position is now past the end and must not be
            // used as an index.
            if (position == kTurnPositions) return command.SeekTo(StepCheckData);
            Game.currentHouse = player;
        }
        const uint8_t house = uint8_t(Game.currentHouse);
        // Tested before HouseActs, so the player gets a turn even when the head serves in no
        // corps.
        if (house == player) return View().ShowMessage("");
        if (HouseActs(house)) return ShowThinking(phase, house);
        if (Game.turnEnabled != 1) return command.SeekTo(StepCheckData);
        if (++position >= kTurnPositions) return command.SeekTo(StepCheckData);
    }
}

// A computer house finishes within one call and moves on. The player's branch returns without
// seeking and hands over the full code, because beginning, polling and ending are told apart
// there.
void HouseTurn(const HousePhase& phase, GameSteps& command) {
    const uint8_t house = uint8_t(Game.currentHouse);
    if (house == SysDat.playerHouse) return phase.playerTurn(uint32_t(command.Code()));
    if (Game.turnResumed == 1 && HouseActs(house)) phase.think(house);
    command.SeekTo(phase.code + PhaseNextHouse);
}

// Takes back the colouring set by ShowThinking, then advances the position. After the last house
// the increment reaches kTurnPositions, and the step falls through with the message cleared
// instead of looping.
void EndHouseTurn(const HousePhase& phase, GameSteps& command) {
    View().ColourProvincesByMode(uint8_t(Game.currentHouse), 3);
    if (Game.turnEnabled != 1) return;
    if (++PositionOf(phase) < kTurnPositions) return command.SeekTo(phase.code + PhaseSelectHouse);
    View().ShowMessage("");
}

void RunHousePhase(const HousePhase& phase, GameSteps& command) {
    switch (command.Step() - phase.code) {
        case 0:
            return StartPhase(phase, command);
        case PhaseSelectHouse:
            return SelectHouse(phase, command);
        case PhaseHouseTurn:
            return HouseTurn(phase, command);
        case PhaseNextHouse:
            return EndHouseTurn(phase, command);
    }
}

void PlayerTurn(const HousePhase& phase, uint32_t code) {
    switch (code - phase.code) {
        case PhaseHouseTurn: {
            // In the first turn after a load the reset is skipped, so the player's progress in the
            // saved turn is kept. The flag is set only after this test, and from then on
            // SelectHouse follows the turn order normally.
            if (Game.turnResumed == 1) phase.reset();
            Game.turnResumed = 1;
            Game.playerActing = 1;
            const uint16_t corps = Busyo[Daim[SysDat.playerHouse].head].corps;
            // Moves the map to the castle of the head's corps; with no corps the current province
            // stays as it was.
            if (corps != kNoCorps) Display.CurrentProvince = GetCastleProvince(Gun[corps].castle);
            Display.MapRecolourHold = 0;
            View().RefreshPalettes();
            return View().BeginCommandPhase();
        }
        case PlayerTurnPoll:
            return View().PollCommandPhase();
        case PlayerTurnEnd:
            return View().EndCommandPhase();
    }
}

// The counter passed in is the one the next phase needs, so starting the same phase again is
// turned away by StartPhase.
void BeginPhase(uint8_t counter) {
    SysDat.phase = counter;
    Display.MapRecolourHold = 0;
    View().RefreshYearPalette();
}

}  // namespace

void BeginMilitaryPhase() {
    BeginPhase(2);
    UpdateGameStage();
}
void BeginPoliticalPhase() {
    BeginPhase(3);
}
void BeginOperationsPhase() {
    BeginPhase(4);
}

void BeginPlayerMilitaryTurn(uint32_t code) {
    PlayerTurn(kMilitary, code);
}
void BeginPlayerPoliticalTurn(uint32_t code) {
    PlayerTurn(kPolitical, code);
}
void BeginPlayerOperationsTurn(uint32_t code) {
    PlayerTurn(kOperations, code);
}

void RunMilitaryPhase(GameSteps& steps) {
    RunHousePhase(kMilitary, steps);
}
void RunPoliticalPhase(GameSteps& steps) {
    RunHousePhase(kPolitical, steps);
}
void RunOperationsPhase(GameSteps& steps) {
    RunHousePhase(kOperations, steps);
}
