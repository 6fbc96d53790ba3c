#pragma once

// Puts the game's globals back to their start-up values when a fixture begins and again
// when it ends, so that no test sees what another left: the records and renames, SysDat,
// Game (the list buffer with it), Display, Settings and the window slots, the lists' hover
// and sort state, the message line, the phases' turn positions, the battle, and the
// screen's view installed.
class GameGlobalsGuard {
  public:
    GameGlobalsGuard() { ResetGameGlobals(); }
    ~GameGlobalsGuard() { ResetGameGlobals(); }
    GameGlobalsGuard(const GameGlobalsGuard&) = delete;
    GameGlobalsGuard& operator=(const GameGlobalsGuard&) = delete;

  private:
    static void ResetGameGlobals();
};
