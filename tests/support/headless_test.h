/*
 * Gives each test its own platform on a headless backend, started before the test body and stopped
 * after it, with the message box log emptied; tests inject input and read virtual time through the
 * backend.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/ui/message_box.h"

// A fresh headless platform for each test.
class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto b = std::make_unique<HeadlessBackend>();
        // The plain pointer is taken before ownership moves to the platform, and is valid only
        // until Stop.
        backend = b.get();
        Platform::Start(std::move(b));
        MessageBoxLog().clear();
    }
    void TearDown() override { Platform::Stop(); }

    uint64_t Now() const { return backend->Virtual().Now(); }
    void Click(TPoint p, int button = 0) {
        backend->Inject({InputEvent::MouseMove, p});
        backend->Inject({InputEvent::ButtonDown, p, button});
        backend->Inject({InputEvent::ButtonUp, p, button});
    }

    HeadlessBackend* backend = nullptr;
};
