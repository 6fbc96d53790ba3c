#pragma once

// Every castle's pickMark back to 0 (selectable); the icons show it after DrawAllCastleIcons.
void ClearCastlePickMarks();
// The castle map's icons drawn again, while the map is open.
void DrawAllCastleIcons();
