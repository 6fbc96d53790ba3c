#pragma once

#include <memory>

#include "platform/backend/backend.h"

// A real window showing the desktop, scaled by a whole factor where it fits.
std::unique_ptr<Backend> CreateSdlBackend(const std::string& title, TSize desktop);
