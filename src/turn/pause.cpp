/*
 * Blocks the caller in a modal wait window with a countdown of ticks.
 */
#include "turn/pause.h"

#include "app/widgets/inform.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"

void ShowPause(int32_t ticks) {
    WaitWindow pause(Settings.TheMdiClient);
    SetInformCountdown(&pause, ticks);
    pause.Execute();
}
