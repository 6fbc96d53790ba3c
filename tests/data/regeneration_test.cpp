#include "data/regeneration.h"

#include <cstring>

#include "data/random.h"
#include "record_fixture.h"

// Only general 500 may serve as a model: every other record is a monto general.
class Regeneration : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        for (auto& b : Busyo) b.status = 2;
        Model(500);
        std::memcpy(Busyo[7].name, "ABCDEFghijkl", 13);
        Busyo[7].status = 0;
        Busyo[7].stipend = 101;
        Busyo[7].loyalty = 3;
        SeedRandom(99);
    }
    static void Model(uint16_t g) {
        std::memcpy(Busyo[g].name, "MODELAnewone", 13);
        Busyo[g].status = 0;
        Busyo[g].military = 200;
        Busyo[g].intellect = 100;
        Busyo[g].politics = 51;
    }
};

TEST_F(Regeneration, BecomesAYoungerCopyOfTheModel) {
    ASSERT_TRUE(RegenerateGeneral(7));
    const BusyoData& b = Busyo[7];
    EXPECT_EQ(std::string(b.name, 12), "ABCDEFnewone");
    EXPECT_GE(b.age, 18);
    EXPECT_LE(b.age, 38);
    EXPECT_GE(b.lifespan, 30);
    EXPECT_LE(b.lifespan, 80);
    EXPECT_GE(b.loyalty, 50);
    EXPECT_LE(b.loyalty, 100);
    EXPECT_EQ(b.stipend, 50);
    EXPECT_EQ(b.military, (b.age + 62) * 200 / 100);
    EXPECT_EQ(b.intellect, (b.age + 62) * 100 / 100);
    EXPECT_EQ(b.politics, (b.age + 62) * 51 / 100);
    EXPECT_EQ(b.regenMark, 1);
    EXPECT_EQ(Busyo[500].regenMark, 1);
}

// A family general becomes a retainer but keeps his loyalty; a model already used is
// refused only once, so the only one there is still serves.
TEST_F(Regeneration, FamilyGeneralAndMarkedModel) {
    Busyo[7].status = 1;
    Busyo[500].regenMark = 1;
    ASSERT_TRUE(RegenerateGeneral(7));
    EXPECT_EQ(Busyo[7].status, 0);
    EXPECT_EQ(Busyo[7].loyalty, 3);
    EXPECT_EQ(std::string(Busyo[7].name + 6, 6), "newone");
}

// With no record to copy, the search ends at once and nothing changes.
TEST_F(Regeneration, WithoutAnyModel) {
    Busyo[500].status = 9;
    Busyo[7].status = 0;
    const BusyoData before = Busyo[7];
    SeedRandom(99);
    const int first = NextRandomValue();
    SeedRandom(99);
    EXPECT_FALSE(RegenerateGeneral(7));
    EXPECT_EQ(std::memcmp(&Busyo[7], &before, sizeof before), 0);
    EXPECT_EQ(NextRandomValue(), first);
}

TEST_F(Regeneration, NeverModelsOnHimself) {
    for (auto& b : Busyo) b.status = 2;
    Model(7);
    EXPECT_FALSE(RegenerateGeneral(7));
}
