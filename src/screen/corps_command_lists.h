#pragma once

// The corps lists that 武将引抜, 隣国工作, 朝廷使者, 城の破壊, 兵糧減少 and 敵の混乱 open for
// themselves (the other commands' lists open through OpenCommandList).

// Puts command `command`'s corps list, captioned `caption`, in the command list slot, the castle
// map picking corps for it; the window comes with CreateCommandList. Other commands open nothing.
void OpenCorpsCommandList(int command, const char* caption);
// Creates the window of the list in the command list slot.
void CreateCommandList();
