#pragma once

#include <memory>

#include "data/record_fixture.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/platform.h"

// Empty records on a headless platform, so that announcements can show and pause.
class SeasonFixture : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        Platform::Start(std::make_unique<HeadlessBackend>());
    }
    void TearDown() override { Platform::Stop(); }

    // One province holding one castle of the house, weighed fully.
    static void Holding(uint8_t province, uint16_t castle, uint8_t house) {
        Province(province, castle, castle);
        Castle(castle, house, 10);
    }
};
