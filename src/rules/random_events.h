#pragma once

// The season's chance events: weather, harvests, famine and epidemic, then the uprisings,
// the houses' events and the visits, each with its news.
void RunRandomEvents();

// The blocks, each behind its own dice; the season gates are RunRandomEvents'.
void RunEarthquake();
bool RunHeavyRain();  // true with a hit
void RunDrought();
void RunTyphoon();
void RunHeavySnow();
bool RunBadHarvest();  // true with a hit
void RunGoodHarvest();
void RunFamine();
void RunEpidemic();
