#include "screen/screen_view.h"

namespace {
// Tests meet the rules as the game does, through the windows, unless they install a view.
const bool screenViewInstalled = (InstallScreenView(), true);
}  // namespace
