#pragma once

// Generals due to appear join their house, an independent castle or, asked, the player.
void BringInGenerals();
