#pragma once

// What the player's house may do again at the start of each of its turns.
void ResetPlayerMilitaryTurn();
void ResetPlayerPoliticalTurn();
void ResetPlayerOperationsTurn();
// Raises the game stage from the largest house's kokudaka; at the first rise the houses give
// up the goals they hardly hold.
void UpdateGameStage();
