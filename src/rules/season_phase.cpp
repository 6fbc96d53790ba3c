/*
 * Runs the season update as a table of sub-steps picked by the step code. RunSeasonPhase handles
 * the opening step itself and passes later ones to RunSeasonStep, which calls one entry per code.
 * The entries share the global records, so their order in the table is the order of the season's
 * effects.
 */
#include "rules/season_phase.h"

#include <iterator>

#include "data/game_files.h"
#include "data/game_records.h"
#include "media/sound_cues.h"
#include "rules/game_steps.h"
#include "rules/game_view.h"
#include "rules/house_levels.h"
#include "rules/house_succession.h"
#include "rules/people_events.h"
#include "rules/random_events.h"
#include "rules/season_calendar.h"
#include "rules/season_economy.h"
#include "rules/season_generals.h"
#include "rules/season_growth.h"
#include "rules/turn_order.h"

namespace {

// Sub-steps in the order of the step table, from 0x04010000.
void (*const kSeasonSteps[])() = {
    BeginSeasonUpdate,   AdvanceCalendar,
    UpdateTroopCap,      ClearMobilizationFlags,
    ResetCorpsForSeason, GrowProvincesAndCastles,
    UpdateDaimyoLevels,  RunPeopleEvents,
    ResolveSuccession,   DriftLoyalty,
    RunRandomEvents,     PayIncome,
    PayAutumnUpkeep,     UpdateProvincesForSeason,
    RegenerateCp,        DriftRelations,
    StirMonto,           TrainGenerals,
    DriftUnseenGenerals, ShuffleTurnOrder,
    MakeCorpsHereditary, GrowKokudakaMax0To3,
    AppendChronicle,
};
// The step codes run up to 0x17, so adding or dropping an entry must go with a change to the
// codes.
static_assert(std::size(kSeasonSteps) == 0x17);

}  // namespace

void BeginSeasonUpdate() {
    // RunSeasonPhase accepts a new update in phase 6; leaving that value here marks the update as
    // begun.
    SysDat.phase = 1;
    Game.messagePrefix[0] = '\0';
    Display.MapRecolourHold = 0;
    Game.currentHouse = SysDat.playerHouse;
    View().RefreshPalettes();
    View().ColourProvincesByMode(SysDat.playerHouse, 3);
}

void RunSeasonStep(uint32_t step) {
    // The code 0x04030000 gives 3 and so runs entry 2, UpdateTroopCap. Index 0 is the opening
    // step, which has no entry.
    const uint32_t index = (step - StepSeason) >> 16;
    if ((step & 0xFF000000u) != StepSeason || index < 1 || index > std::size(kSeasonSteps)) return;
    kSeasonSteps[index - 1]();
}

void RunSeasonPhase(GameSteps& steps) {
    const uint32_t step = steps.Step();
    if (step != StepSeason) return RunSeasonStep(step);
    // A game saved inside a house phase resumes there without this season's update.
    if (SysDat.phase != 6) return steps.SeekTo(StepCheckData);
    Game.turnResumed = 1;
    View().PlayMusicTrack(MusicSeasonUpdate);
}
