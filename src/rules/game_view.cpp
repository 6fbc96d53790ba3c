/*
 * Keeps a single view pointer, which View() dereferences unchecked, so InstallView must run first.
 */
#include "rules/game_view.h"

namespace {
GameView* installed = nullptr;
}  // namespace

GameView& View() {
    return *installed;
}

GameView* InstallView(GameView* view) {
    GameView* previous = installed;
    installed = view;
    return previous;
}
