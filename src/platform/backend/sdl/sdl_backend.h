#pragma once

#include <memory>

#include "platform/backend/backend.h"

// A real window showing the desktop, scaled by a whole factor where it fits and shrunk
// smoothly where it does not. SIGINT and SIGTERM end the program at the next loop pass.
std::unique_ptr<Backend> CreateSdlBackend(const std::string& title, TSize desktop);

// What the window shows now, read back from its renderer.
Surface ReadSdlWindow(Backend& sdl);
// Resizes the window as the player's drag on its border would.
void ResizeSdlWindow(Backend& sdl, TSize to);
