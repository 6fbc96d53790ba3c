#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/application.h"
#include "platform/core/platform.h"

// A headless desktop with an application object; windows are driven by
// injected input and pumped loop passes on the virtual clock.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto b = std::make_unique<HeadlessBackend>();
        backend = b.get();
        Platform::Start(std::move(b));
        app = std::make_unique<TApplication>("test");
    }
    void TearDown() override {
        backend->SetPassHook({});
        app.reset();
        Platform::Stop();
    }

    TWindowManager& Wm() { return Platform::Get().Windows(); }
    uint64_t Now() { return Platform::Get().Now(); }

    void Move(TPoint p) { backend->Inject({InputEvent::MouseMove, p}); }
    void Press(TPoint p, int button = 0) {
        Move(p);
        backend->Inject({InputEvent::ButtonDown, p, button});
    }
    void Release(TPoint p, int button = 0) {
        Move(p);
        backend->Inject({InputEvent::ButtonUp, p, button});
    }
    void Click(TPoint p) {
        Press(p);
        Release(p);
    }

  public:
    // For tables of actions.
    void ClickAt(TPoint p) { Click(p); }
    void Press1(uint32_t vk) { Key(vk); }

  protected:
    void Key(uint32_t vk, bool alt = false) {
        InputEvent e{InputEvent::KeyDown};
        e.vk = vk;
        e.alt = alt;
        backend->Inject(e);
        e.kind = InputEvent::KeyUp;
        backend->Inject(e);
    }
    // Handles everything pending, then shows the desktop (which paints what is dirty).
    void Settle() {
        for (int i = 0; i < 5; ++i) app->Pump();
        Wm().Compose();
    }
    // Lets virtual time run to `t` (ms), handling what falls due on the way.
    void RunUntil(uint64_t t) {
        backend->SetWaitLimit(t);
        while (Now() < t) app->Pump();
        backend->SetWaitLimit(0);
        app->Pump();
    }
    // Runs `modal` (which runs a modal loop) with `during` called at the start
    // of every loop pass; a run that does not end within `maxPasses` fails.
    void DuringModal(const std::function<void(int pass)>& during,
                     const std::function<void()>& modal, int maxPasses = 200) {
        int pass = 0;
        backend->SetPassHook([&] {
            if (pass >= maxPasses) {
                ADD_FAILURE() << "the modal run did not end";
                app->PostQuit(1);
                return;
            }
            during(pass++);
        });
        modal();
        backend->SetPassHook({});
    }

    HeadlessBackend* backend = nullptr;
    std::unique_ptr<TApplication> app;
};
