#pragma once

class BattleView;

// The siege of the battle's castle: from the held, withdrawn or routed defenders (outcome 1, 3,
// 5) to a castle held (2), given up by agreement (3) or fallen (5).
void RunSiegeBattle(BattleView* view);

// Its steps, in their order.
void PrepareSiegeStrengths(BattleView* view);
void ChooseHoldOrRetreat(BattleView* view);
void AwardSiegeExperience(BattleView* view);
void NegotiateOrSortie(BattleView* view);
void RestoreFallenMembers(BattleView* view);

// 1 when the attacker refuses the starving garrison's terms.
int AttackerRejectsTerms();

// "篭城", "退却", "－－" by hold-or-retreat state.
extern const char* const HoldStateWords[3];
