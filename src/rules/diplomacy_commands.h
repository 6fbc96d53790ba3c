#pragma once

#include <cstdint>

// The player's house-list commands of the political phase: 33 援軍要請, 36 使者派遣, 37 大名従属,
// 38 大名臣従 and 39 同盟破棄. A corps of the current province goes as the envoy to a house
// picked in the daimyo list. Picks and outcomes return 0 when accepted or carried out.

void BeginReinforcementRequest();
void BeginEnvoy();
void BeginSubordination();
void BeginVassalage();
void BeginAllianceBreak();

int PickReinforcementRequestCorps(int index);
int PickEnvoyCorps(int index);
int PickSubordinationCorps(int index);
int PickVassalageCorps(int index);
int PickAllianceBreakCorps(int index);
int UnpickReinforcementRequestCorps(int index);
int UnpickEnvoyCorps(int index);
int UnpickSubordinationCorps(int index);
int UnpickVassalageCorps(int index);
int UnpickAllianceBreakCorps(int index);

void OpenReinforcementRequestHouseList();
void OpenEnvoyHouseList();
void OpenSubordinationHouseList();
void OpenVassalageHouseList();
void OpenAllianceBreakHouseList();

int ExecuteReinforcementRequest();
int ExecuteEnvoy();
int ExecuteSubordination();
int ExecuteVassalage();
int ExecuteAllianceBreak();

// The envoy pick shared with 朝廷使者: an acted corps, or one led by the head, is refused;
// an accepted row is marked.
int PickEnvoyCorpsRow(int index);
// The corps of the marked row of the corps list; kNoCorps none.
uint16_t MarkedListCorps();
