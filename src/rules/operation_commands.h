#pragma once

class TZmMDIClient;

// The player's operations commands, started from the command palette.

// 44 作戦行動: a corps of the current province is ordered against a linked castle.
void BeginCampaign();
int PickCampaignCorps(TZmMDIClient& mdi, int index);
int UnpickCampaignCorps(TZmMDIClient& mdi, int index);
void AskCampaignTarget(TZmMDIClient& mdi);
int PickCampaignTarget(TZmMDIClient& mdi, int castle);

// 48 総動員: one question, then the command ends.
void RunGeneralMobilization();

// 52 城の破壊, 53 兵糧減少, 54 敵の混乱: a corps, then a linked enemy castle to plot against.
// The three share their list functions; the running command tells them apart.
void BeginSabotage();
void BeginProvisionBurning();
void BeginEnemyConfusion();
int PickPlotCorps(TZmMDIClient& mdi, int index);
void OpenPlotCastleList(TZmMDIClient& mdi);
int PickPlotCastle(TZmMDIClient& mdi, int index);
int ConfirmPlot(TZmMDIClient& mdi);
// The right-button picks of the plot lists.
int IgnorePlotAltPick(TZmMDIClient& mdi, int index);
