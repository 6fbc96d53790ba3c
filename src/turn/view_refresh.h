#pragma once

// Redraws the national map in the neutral look, unless recolouring is held.
void RedrawMainMap();
