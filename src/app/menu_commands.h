#pragma once

#include <cstdint>

class TCommandEnabler;
class TZmMDIClient;

// The menu commands the MDI client handles (all but help and exit's own road); false when
// the id is not one of them.
bool RunMenuCommand(TZmMDIClient& client, uint32_t id);
// Greys and checks a menu item of those commands; false when the id is not one of them.
bool EnableMenuCommand(TCommandEnabler& ce);
