#include <gtest/gtest.h>

#include "app/app_hooks.h"

namespace {

// The tests run the game's own file layer, sound cues and slot loads as the program does.
class AppHooksEnvironment : public testing::Environment {
  public:
    void SetUp() override { InstallAppHooks(); }
};

const testing::Environment* const installed =
    testing::AddGlobalTestEnvironment(new AppHooksEnvironment);

}  // namespace
