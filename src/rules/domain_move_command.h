#pragma once

#include "platform/core/geometry.h"

class TZmMDIClient;

// 領内移動: a corps of the current province moves to another castle of the house, picked on
// the castle map; the command stays open while CP and gold last.

void BeginDomainMove(TZmMDIClient& client);
// The corps row: 0 when it waits for its destination.
int PickDomainMoveCorps(TZmMDIClient& client, int index);
int UnpickDomainMoveCorps(TZmMDIClient& client, int index);
// The destination castle: 0 when the corps moved.
int PickDomainMoveCastle(TZmMDIClient& client, int castle);
// A national-map click (picture point) while the destination is awaited: a lit province
// becomes the current one.
void HoverDomainMoveProvince(TZmMDIClient& client, TPoint at);
void ResetDomainMove(TZmMDIClient& client);
void RestoreDomainMoveFocus(TZmMDIClient& client);
// The list closes: the map and palettes as before the command.
void RedrawDomainMove(TZmMDIClient& client);
// Lights the provinces holding a selectable castle.
void ColourDomainMoveProvinces();
