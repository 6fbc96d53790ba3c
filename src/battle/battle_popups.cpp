/*
 * Shows the battle's modal message boxes and timed pauses and plays its sound effects, with
 * nothing shown or played under WatchNone. The popup colour follows BattleMessageSide, which is
 * switched for the length of a single side message.
 */
#include "battle/battle_popups.h"

#include "app/widgets/inform.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "data/name_text.h"
#include "media/sound_cues.h"

void ShowBattleMessage(BattleClient* window, const std::string& text) {
    if (Battle.watchMode == WatchNone) return;
    std::string shown = text;
    // A text that counts as a long family name is reformatted; of the others, one padded on the
    // left loses just its first two blanks.
    if (IsLongFamilyName(shown))
        FormatBusyoName(shown);
    else if (shown.starts_with("  "))
        shown.erase(0, 2);
    const TColor back = BattleMessageSide == 2 ? TColor(128, 0, 0) : TColor(0, 0, 128);
    Inform popup(window, shown, TColor::White(), back);
    popup.Execute();
}

void ShowBattleSideMessage(BattleClient* window, int side, const std::string& text) {
    // The selector ends at 1 afterwards, whatever it held before the call.
    if (side == 1) BattleMessageSide = 2;
    ShowBattleMessage(window, text);
    BattleMessageSide = 1;
}

void ShowBattlePause(BattleClient* window) {
    ShowBattlePauseFor(window, 10);
}

void ShowBattlePauseFor(BattleClient* window, int32_t ticks) {
    if (Battle.watchMode == WatchNone) return;
    WaitWindow pause(window);
    SetInformCountdown(&pause, ticks);
    pause.Execute();
}

void PlayBattleSound(BattleClient*, int32_t effect) {
    if (Battle.watchMode != WatchNone) PlaySoundEffect(effect);
}
