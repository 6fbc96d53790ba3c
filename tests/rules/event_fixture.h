#pragma once

#include <functional>
#include <memory>

#include "data/record_fixture.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/ui/window_manager.h"

// Empty records on a headless desktop with an application, so that the pauses and
// questions of a step really run; `onPass` looks at the screen on every loop pass.
class EventFixture : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        auto b = std::make_unique<HeadlessBackend>();
        backend = b.get();
        Platform::Start(std::move(b));
        app = std::make_unique<TApplication>("test");
        backend->SetPassHook([this] {
            if (onPass) onPass();
        });
    }
    void TearDown() override {
        backend->SetPassHook({});
        app.reset();
        Platform::Stop();
    }

    // A fresh start inside one test.
    void Reset() {
        TearDown();
        SetUp();
    }
    // The first top-level window of kind W, shown or not; null for none.
    template <class W>
    static W* FindTopLevel() {
        for (TWindow* w : Platform::Get().Windows().TopLevels())
            if (auto* found = dynamic_cast<W*>(w)) return found;
        return nullptr;
    }

    HeadlessBackend* backend = nullptr;
    std::unique_ptr<TApplication> app;
    std::function<void()> onPass;
};
