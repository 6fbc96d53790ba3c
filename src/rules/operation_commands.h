#pragma once

// The player's operations commands, started from the command palette.

// 44 作戦行動: a corps of the current province is ordered against a linked castle.
void BeginCampaign();
int PickCampaignCorps(int index);
int UnpickCampaignCorps(int index);
void AskCampaignTarget();
int PickCampaignTarget(int castle);

// 48 総動員: one question, then the command ends.
void RunGeneralMobilization();

// 52 城の破壊, 53 兵糧減少, 54 敵の混乱: a corps, then a linked enemy castle to plot against.
// The three share their list functions; the running command tells them apart.
void BeginSabotage();
void BeginProvisionBurning();
void BeginEnemyConfusion();
int PickPlotCorps(int index);
void OpenPlotCastleList();
int PickPlotCastle(int index);
int ConfirmPlot();
// The right-button picks of the plot lists.
int IgnorePlotAltPick(int index);
