#pragma once

// Deletes the castle map window and every open palette but the national map,
// the province report, the second list, the daimyo information palette, the
// organisation window and the battle window.
void CloseAllPalettes();
