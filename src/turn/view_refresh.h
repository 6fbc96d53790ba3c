#pragma once

// Redraws the national map with every province neutral, unless recolouring is held.
void RedrawMainMap();
// The year, house and province palettes.
void RefreshPalettes();
// The palettes, then the national map; the castle map shows the current province.
void RefreshAllViews();
// After a province was clicked: the views without recolouring the map, then the palettes.
void RefreshPalettesAndSubMap();
