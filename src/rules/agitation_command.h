#pragma once

#include <cstdint>

// 隣国工作: a corps of the current province stirs up a neighbouring province against its ruler.
// Picks return 0 when the row is marked, 1 when refused; the confirmation returns 0 when the
// agitation was made.

void BeginAgitation();
int PickAgitationCorps(int index);
int UnpickAgitationCorps(int index);
// The provinces list of the second step, for the corps marked in the first.
void OpenAgitationProvinceList();
int PickAgitationProvince(int index);
int UnpickAgitationProvince(int index);
int ConfirmAgitation();
// The acting corps' house pays and the draw is shown; true when the agitation succeeded.
bool ExecuteAgitation(uint16_t actingCorps, uint8_t province);
// Gold of an agitation for the player's house level.
int AgitationGold();
