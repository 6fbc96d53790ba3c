#include "rules/command_availability.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/castle_relations.h"
#include "data/command_labels.h"
#include "data/record_fixture.h"
#include "rules/reason_texts.h"

namespace {

constexpr uint8_t kPlayer = 1;
constexpr uint8_t kRival = 2;
constexpr uint8_t kSubordinate = 3;

// The player's house in province 0 with every command of every phase open: castle 0 holds the
// head's corps 0 and corps 1 of generals 1 and 2; castle 1 (own, empty) and castle 2 (the
// rival's, garrisoned, in province 1) are linked to castle 0; house 3 is subordinate to the
// player.
class CommandAvailabilityTest : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        std::memcpy(savedLabels, CommandLabelTable, sizeof savedLabels);
        SysDat.playerHouse = kPlayer;
        SysDat.season = 0;
        Display.CurrentProvince = 0;
        std::memset(Game.CommandAvailability, 0xEE, sizeof Game.CommandAvailability);

        Province(0, 0, 1, 2000);
        Kuni[0].kokudakaMax = 3000;
        Kuni[0].recruitPool = 10;
        Kuni[0].gunLevel = 5;  // 5 CP and 40 gold a purchase
        Kuni[0].gunStock = 10;
        Kuni[0].mine = 1;
        Kuni[0].mineMax = 5;
        Province(1, 2, 2, 500);
        for (uint16_t c : {0, 1}) {
            Castle(c, kPlayer, 1);
            Siro[c].levelMax = 5;
            Siro[c].provisions = 50;
            Siro[c].town = 40;
            Siro[c].townMax = 50;
        }
        Castle(2, kRival, 1);
        LinkBoth(0, 1, 2);
        LinkBoth(0, 2, 2);
        Siro[2].allegiance = kAllegianceOther;

        for (uint16_t g : {0, 1, 2, 5, 6}) {
            Busyo[g].age = 50;
            Busyo[g].soldiers = 50;
            Busyo[g].stipend = 10;
            Busyo[g].politics = 50;
        }
        Corps(0, kPlayer, 0, {0});
        Corps(1, kPlayer, 0, {1, 2});
        Corps(64, kRival, 2, {5});
        Daim[kSubordinate].head = 6;

        DaimData& h = Daim[kPlayer];
        h.level = 3;
        h.cp = 20;
        h.gold = 10000;
        h.kokudaka = 2000;
        h.prestige = 3;
        h.mobilisation = 50;
        h.mobilisationStep = 5;
        h.treatyHouses[0] = kSubordinate;
        h.treatyKinds[0] = 1;
        Daim[kRival].level = 2;
        Daim[kSubordinate].level = 1;
    }
    void TearDown() override { std::memcpy(CommandLabelTable, savedLabels, sizeof savedLabels); }

    struct Case {
        const char* what;
        void (*change)();
        std::vector<std::pair<int, int>> expect;  // command, reason code
    };
    // Each case on a fresh world.
    void RunCases(const std::vector<Case>& cases, void (*evaluate)()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            TearDown();
            SetUp();
            c.change();
            evaluate();
            for (const auto& [command, code] : c.expect)
                EXPECT_EQ(int(Game.CommandAvailability[command]), code) << "command " << command;
        }
    }

    char savedLabels[kCommandCount][kCommandLabelSize];
};

DaimData& H() {
    return Daim[kPlayer];
}

void AllGenerals(void (*f)(BusyoData&)) {
    for (uint16_t g : {0, 1, 2}) f(Busyo[g]);
}

}  // namespace

// Every command open, then each rule's refusal in its order.
TEST_F(CommandAvailabilityTest, MilitaryCommands) {
    EvaluateMilitaryCommands();
    for (int command : {12, 13, 16, 17, 18, 19, 20, 21, 24, 25})
        EXPECT_EQ(Game.CommandAvailability[command], 0) << command;
    EXPECT_STREQ(CommandLabelTable[13], "鉄砲購入 5");

    const std::vector<Case> cases = {
        {"no CP", [] { H().cp = 0; }, {{12, 1}, {13, 1}, {16, 1}, {17, 1}, {18, 1}, {24, 1}}},
        {"no gold", [] { H().gold = 0; }, {{12, 2}, {13, 2}, {16, 0}}},
        {"nobody to recruit", [] { Kuni[0].recruitPool = 0; }, {{12, 10}}},
        {"soldier limit reached",  // 2000 koku at level 3, half mobilised: 5780
         [] { AllGenerals([](BusyoData& b) { b.soldiers = 1927; }); },
         {{12, 39}}},
        {"every general at the cap",
         [] { AllGenerals([](BusyoData& b) { b.soldiers = 100; }); },
         {{12, 3}}},
        {"no own castle in the province (the house's land lies elsewhere)",
         [] {
             Siro[0].owner = Siro[1].owner = kRival;
             Province(3, 3, 3, 2000);
             Castle(3, kPlayer, 1);
         },
         {{12, 3}, {13, 3}, {16, 13}, {17, 14}, {18, 15}, {19, 16}, {24, 56}, {25, 56}}},
        {"guns level 1", [] { Kuni[0].gunLevel = 1; }, {{13, 11}}},
        {"CP below the gun price", [] { H().cp = 4; }, {{13, 1}, {12, 0}}},
        {"gold below the gun price", [] { H().gold = 39; }, {{13, 2}}},
        {"bought here already: price paid",
         [] {
             Kuni[0].gunsBoughtFlag = 1;
             H().cp = 1;
             H().gold = 1;
         },
         {{13, 0}}},
        {"no guns in stock", [] { Kuni[0].gunStock = 0; }, {{13, 12}}},
        {"everyone armed",
         [] { AllGenerals([](BusyoData& b) { b.guns = b.soldiers; }); },
         {{13, 3}}},
        {"one general per castle",
         [] { Gun[1].members[0] = Gun[1].members[1] = kNoGeneral; },
         {{16, 13}}},
        {"stipends at the top",
         [] { AllGenerals([](BusyoData& b) { b.stipend = 250; }); },
         {{17, 14}}},
        {"only family",
         [] { AllGenerals([](BusyoData& b) { b.status = 1; }); },
         {{17, 14}, {18, 15}, {19, 16}}},
        {"all young", [] { AllGenerals([](BusyoData& b) { b.age = 44; }); }, {{19, 16}, {18, 0}}},
        {"vassal corps do not retire", [] { Gun[0].flags = Gun[1].flags = 0x80; }, {{19, 16}}},
        {"reform CP", [] { H().cp = 4; }, {{20, 1}, {21, 0}}},
        {"fully mobilised", [] { H().mobilisation = 100; }, {{20, 18}}},
        {"no reform step", [] { H().mobilisationStep = 0; }, {{20, 40}, {21, 0}}},
        {"reformed this turn", [] { H().reformDone = 1; }, {{20, 4}, {21, 4}}},
        {"cut CP", [] { H().cp = 1; }, {{21, 1}}},
        {"nothing to cut", [] { H().mobilisation = 0; }, {{21, 19}}},
        {"castles at their maximum", [] { Siro[0].level = Siro[1].level = 5; }, {{24, 20}}},
        {"castles worked this turn",
         [] { Siro[0].actionCount = Siro[1].actionCount = 1; },
         {{24, 20}, {25, 0}}},
        {"works cost level + terrain + 10", [] { H().gold = 10; }, {{24, 21}}},
        {"cheapest castle decides",
         [] {
             Siro[0].level = 4;
             H().gold = 11;
         },
         {{24, 0}}},
        {"provisions cost (level + terrain) x (house level + 1)", [] { H().gold = 3; }, {{25, 23}}},
        {"stores full", [] { Siro[0].provisions = Siro[1].provisions = 100; }, {{25, 22}}},
        {"stores filled this turn",
         [] { Siro[0].actionFlag = Siro[1].actionFlag = 1; },
         {{25, 22}}},
        {"no garrison",
         [] { Siro[0].garrison[0] = Siro[0].garrison[1] = kNoCorps; },
         {{24, 56}, {25, 56}}},
        {"province out of range",
         [] { Display.CurrentProvince = 0xFF; },
         {{12, 10}, {13, 11}, {16, 13}}},
    };
    RunCases(cases, EvaluateMilitaryCommands);
}

TEST_F(CommandAvailabilityTest, PoliticalCommands) {
    EvaluatePoliticalCommands();
    for (int command : {28, 29, 30, 32, 33, 36, 37, 38, 39, 40, 41, 42})
        EXPECT_EQ(Game.CommandAvailability[command], 0) << command;

    const std::vector<Case> cases = {
        {"flood works CP", [] { H().cp = 1; }, {{28, 1}, {29, 0}, {39, 1}, {41, 1}}},
        {"flood works gold", [] { H().gold = 49; }, {{28, 2}}},
        {"flood works done", [] { Kuni[0].floodWorkDone = 1; }, {{28, 4}}},
        {"kokudaka at its maximum", [] { Kuni[0].kokudakaMax = 2000; }, {{28, 24}}},
        {"half the province", [] { Siro[1].owner = kRival; }, {{28, 32}, {30, 32}, {41, 32}}},
        {"every corps acted",
         [] { Gun[0].flags = Gun[1].flags = 1; },
         {{28, 5}, {29, 38}, {30, 5}, {32, 5}, {36, 5}, {40, 5}}},
        {"towns full", [] { Siro[0].townMax = 40; }, {{29, 38}}},
        {"town works cost (town - 5 x politics) / 3",  // politics 5: (40 - 25) / 3 = 5
         [] { H().gold = 4; },
         {{29, 25}}},
        {"able governors work for 1 gold",
         [] {
             AllGenerals([](BusyoData& b) { b.politics = 100; });
             H().gold = 1;
         },
         {{29, 0}}},
        {"no mine", [] { Kuni[0].mineMax = 0; }, {{30, 26}}},
        {"mine at its maximum", [] { Kuni[0].mine = 5; }, {{30, 27}}},
        {"mine works done", [] { Kuni[0].mineWorkDone = 1; }, {{30, 4}}},
        {"move costs by level", [] { H().gold = 4; }, {{32, 2}}},
        {"nowhere to move", [] { Siro[1].owner = kNoHouse; }, {{32, 28}}},
        {"subordinate negotiated",
         [] { Daim[kSubordinate].diplomacyDone = 1; },
         {{33, 29}, {38, 29}}},
        {"level 1", [] { H().level = 1; }, {{33, 6}, {37, 6}, {38, 6}, {40, 6}, {41, 6}, {42, 6}}},
        {"corps list full",
         [] {
             for (uint16_t& c : H().corpsList) c = 10;
         },
         {{33, 31}, {40, 31}}},
        {"head's castle full", [] { Siro[0].garrison[2] = 2; }, {{33, 45}, {40, 5}}},
        {"only the head's corps fresh", [] { Gun[1].flags = 1; }, {{33, 5}, {36, 5}, {28, 0}}},
        {"every house negotiated",
         [] { Daim[kRival].diplomacyDone = Daim[kSubordinate].diplomacyDone = 1; },
         {{36, 46}, {37, 46}, {39, 46}}},
        {"envoy: own level's fee and the cheapest house's",  // 50 + 20
         [] { H().gold = 69; },
         {{36, 2}}},
        {"envoy fee paid", [] { H().gold = 70; }, {{36, 0}}},
        {"subordination fee",  // 100 + 40
         [] { H().gold = 139; },
         {{37, 2}}},
        {"a subordinate house", [] { H().overlord = kRival; }, {{37, 44}, {38, 44}, {39, 0}}},
        {"vassalage needs 1000 koku", [] { H().kokudaka = 999; }, {{38, 33}}},
        {"vassalage level", [] { H().level = 2; }, {{38, 6}}},
        {"vassalage fee",  // 100 + 40
         [] { H().gold = 139; },
         {{38, 2}}},
        {"only an overlord to break with",
         [] {
             H().overlord = kRival;
             H().treatyHouses[0] = kNoHouse;
         },
         {{39, 0}, {33, 29}}},
        {"nothing to break", [] { H().treatyHouses[0] = kNoHouse; }, {{39, 46}}},
        {"break fee", [] { H().gold = 49; }, {{39, 2}}},
        {"poaching CP", [] { H().cp = 2; }, {{40, 1}, {41, 0}}},
        {"no foreign garrison near", [] { Siro[2].garrison[0] = kNoCorps; }, {{40, 30}}},
        {"independents can be poached",
         [] {
             Siro[2].garrison[0] = kNoCorps;
             Castle(1, kNoHouse);
             Corps(320, kNoHouse, 1, {6});
         },
         {{40, 0}}},
        {"agitation fee (level + 1)^2 x 10", [] { H().gold = 159; }, {{41, 2}}},
        {"court envoy gold: prestige^2 x 10", [] { H().gold = 89; }, {{42, 2}}},
        {"court envoy kokudaka: (prestige + 1)^2 x 10", [] { H().kokudaka = 159; }, {{42, 33}}},
        {"top prestige without a title", [] { H().prestige = 25; }, {{42, 53}}},
        {"top prestige, low title, no capital",
         [] {
             H().prestige = 25;
             H().courtTitle = 30;
             H().kokudaka = 7000;
         },
         {{42, 55}}},
        {"top prestige, low title, the capital held",
         [] {
             H().prestige = 25;
             H().courtTitle = 30;
             H().kokudaka = 7000;
             Kuni[33].ruler = kPlayer;
         },
         {{42, 0}}},
    };
    RunCases(cases, EvaluatePoliticalCommands);
}

TEST_F(CommandAvailabilityTest, OperationCommands) {
    EvaluateOperationCommands();
    for (int command : {44, 48, 52, 53, 54})
        EXPECT_EQ(Game.CommandAvailability[command], 0) << command;
    EXPECT_STREQ(CommandLabelTable[48], " 総動員  3");

    const std::vector<Case> cases = {
        {"every corps acted",
         [] { Gun[0].flags = Gun[1].flags = 1; },
         {{44, 37}, {52, 35}, {54, 35}}},
        {"autumn", [] { SysDat.season = 2; }, {{48, 34}}},
        {"mobilisation CP (117 - 50) / 18", [] { H().cp = 2; }, {{48, 1}, {52, 1}}},
        {"mobilised this season", [] { H().fullMobilised = 1; }, {{48, 4}}},
        {"plot gold level x 20 + 20", [] { H().gold = 79; }, {{52, 2}, {53, 2}, {54, 2}}},
        {"no garrison",
         [] { Siro[0].garrison[0] = Siro[0].garrison[1] = kNoCorps; },
         {{52, 36}, {53, 36}, {54, 36}, {44, 37}}},
        {"target plotted this turn",
         [] { Siro[2].actionFlag = 1; },
         {{52, 35}, {53, 35}, {54, 35}}},
        {"target allied", [] { Siro[2].allegiance = kAllegianceAllied; }, {{52, 35}}},
        {"confusion needs a garrisoned target",
         [] { Siro[2].garrison[0] = kNoCorps; },
         {{52, 0}, {53, 0}, {54, 35}}},
    };
    RunCases(cases, EvaluateOperationCommands);
}

// The CP digit of commands 13 and 48 follows the province's guns and the mobilisation.
TEST_F(CommandAvailabilityTest, LabelDigits) {
    const struct {
        uint8_t gunLevel, mobilisation, fullMobilised;
        const char *gunLabel, *mobilisationLabel;
        int gunCode, mobilisationCode;
    } kCases[] = {
        {0, 0, 0, "鉄砲購入 -", " 総動員  6", 11, 0},
        {1, 50, 0, "鉄砲購入 -", " 総動員  3", 11, 0},
        {2, 99, 0, "鉄砲購入 8", " 総動員  1", 0, 0},
        {12, 100, 0, "鉄砲購入 3", " 総動員  -", 0, 18},
        {12, 100, 1, "鉄砲購入 3", " 総動員  -", 0, 4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(int(c.gunLevel));
        Kuni[0].gunLevel = c.gunLevel;
        H().mobilisation = c.mobilisation;
        H().fullMobilised = c.fullMobilised;
        EvaluateMilitaryCommands();
        EvaluateOperationCommands();
        EXPECT_STREQ(CommandLabelTable[13], c.gunLabel);
        EXPECT_STREQ(CommandLabelTable[48], c.mobilisationLabel);
        EXPECT_EQ(Game.CommandAvailability[13], c.gunCode);
        EXPECT_EQ(Game.CommandAvailability[48], c.mobilisationCode);
    }
}

TEST(ReasonTexts, CodesAndTexts) {
    EXPECT_STREQ(ReasonTexts[ReasonNoCp], "ＣＰが、足りません");
    EXPECT_STREQ(ReasonTexts[ReasonNoRecruits], "募集兵が、いません  ");
    EXPECT_STREQ(ReasonTexts[ReasonNoGeneralInProvince], "国内に武将がいません");
    EXPECT_STREQ(ReasonTexts[8], "");
    EXPECT_STREQ(ReasonTexts[57], "");
}
