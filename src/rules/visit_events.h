#pragma once

// The season's mines, foreign ships and the visits that teach the generals; each block
// behind its own dice.
void RunMineFound();
void RunForeignShip();
void RunPhysicianVisit();
void RunSwordMasterVisit();
void RunMilitaryLecture();
void RunBooksArrive();
void RunMineExhausted();
