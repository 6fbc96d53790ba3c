/*
 * Tests the rules for campaign orders, plots and general mobilisation as plain calls on the
 * records, without windows. The campaign tests cover the price of an order, which corps and
 * castles are refused, how castles are marked for the pick and what a recorded order changes. The
 * refusal functions answer with a text, and an empty one means that no reason was found. The plot
 * tests foresee the random draws from the same seed, so they depend on how many draws ResolvePlot
 * makes and in which order.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/castle_relations.h"
#include "data/random.h"
#include "data/record_fixture.h"
#include "rules/campaign_orders.h"
#include "rules/domestic_rules.h"
#include "rules/house_corps.h"
#include "rules/plot_rules.h"

namespace {

// The player (house 0) holds castle 0 with corps 0 (general 10, 100 men, and general 11, 50
// men). Linked to castle 0: 1 of house 1 over land, 2 allied, 3 of the same camp, 4 of house 1
// over the sea, 5 the player's own. Castle 6 of house 1 is not linked. Every link is of
// distance 5, a march cost of 10 at mobilisation 60 (three times that from an island).
class OperationRules : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        const uint8_t owners[7] = {0, 1, 2, 3, 1, 0, 1};
        // Allegiance is a castle's standing towards the player: 0 own, 1 another house's, 2
        // allied, 3 of the same camp. It equals the owner's number here only because the houses
        // are numbered to match.
        const uint8_t allegiance[7] = {0, 1, 2, 3, 1, 0, 1};
        for (uint16_t c = 0; c < 7; ++c) {
            Castle(c, owners[c], 3);
            Siro[c].allegiance = allegiance[c];
            std::snprintf(Siro[c].name, sizeof Siro[c].name, "Shiro%u", unsigned(c));
        }
        // The last argument turns the link to castle 4 into a sea link. The loop ends at 5, which
        // leaves castle 6 without a link.
        for (uint16_t c = 1; c < 6; ++c) Link(0, c, 5, c == 4);
        Corps(0, 0, 0, {10, 11});
        Busyo[10].soldiers = 100;
        Busyo[11].soldiers = 50;
        Daim[0].mobilisation = 60;
        Daim[0].level = 2;
        Daim[0].gold = 500;
        Daim[0].cp = 10;
    }
};

TEST_F(OperationRules, CampaignTargets) {
    const struct {
        const char* name;
        uint16_t target;
        uint8_t fatigue;
        // Changes the records for one case. It runs after the fixture has been set up again, so it
        // states only what differs from the ordinary position.
        void (*setUp)();
        std::string refusal;
        // The march fatigue that the check reports. It is 0 where another reason refuses the
        // target, but a refusal for fatigue still reports it, as the same number stands in its
        // text.
        int march;
    } kCases[] = {
        {.name = "own castle",
         .target = 0,
         .fatigue = 0,
         .setUp = [] {},
         .refusal = "Shiro0城は、我家の城です",
         .march = 0},
        {.name = "own linked castle",
         .target = 5,
         .fatigue = 0,
         .setUp = [] {},
         .refusal = "Shiro5城は、我家の城です",
         .march = 0},
        {.name = "not linked",
         .target = 6,
         .fatigue = 0,
         .setUp = [] {},
         .refusal = "Shiro6城は、隣接している城ではありません",
         .march = 0},
        {.name = "ally",
         .target = 2,
         .fatigue = 0,
         .setUp = [] {},
         .refusal = "Shiro2城は、同盟大名の城です",
         .march = 0},
        {.name = "same camp",
         .target = 3,
         .fatigue = 0,
         .setUp = [] {},
         .refusal = "Shiro3城は、臣従大名の城です",
         .march = 0},
        {.name = "typhoon from an island",
         .target = 4,
         .fatigue = 0,
         .setUp =
             [] {
                 // The typhoon closes the sea to a corps that starts on an island. The next case
                 // has the same weather and the same link without the island flag, and it passes
                 // with a march of 20.
                 SysDat.weatherFlags = kWeatherTyphoon;
                 Siro[0].islandFlag = 1;
             },
         .refusal = "台風の為、海上を通る事ができません",
         .march = 0},
        {.name = "typhoon from the mainland",
         .target = 4,
         .fatigue = 0,
         .setUp = [] { SysDat.weatherFlags = kWeatherTyphoon; },
         .refusal = "",
         .march = 20},
        {.name = "typhoon keeps land links open",
         .target = 1,
         .fatigue = 0,
         .setUp =
             [] {
                 // The land link stays open in the same weather, but the start on an island
                 // triples the march from 10 to 30.
                 SysDat.weatherFlags = kWeatherTyphoon;
                 Siro[0].islandFlag = 1;
             },
         .refusal = "",
         .march = 30},
        {.name = "three orders already",
         .target = 1,
         .fatigue = 0,
         .setUp = [] { Siro[1].actionCount = 3; },
         .refusal = "Shiro1城は、すでに３軍団の目標です",
         .march = 0},
        {.name = "two orders",
         .target = 1,
         .fatigue = 0,
         .setUp = [] { Siro[1].actionCount = 2; },
         .refusal = "",
         .march = 10},
        {.name = "fatigue 90 over land",
         .target = 1,
         .fatigue = 90,
         .setUp = [] {},
         .refusal = "",
         .march = 10},
        {.name = "fatigue 90 over the sea",
         .target = 4,
         .fatigue = 90,
         .setUp = [] {},
         .refusal = "疲労が多すぎます（行軍疲労 20）",
         .march = 20},
        {.name = "fatigue 91 over land",
         .target = 1,
         .fatigue = 91,
         .setUp = [] {},
         .refusal = "疲労が多すぎます（行軍疲労 10）",
         .march = 10},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt by hand for each case, because the typhoon, the island flag or
        // the order count of one case would otherwise reach the next.
        SetUp();
        c.setUp();
        // Fatigue and march may add up to 100 and no more: 90 + 10 passes, while 90 + 20 and 91 +
        // 10 are refused.
        Gun[0].fatigue = c.fatigue;
        const CampaignMarch m = CheckCampaignTarget(0, 0, c.target, 0);
        EXPECT_EQ(m.refusal, c.refusal);
        EXPECT_EQ(m.fatigue, c.march);
    }
}

TEST_F(OperationRules, CampaignTargetMarks) {
    Siro[4].actionCount = 3;
    // Starts at 0, so the 1 expected for castle 6 has to come from the marking.
    Siro[6].pickMark = 0;
    MarkCampaignTargets(0, 0);
    // A mark of 1 closes a castle to the pick: 4 already has three orders, 5 is the player's own
    // and 6 is not linked. Castle 0, where the corps stands, and castles 2 and 3 keep 0, although
    // CheckCampaignTarget refuses them once they are picked.
    const uint8_t expected[7] = {0, 0, 0, 0, 1, 1, 1};
    for (uint16_t c = 0; c < 7; ++c) EXPECT_EQ(Siro[c].pickMark, expected[c]) << c;
    EXPECT_EQ(Siro[kSiroCount - 1].pickMark, 1);
}

TEST_F(OperationRules, CampaignCorps) {
    EXPECT_EQ(CampaignOrderCost(0, 0), 15) << "150 men at 10 %";
    Daim[0].level = 0;
    EXPECT_EQ(CampaignOrderCost(0, 0), 0);
    // The rate at the levels tried here is 5 percent a level. At level 5 that is 25 percent of 150
    // men, or 37.5, cut down to 37.
    Daim[0].level = 5;
    EXPECT_EQ(CampaignOrderCost(0, 0), 37);

    // clang-format off
    const struct {
        const char* name;
        uint8_t flags;
        uint32_t gold;
        // The pending amount is gold already tallied but not yet paid, and it counts against the
        // house's gold along with the new order's price.
        int pending, rowType;
        std::string refusal;
    } kCases[] = {
        {.name = "free", .flags = 0, .gold = 15, .pending = 0, .rowType = 0, .refusal = ""},
        {.name = "acted", .flags = kCorpsActed, .gold = 0, .pending = 0, .rowType = 1,
         .refusal = "行動済みです"},
        {.name = "short of gold", .flags = 0, .gold = 14, .pending = 0, .rowType = 1,
         .refusal = "残金が、足りません"},
        {.name = "short with a pending tally", .flags = 0, .gold = 20, .pending = 10, .rowType = 0,
         .refusal = "残金が、足りません"},
        {.name = "no attackable castle", .flags = 0, .gold = 15, .pending = 0, .rowType = 1,
         .refusal = "攻撃可能な城に隣接していません"},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Gun[0].flags = c.flags;
        Daim[0].gold = c.gold;
        // The reasons have an order. Having acted comes first, for that case has no gold either.
        // Gold is next: 20 is too little once the pending 10 and the price of 15 make 25. A row of
        // type 1 that passes both tests is put down to having no castle to attack.
        EXPECT_EQ(CampaignCorpsRefusal(0, 0, c.pending, 15, c.rowType), c.refusal);
    }
}

TEST_F(OperationRules, CampaignOrderIsRecorded) {
    // The order is written on both sides, as a target and the acted flag on the corps and as one
    // more order counted on the castle. That count is what CheckCampaignTarget refuses at three.
    // The price is paid at once: 500 - 15 = 485.
    RecordCampaignOrder(0, 1, 0, 15);
    EXPECT_EQ(Gun[0].flags & kCorpsActed, kCorpsActed);
    EXPECT_EQ(uint16_t(Gun[0].targetCastle), 1);
    EXPECT_EQ(Siro[1].actionCount, 1);
    EXPECT_EQ(uint32_t(Daim[0].gold), 485u);
    EXPECT_EQ(Gun[0].fatigue, 0) << "the march tires the corps at the resolution";
}

// A house that cannot cover a cost pays what it has and is left with 0, never a wrapped
// fortune: a campaign order's gold, a plot's CP and gold, general mobilisation's 3 CP.
TEST_F(OperationRules, PaymentsStopAtNothing) {
    const struct {
        const char* name;
        void (*act)();
    } kCases[] = {
        {.name = "campaign order", .act = [] { RecordCampaignOrder(0, 1, 0, 15); }},
        {.name = "plot", .act = [] { ResolvePlot(52, 0, 1, 0, 60); }},
        {.name = "general mobilisation", .act = [] { ApplyGeneralMobilisation(0); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both amounts lie below the prices, which are 15 gold for the order and 60 for the plot.
        // A plain unsigned subtraction, 10 - 15, would wrap to more than four thousand million.
        Daim[0].cp = 0;
        Daim[0].gold = 10;
        c.act();
        EXPECT_EQ(Daim[0].cp, 0);
        // The bound is 10 and not 0 so that the same line also holds for an act that takes no
        // gold.
        EXPECT_LE(uint32_t(Daim[0].gold), 10u);
    }
}

TEST_F(OperationRules, PlotRefusals) {
    EXPECT_EQ(PlotGoldCost(0), 60);
    EXPECT_EQ(PlotCorpsRefusal(0, 0), "");
    // With 2 as the second argument the corps is refused for having no castle to plot against. The
    // acted flag takes precedence over that, as the last of these checks shows.
    EXPECT_EQ(PlotCorpsRefusal(0, 2), "謀略可能な敵城に隣接していません");
    Gun[0].flags = kCorpsActed;
    EXPECT_EQ(PlotCorpsRefusal(0, 2), "行動済みです");

    // clang-format off
    const struct {
        int command;
        uint16_t castle;
        uint8_t actionFlag;
        int rowType;
        std::string refusal;
    } kCases[] = {
        {.command = 52, .castle = 1, .actionFlag = 0, .rowType = 0, .refusal = ""},
        {.command = 52, .castle = 1, .actionFlag = 1, .rowType = 1, .refusal = "謀略済みです"},
        {.command = 53, .castle = 2, .actionFlag = 0, .rowType = 1,
         .refusal = "この城は同盟大名の城です"},
        {.command = 53, .castle = 3, .actionFlag = 0, .rowType = 1,
         .refusal = "この城は従属大名の城です"},
        {.command = 52, .castle = 5, .actionFlag = 0, .rowType = 1,
         .refusal = "この城は従属大名の城です"},
        {.command = 54, .castle = 1, .actionFlag = 0, .rowType = 1, .refusal = "敵軍団がいません"},
        {.command = 52, .castle = 1, .actionFlag = 0, .rowType = 1, .refusal = ""},
        {.command = 54, .castle = 1, .actionFlag = 0, .rowType = 0, .refusal = ""},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.command) + " on " + std::to_string(c.castle));
        Siro[c.castle].actionFlag = c.actionFlag;
        // Row type 0 lets a castle through: 54 on castle 1, which has no corps here, is refused
        // under row type 1 and allowed under 0. Under type 1 the reason comes from the records,
        // where the player's own castle 5 gets the same text as castle 3, and 52 on an untouched
        // castle 1 finds no reason at all.
        EXPECT_EQ(PlotCastleRefusal(c.command, c.castle, c.rowType), c.refusal);
        Siro[c.castle].actionFlag = 0;
    }
}

// Each plot pays and leaves its marks whatever the outcome; the amounts follow the draws in
// the order each plot makes them.
TEST_F(OperationRules, PlotsFollowTheirDraws) {
    Busyo[10].intellect = 30;
    Busyo[11].intellect = 10;
    const int I = GetCorpsIntellect(0);
    int successes[3] = {}, failures[3] = {};
    for (uint32_t s = 1; s <= 60; ++s) {
        // The product wraps at 32 bits, which scatters the small numbers 1 to 60 widely over the
        // range of seeds.
        const uint32_t seed = s * 2654435761u;
        for (int command : {52, 53, 54}) {
            SCOPED_TRACE(std::to_string(command) + " seed " + std::to_string(seed));
            SetUp();
            Busyo[10].intellect = 30;
            Busyo[11].intellect = 10;
            Corps(1, 1, 1, {20});
            Corps(2, 1, 1, {21});
            Siro[1].level = 4;
            Siro[1].provisions = 40;
            // Close to the cap of 99, so a successful 54 has to stop there, whereas corps 2 at 10
            // has room for the whole amount.
            Gun[1].fatigue = 97;
            Gun[2].fatigue = 10;
            SeedRandom(seed);
            // These draws copy the order inside ResolvePlot. Command 52 draws the amount up to 20
            // first and then the success roll up to 50; 53 and 54 roll for success first. The
            // third draw matters to 54 alone, which draws separately for the second corps.
            const int first = RandomUpTo(command == 52 ? 20 : 50);
            const int second = RandomUpTo(command == 52 ? 50 : 20);
            const int third = RandomUpTo(20);
            const int amount = command == 52 ? first : second;
            const bool wins = (command == 52 ? second : first) < I + 20;
            SeedRandom(seed);
            const PlotOutcome out = ResolvePlot(command, 0, 1, 0, 60);

            // Payment and marks do not depend on the outcome: 10 - 3 = 7 CP and 500 - 60 = 440
            // gold.
            EXPECT_EQ(Daim[0].cp, 7);
            EXPECT_EQ(uint32_t(Daim[0].gold), 440u);
            EXPECT_TRUE(Gun[0].flags & kCorpsActed);
            EXPECT_EQ(Siro[1].actionFlag, 1);
            EXPECT_NE(out.lines[0].find(out.success ? "成功" : "失敗"), std::string::npos)
                << out.lines[0];
            if (command == 52) {
                // The division drops the remainder and the loss is held to 3, so a castle of level
                // 4 keeps at least level 1. A sum of 17 takes 2 levels, while a sum of 5 takes
                // none and the plot fails even on a winning roll.
                const int g = std::min((I + amount) / 6, 3);
                EXPECT_EQ(out.success, wins && g > 0);
                EXPECT_EQ(Siro[1].level, out.success ? 4 - g : 4);
                char line[80];
                std::snprintf(line, sizeof line, "Shiro1城のレベルは、%2d になりました", 4 - g);
                if (out.success) {
                    EXPECT_EQ(out.lines[1], line);
                }
            } else if (command == 53) {
                // The same pattern with half the sum, held to 39 so that 1 of the 40 provisions
                // stays. A sum of 21 takes 10 and leaves 30.
                const int g = std::min((I + amount) / 2, 39);
                EXPECT_EQ(out.success, wins && g > 0);
                EXPECT_EQ(Siro[1].provisions, out.success ? 40 - g : 40);
            } else {
                EXPECT_EQ(out.success, wins);
                EXPECT_EQ(Gun[1].fatigue, out.success ? 99 : 97) << "capped at 99";
                EXPECT_EQ(Gun[2].fatigue, out.success ? 10 + I + third : 10);
                // A success reports the outcome and then one line for each of the two corps, while
                // a failure has the outcome alone.
                EXPECT_EQ(out.lines.size(), out.success ? 3u : 1u);
            }
            const int k = command - 52;
            ++(out.success ? successes[k] : failures[k]);
        }
    }
    // Both outcomes must have turned up for each plot, or one side of the expectations above would
    // have gone untested.
    for (int k = 0; k < 3; ++k) {
        EXPECT_GT(successes[k], 0) << 52 + k;
        EXPECT_GT(failures[k], 0) << 52 + k;
    }
}

// A castle at level 1 or with 1 provision cannot lose more; a level 0 castle neither.
TEST_F(OperationRules, PlotsNeverTakeTheLastPoint) {
    Busyo[10].intellect = Busyo[11].intellect = 100;
    for (uint32_t s = 1; s <= 30; ++s) {
        const uint32_t seed = s * 2654435761u;
        // What can be taken is the start value less 1, so 0 or -1 here. Nothing is left to lose
        // and the plot fails whatever the roll.
        for (uint8_t start : {0, 1}) {
            SeedRandom(seed);
            Siro[1].level = start;
            Siro[1].actionFlag = 0;
            EXPECT_FALSE(ResolvePlot(52, 0, 1, 0, 0).success);
            EXPECT_EQ(Siro[1].level, start);
            SeedRandom(seed);
            Siro[1].provisions = start;
            EXPECT_FALSE(ResolvePlot(53, 0, 1, 0, 0).success);
            EXPECT_EQ(Siro[1].provisions, start);
        }
        SeedRandom(seed);
        Siro[1].level = 2;
        // Only a success says something about the amount. From level 2 just one level can go, so
        // the result has to be 1.
        if (ResolvePlot(52, 0, 1, 0, 0).success) {
            EXPECT_EQ(Siro[1].level, 1);
        }
        SeedRandom(seed);
        Siro[1].provisions = 5;
        // With both generals at an intellect of 100 the uncapped amount reaches at least the 4
        // that may be taken, so a success leaves exactly 1.
        if (ResolvePlot(53, 0, 1, 0, 0).success) {
            EXPECT_EQ(Siro[1].provisions, 1);
        }
    }
}

}  // namespace
