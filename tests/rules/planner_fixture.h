#pragma once

#include <initializer_list>
#include <memory>

#include "app/widgets/mc_select_yn.h"
#include "data/data_check.h"
#include "data/random.h"
#include "data/record_fixture.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_manager.h"

// On a headless platform, so that news can show and pause and the data check can report:
// a computer house (5) holding province 0 with castle 0 and one corps of four generals;
// house 6 holds the neighbouring province 1 with castle 2, linked to castle 0.
class PlannerFixture : public RecordFixture {
  protected:
    static constexpr uint8_t kHouse = 5;
    static constexpr uint8_t kRival = 6;
    static constexpr uint16_t kCorps = 64;

    void SetUp() override {
        RecordFixture::SetUp();
        auto backend = std::make_unique<HeadlessBackend>();
        headless = backend.get();
        Platform::Start(std::move(backend));
        app = std::make_unique<TApplication>("test");
        SeedRandom(7);
        for (auto& k : Kuni)
            for (auto& n : k.neighbours) n = kNoProvince;
        SysDat.year = 1560;
        SysDat.playerHouse = 0;
        SysDat.difficulty = 1;
        for (int h = 0; h < kDaimCount; ++h)
            for (int o = 0; o < kDaimCount; ++o) Daim[h].relations[o] = 50;
        Land(0, 0, kHouse, 100);
        Land(1, 2, kRival, 100);
        Kuni[0].neighbours[0] = 1;
        Kuni[1].neighbours[0] = 0;
        LinkBoth(0, 2, 1);
        Generals({0, 1, 2, 3}, 50);
        Corps(kCorps, kHouse, 0, {0, 1, 2, 3});
        Generals({10}, 50);
        Corps(kHouseCorpsFirst + 10, kRival, 2, {10});
        Game.currentHouse = kHouse;
    }

    void TearDown() override {
        headless->SetPassHook({});
        app.reset();
        Platform::Stop();
    }

    // Every question asked from now on gets the answer (1 決定, 2 中止); returns their count.
    int& AnswerQuestions(int answer) {
        asked = 0;
        headless->SetPassHook([this, answer] {
            if (auto* question =
                    dynamic_cast<McSelectYN*>(Platform::Get().Windows().InputTarget())) {
                ++asked;
                question->EndModal(answer);
            }
        });
        return asked;
    }

    // The records still agree with each other.
    static void ExpectConsistent() {
        MessageBoxLog().clear();
        CheckGameData();
        for (const MessageBoxRecord& b : MessageBoxLog()) ADD_FAILURE() << b.text;
    }

    // A province of one castle of the owner.
    static void Land(uint8_t province, uint16_t castle, uint8_t owner, uint16_t kokudaka) {
        Province(province, castle, castle, kokudaka);
        Castle(castle, owner, 10);
        Siro[castle].levelMax = 20;
        Siro[castle].provisions = 100;
        Kuni[province].sentiment = 50;
        Kuni[province].harvestRate = 100;
    }

    static void Generals(std::initializer_list<uint16_t> ids, uint16_t soldiers) {
        for (uint16_t g : ids) {
            Busyo[g].soldiers = soldiers;
            Busyo[g].military = Busyo[g].intellect = Busyo[g].politics = 60;
            Busyo[g].loyalty = 100;
            Busyo[g].age = 30;
            Busyo[g].lifespan = 60;
        }
    }

    static DaimData& H() { return Daim[kHouse]; }

    HeadlessBackend* headless = nullptr;
    std::unique_ptr<TApplication> app;
    int asked = 0;
};
