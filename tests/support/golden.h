#pragma once

#include <string>

#include "platform/gfx/surface.h"

// Compares a picture pixel for pixel with tests/<relative>.png; with
// ORVANTI_UPDATE_GOLDENS=1 the golden file is written instead.
void ExpectMatchesGolden(const Surface& picture, const std::string& relative);
