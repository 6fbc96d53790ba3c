#pragma once

#include <cstdint>

// The player's military commands (軍備) in the current province. The row functions take the
// list buffer index and answer 0 when the pick was accepted, 1 when refused.

// Start functions, called by SelectCommand.
void BeginRecruit();
void BeginGunPurchase();
void BeginCorpsFormation();
void BeginStipendRaise();
void BeginBanishment();
void BeginRetirement();
void RunMobilizationRaise();
void RunMobilizationCut();
void BeginCastleWorks();
void BeginProvisionIncrease();

// 12 兵の募集
int PickRecruitGeneral(int index);
int UnpickRecruitGeneral(int index);
void ExecuteRecruit();
// 13 鉄砲購入
int PickGunPurchaseGeneral(int index);
int UnpickGunPurchaseGeneral(int index);
void ExecuteGunPurchase();
// 16 軍団編成
int PickCorpsFormationCastle(int index);
int UnpickCorpsFormationCastle(int index);
void OpenCorpsFormationPalette();
// 17 俸禄加増
int PickStipendRaiseGeneral(int index);
int UnpickStipendRaiseGeneral(int index);
void RedrawStipendRaise();
// 18 武将追放
int PickBanishmentGeneral(int index);
int UnpickBanishmentGeneral(int index);
int ExecuteBanishment();
// 19 武将隠居
int PickRetirementGeneral(int index);
int UnpickRetirementGeneral(int index);
int ExecuteRetirement();
// 24 城の普請
int PickCastleWorksCastle(int index);
int UnpickCastleWorksCastle(int index);
void ExecuteCastleWorks();
// 25 兵糧増加
int PickProvisionIncreaseCastle(int index);
int UnpickProvisionIncreaseCastle(int index);
void ExecuteProvisionIncrease();

// After a banishment every general of the house's corps loses loyalty / 10 (1 at least left).
void LowerLoyaltyAfterBanishment(uint8_t house, int loyalty);
