#pragma once

#include <cstdint>

class TZmMDIClient;

// The player's house-list commands of the political phase: 33 援軍要請, 36 使者派遣, 37 大名従属,
// 38 大名臣従 and 39 同盟破棄. A corps of the current province goes as the envoy to a house
// picked in the daimyo list. Picks and outcomes return 0 when accepted or carried out.

void BeginReinforcementRequest(TZmMDIClient& mdi);
void BeginEnvoy(TZmMDIClient& mdi);
void BeginSubordination(TZmMDIClient& mdi);
void BeginVassalage(TZmMDIClient& mdi);
void BeginAllianceBreak(TZmMDIClient& mdi);

int PickReinforcementRequestCorps(TZmMDIClient& mdi, int index);
int PickEnvoyCorps(TZmMDIClient& mdi, int index);
int PickSubordinationCorps(TZmMDIClient& mdi, int index);
int PickVassalageCorps(TZmMDIClient& mdi, int index);
int PickAllianceBreakCorps(TZmMDIClient& mdi, int index);
int UnpickReinforcementRequestCorps(TZmMDIClient& mdi, int index);
int UnpickEnvoyCorps(TZmMDIClient& mdi, int index);
int UnpickSubordinationCorps(TZmMDIClient& mdi, int index);
int UnpickVassalageCorps(TZmMDIClient& mdi, int index);
int UnpickAllianceBreakCorps(TZmMDIClient& mdi, int index);

void OpenReinforcementRequestHouseList(TZmMDIClient& mdi);
void OpenEnvoyHouseList(TZmMDIClient& mdi);
void OpenSubordinationHouseList(TZmMDIClient& mdi);
void OpenVassalageHouseList(TZmMDIClient& mdi);
void OpenAllianceBreakHouseList(TZmMDIClient& mdi);

int ExecuteReinforcementRequest(TZmMDIClient& mdi);
int ExecuteEnvoy(TZmMDIClient& mdi);
int ExecuteSubordination(TZmMDIClient& mdi);
int ExecuteVassalage(TZmMDIClient& mdi);
int ExecuteAllianceBreak(TZmMDIClient& mdi);

// The envoy pick shared with 朝廷使者: an acted corps, or one led by the head, is refused;
// an accepted row is marked.
int PickEnvoyCorpsRow(int index);
// The corps of the marked row of the corps list; kNoCorps none.
uint16_t MarkedListCorps();
