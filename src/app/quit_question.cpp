/*
 * Holds the command table still while the quit question is up, then either tears the command
 * windows down and rewinds the table, or lets it go on.
 */
#include "app/quit_question.h"

#include "app/widgets/mc_select_yn.h"
#include "app/window_layout.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/command_labels.h"
#include "data/game_records.h"
#include "turn/command_control.h"

bool AskQuitQuestion(TZmMDIClient* client) {
    SelectCommand(CommandQuit);
    ::MainCommand& command = client->MainCommand;
    // Only a table found in state 2 is suspended, so 中止 resumes just what was stopped here.
    const bool suspendedHere = command.IsState(2);
    if (suspendedHere) command.Suspend();
    McSelectYN question(client, "確認");
    question.SetText("ゲームを終了してもよろしいですか？", 309, 310, 311, 312);
    const int answer = question.Execute();
    question.Destroy();
    if (answer == 1) {
        CloseAllPalettes();
        // The slots are nulled so that no later lookup in WindowSlots finds a deleted window.
        for (WindowSlot slot : {SlotGunbiCmd, SlotSeiryakuCmd, SlotSakusenCmd}) {
            delete WindowSlots[slot];
            WindowSlots[slot] = nullptr;
        }
        command.Reset();
        Game.playerActing = 0;
        return true;
    }
    if (suspendedHere) command.Resume();
    return false;
}
