/*
 * Runs the game as a table of steps, one entry per call of RunGameStep, which suspends the cursor
 * while the handler works and resumes it afterwards. The loops of the game are jumps: test entries
 * read startFlag, gameRunning and turnEnabled in Game and use SeekTo to choose the entry that runs
 * next. An exception from a handler ends in RunGameStep, which reports it and closes the client.
 */
#include "turn/game_step.h"

#include <stdexcept>

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/data_check.h"
#include "data/game_files.h"
#include "data/game_records.h"
#include "data/program_hooks.h"
#include "media/sound_cues.h"
#include "platform/ui/message_box.h"
#include "rules/campaign_resolution.h"
#include "rules/ending_check.h"
#include "rules/house_phases.h"
#include "rules/independents_phase.h"
#include "rules/season_phase.h"
#include "screen/sub_map.h"
#include "turn/view_refresh.h"

namespace {
// Kept between calls because the question and the opening of the game are separate steps, run in
// different passes.
int32_t StartChoice = 0;
bool failNextStep = false;

// Runs the handler of one phase byte; false when the table has no such phase.
bool RunPhase(TZmMDIClient* client, uint32_t phase) {
    ::MainCommand& command = client->MainCommand;
    switch (phase) {
        case StepResetTurn:
            ResetTurnState();
            break;
        case StepTestGame:
            if (Game.startFlag == 0) command.SeekTo(StepFinishGame);
            break;
        case StepAskStart:
            StartChoice = InstalledHooks().AskStartChoice();
            break;
        case StepCheckFiles:
            CheckScenarioFiles();
            break;
        case StepOpenGame:
            if (InstalledHooks().NewOrOpenGame(StartChoice) == 1) command.SeekTo(StepAskStart);
            break;
        case StepRedrawCastleMap:
            if (McSubMapClient* map = SubMapClient()) map->DrawAllCastleIcons();
            break;
        case StepEnterScenario:
            Game.gameRunning = 1;
            break;
        case StepTestScenario:
            // Reached from the turn loop only once turnEnabled is 0, so clearing gameRunning alone
            // does not stop the turns.
            if (Game.gameRunning == 0) command.SeekTo(StepTestGame);
            break;
        case StepEnterTurns:
            Game.turnEnabled = 1;
            break;
        case StepTestTurns:
            if (Game.turnEnabled == 0) command.SeekTo(StepTestScenario);
            break;
        case StepCheckData:
            CheckGameData();
            break;
        case StepSeason:
            RunSeasonPhase(command);
            break;
        case StepMilitary:
            RunMilitaryPhase(command);
            break;
        case StepPolitical:
            RunPoliticalPhase(command);
            break;
        case StepOperations:
            RunOperationsPhase(command);
            break;
        case StepIndependents:
            RunIndependentsPhase(command);
            break;
        case StepResolution:
            ResolveCampaigns(client);
            break;
        case StepCheckEnding:
            CheckEndingConditions(command);
            break;
        case StepLoopTurn:
            command.SeekTo(StepTestTurns);
            break;
        case StepFinishGame:
            FinishGame(client);
            break;
        default:
            return false;
    }
    return true;
}
}  // namespace

void FailNextGameStep() {
    failNextStep = true;
}

bool RunGameStep(TZmMDIClient* client) {
    ::MainCommand& command = client->MainCommand;
    // Read before Suspend, which would make every pass look nested.
    const bool nested = command.IsState(1);
    const uint32_t phase = command.Next();
    command.Suspend();
    try {
        // A nested pass does not use up the request, so the failure strikes a real step, and only
        // once.
        if (failNextStep && phase != 0xFF000000u) {
            failNextStep = false;
            throw std::runtime_error("step failure asked for");
        }
        if (!RunPhase(client, phase)) {
            // 0xFF000000 while suspended (a nested pass) or a code without a case.
            command.OnUnknownStep(phase);
            // A nested pass returns without Resume: the outer step is still running and lifts the
            // suspension itself when it finishes.
            return !nested;
        }
    } catch (...) {
        // The steps' last stop: a failure of any kind (a file, a picture, ...) ends
        // the game with this box.
        Settings.ConfirmQuit = 0;
        // Resume is not reached here, so idle passes while the box is open find the cursor
        // suspended and start no further step.
        MessageBox(client, "ゲーム中に問題が発生しました。終了します", "エラー",
                   MB_OK | MB_ICONINFORMATION);
        client->CloseSelf(true);
        return true;
    }
    // The cursor is a member of the client, so no handler may destroy the client before returning.
    command.Resume();
    return true;
}

void ResetTurnState() {
    StopMusic();
    // Released before the redraw, which leaves the map alone while recolouring is held.
    Display.MapRecolourHold = 0;
    RedrawMainMap();
    Game.startFlag = 1;
}

void FinishGame(TZmMDIClient* client) {
    StopMusicIfPlaying();
    client->CloseSelf(false);
}
