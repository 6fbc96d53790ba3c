#include "app/start_dialogs.h"

#include "platform/ui/message_box.h"

// Until the dialogs are built the player always cancels them.
int RunSlotDialog(TWindow*, bool, const std::array<std::string, 11>&, const std::array<bool, 11>&) {
    return IDCANCEL;
}
int RunScenarioDialog(TWindow*, const std::array<std::string, 4>&) {
    return IDCANCEL;
}
