#pragma once

// 領内移動: a corps of the current province moves to another castle of the house, picked on
// the castle map; the command stays open while CP and gold last.

void BeginDomainMove();
// The corps row: 0 when it waits for its destination.
int PickDomainMoveCorps(int index);
int UnpickDomainMoveCorps(int index);
// The destination castle: 0 when the corps moved.
int PickDomainMoveCastle(int castle);
// A national-map click on `province` (-1 for none) while the destination is awaited: a lit
// province becomes the current one.
void HoverDomainMoveProvince(int province);
void ResetDomainMove();
void RestoreDomainMoveFocus();
// The list closes: the map and palettes as before the command.
void RedrawDomainMove();
// Lights the provinces holding a selectable castle.
void ColourDomainMoveProvinces();
