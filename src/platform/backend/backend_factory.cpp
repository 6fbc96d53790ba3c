/*
 * Chooses the backend at run time: ORVANTI_BACKEND set to exactly "headless" gives the headless
 * one, and an unset variable or another value gives SDL.
 */
#include <cstdlib>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/platform.h"

std::unique_ptr<Backend> CreateBackend(const std::string& title) {
    const char* env = std::getenv("ORVANTI_BACKEND");
    const std::string choice = env ? env : "sdl";
    if (choice == "headless") return std::make_unique<HeadlessBackend>();
    return CreateSdlBackend(title, Platform::kDesktopSize);
}
