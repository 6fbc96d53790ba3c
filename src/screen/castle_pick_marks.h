#pragma once

// Every castle's pickMark back to 0 (selectable), then the castle map's icons redrawn.
void ClearCastlePickMarks();
void DrawAllCastleIcons();
