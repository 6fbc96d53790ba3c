#pragma once

#include <span>

#include "platform/ui/accelerators.h"
#include "platform/ui/menu.h"

// Menu 100 of the main frame and accelerator table 100.
extern const std::span<const TMenuResItem> MainMenuResource;
extern const std::span<const TAccelRes> MainAcceleratorResource;
