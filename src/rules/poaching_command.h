#pragma once

#include <cstdint>

class TZmMDIClient;

// 武将引抜: a corps of the current province tries to win over a general of another house or
// of the independents standing in or next to the province. Picks return 0 when the row is
// marked, 1 when refused; the confirmation returns 0 when the attempt was made.

void BeginPoaching(TZmMDIClient& client);
int PickPoachingCorps(TZmMDIClient& client, int index);
int UnpickPoachingCorps(TZmMDIClient& client, int index);
// The generals list of the second step, for the corps marked in the first.
void OpenPoachingGeneralList(TZmMDIClient& client);
int PickPoachingGeneral(TZmMDIClient& client, int index);
int UnpickPoachingGeneral(TZmMDIClient& client, int index);
int ConfirmPoaching(TZmMDIClient& client);
// The acting corps' house pays 3 CP and the attempt is decided and shown; true when won.
bool ExecutePoaching(uint16_t actingCorps, uint16_t general);
