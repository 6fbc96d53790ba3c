#pragma once

// Opens the running command's list (Game.commandNumber) or, when a list is open, refills it.
// Commands without a list, or whose list functions are not bound, open nothing.
void OpenCommandList();
// Centres the current province on the castle map.
void ShowCurrentProvinceOnSubMap();
