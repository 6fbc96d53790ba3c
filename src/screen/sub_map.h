#pragma once

// Redraws every castle icon of the open castle map.
void RedrawSubMapCastles();
