#pragma once

// Relations cool towards the middle as the game's stage advances.
void DriftRelations();
// Shuffles the houses' and the independents' orders; an overlord acts before its vassals.
void ShuffleTurnOrder();
