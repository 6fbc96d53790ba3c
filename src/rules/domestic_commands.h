#pragma once

class TZmMDIClient;

// The player's political commands on his own land, with a corps of the current province:
// 28 治水開墾, 29 楽市楽座, 30 鉱山開発. Picks take a list buffer index and return 0 when the
// row is marked, 1 when refused; a follow-up asks for each marked row and returns 0 when one
// was carried out.

void BeginFloodControl(TZmMDIClient& client);
int PickFloodControlCorps(TZmMDIClient& client, int index);
int UnpickFloodControlCorps(TZmMDIClient& client, int index);
int ExecuteFloodControl(TZmMDIClient& client);

void BeginFreeMarket(TZmMDIClient& client);
int PickFreeMarketCorps(TZmMDIClient& client, int index);
int UnpickFreeMarketCorps(TZmMDIClient& client, int index);
int ExecuteFreeMarket(TZmMDIClient& client);

void BeginMineDevelopment(TZmMDIClient& client);
int PickMineDevelopmentCorps(TZmMDIClient& client, int index);
int UnpickMineDevelopmentCorps(TZmMDIClient& client, int index);
int ExecuteMineDevelopment(TZmMDIClient& client);
