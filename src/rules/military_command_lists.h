#pragma once

// Binds the military command's functions to its list window (CommandListTable).
void BindMilitaryList(int command);
