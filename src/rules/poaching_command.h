#pragma once

#include <cstdint>

// 武将引抜: a corps of the current province tries to win over a general of another house or
// of the independents standing in or next to the province. Picks return 0 when the row is
// marked, 1 when refused; the confirmation returns 0 when the attempt was made.

void BeginPoaching();
int PickPoachingCorps(int index);
int UnpickPoachingCorps(int index);
// The generals list of the second step, for the corps marked in the first.
void OpenPoachingGeneralList();
int PickPoachingGeneral(int index);
int UnpickPoachingGeneral(int index);
int ConfirmPoaching();
// The acting corps' house pays 3 CP and the attempt is decided and shown; true when won.
bool ExecutePoaching(uint16_t actingCorps, uint16_t general);
