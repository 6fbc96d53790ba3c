/*
 * Asks a yes/no question in a modal window, with command switching blocked and the main command
 * suspended meanwhile.
 */
#include "turn/confirm.h"

#include "app/widgets/mc_select_yn.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"

int ConfirmDeclinedOn(TWindow* parent, const std::string& text, const char*, const char*) {
    // The two captions are accepted and not shown.
    Settings.CommandSwitchAllowed = 0;
    ::MainCommand* command = Settings.TheMdiClient ? &Settings.TheMdiClient->MainCommand : nullptr;
    // Only a suspension made here is lifted afterwards, so one already made by the caller stays in
    // force.
    const bool suspendedHere = command && command->IsState(2);
    if (suspendedHere) command->Suspend();
    McSelectYN question(parent, "確認");
    question.SetText(text, 309, 310, 311, 312);
    const int answer = question.Execute();
    question.Destroy();
    if (suspendedHere) command->Resume();
    Settings.CommandSwitchAllowed = 1;
    // Any result other than 1 counts as declined.
    return answer == 1 ? 0 : 1;
}

int ConfirmDeclined(const std::string& text, const char* caption1, const char* caption2) {
    return ConfirmDeclinedOn(Settings.TheMdiClient, text, caption1, caption2);
}
