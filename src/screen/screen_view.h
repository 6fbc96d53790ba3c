#pragma once

// Installs the screen's view of the rules: the windows of the game.
void InstallScreenView();
