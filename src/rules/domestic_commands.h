#pragma once

// The player's political commands on his own land, with a corps of the current province:
// 28 治水開墾, 29 楽市楽座, 30 鉱山開発. Picks take a list buffer index and return 0 when the
// row is marked, 1 when refused; a follow-up asks for each marked row and returns 0 when one
// was carried out.

void BeginFloodControl();
int PickFloodControlCorps(int index);
int UnpickFloodControlCorps(int index);
int ExecuteFloodControl();

void BeginFreeMarket();
int PickFreeMarketCorps(int index);
int UnpickFreeMarketCorps(int index);
int ExecuteFreeMarket();

void BeginMineDevelopment();
int PickMineDevelopmentCorps(int index);
int UnpickMineDevelopmentCorps(int index);
int ExecuteMineDevelopment();
