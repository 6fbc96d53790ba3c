/*
 * Checks which commands a player may choose, and the reason code given when one is refused. The
 * evaluators take no arguments: they read the shown province and the records of houses, provinces,
 * castles, corps and generals, then write one code per command into Game.CommandAvailability,
 * where 0 means open. Two of them also rewrite a cost digit in CommandLabelTable. The fixture
 * builds a world in which the listed commands are open, and each table case spoils or adjusts it
 * through a small change before evaluating again. All of this state is global, so the world is
 * rebuilt between cases and the labels are put back afterwards.
 */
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

// House numbers, used directly as indexes into Daim and as owners of castles and corps.
constexpr uint8_t kPlayer = 1;
constexpr uint8_t kRival = 2;
constexpr uint8_t kSubordinate = 3;

// The player's house in province 0 with every command of every phase open: castle 0 holds the
// head's corps 0 and corps 1 of generals 1 and 2; castle 1 (own, empty) and castle 2 (the
// rival's, garrisoned, in province 1) are linked to castle 0; house 3 is subordinate to the
// player.
class CommandAvailabilityTest : public RecordFixture {
  protected:
    // Builds the open world. The figures are chosen so that one change in a case can push a single
    // rule over its edge, so altering a number here can shift the expected codes in several tables
    // at once.
    void SetUp() override {
        RecordFixture::SetUp();
        // The evaluators write digits into this global table, so a copy is taken before any of
        // them runs.
        std::memcpy(savedLabels, CommandLabelTable, sizeof savedLabels);
        SysDat.playerHouse = kPlayer;
        // Any season but 2 would do for command 48, which the autumn case expects to be refused
        // with code 34.
        SysDat.season = 0;
        // The evaluators are not told a province; they judge the one on display, which is why a
        // case can put 0xFF here to test an invalid one.
        Display.CurrentProvince = 0;
        // The filler is neither 0 nor a reason code used in the tables, so a command that an
        // evaluator fails to write cannot pass for an open one.
        std::memset(Game.CommandAvailability, 0xEE, sizeof Game.CommandAvailability);

        Province(0, 0, 1, 2000);
        // Leaves room above the province's 2000, which flood works need; a case lowers this to
        // 2000 and expects code 24.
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
            // Both towns have room to grow, but only castle 0 has a garrison. That is why filling
            // the town of castle 0 alone is enough to refuse command 29 with code 38.
            Siro[c].town = 40;
            Siro[c].townMax = 50;
        }
        Castle(2, kRival, 1);
        LinkBoth(0, 1, 2);
        LinkBoth(0, 2, 2);
        // The mark is set by hand. The plot commands read it: with kAllegianceAllied here instead,
        // command 52 finds no target and gives code 35.
        Siro[2].allegiance = kAllegianceOther;

        // Generals 0 to 2 serve the player, 5 serves the rival and 6 heads house 3. At these
        // values the player's three are below the soldier cap of 100, below the top stipend of 250
        // and old enough to retire, which 44 is not.
        for (uint16_t g : {0, 1, 2, 5, 6}) {
            Busyo[g].age = 50;
            Busyo[g].soldiers = 50;
            Busyo[g].stipend = 10;
            Busyo[g].politics = 50;
        }
        Corps(0, kPlayer, 0, {0});
        Corps(1, kPlayer, 0, {1, 2});
        Corps(64, kRival, 2, {5});
        // House 3 holds no castle and no corps in this world; it matters through its head, its
        // level and the treaty with the player below.
        Daim[kSubordinate].head = 6;

        DaimData& h = Daim[kPlayer];
        h.level = 3;
        // CP and gold cover every price in the tables, so a case that tests a price lowers one of
        // them to just under it.
        h.cp = 20;
        h.gold = 10000;
        h.kokudaka = 2000;
        h.prestige = 3;
        h.mobilisation = 50;
        h.mobilisationStep = 5;
        // The treaty entry is a pair of parallel arrays: the house in one, the kind in the other
        // at the same index. Kind 1 marks house 3 as the subordinate that commands 33 and 38 need.
        h.treatyHouses[0] = kSubordinate;
        h.treatyKinds[0] = 1;
        Daim[kRival].level = 2;
        Daim[kSubordinate].level = 1;
    }
    // Puts the labels back for later tests. RunCases also calls it directly, in the middle of a
    // test.
    void TearDown() override { std::memcpy(CommandLabelTable, savedLabels, sizeof savedLabels); }

    // One deviation from the open world and the codes it should lead to. The change is a plain
    // function pointer, so its lambda cannot capture anything and has to work on the global
    // records. Commands missing from the expect list are not checked; a pair with code 0 shows
    // that a neighbouring command stays open.
    struct Case {
        const char* what;
        void (*change)();
        std::vector<std::pair<int, int>> expect;  // command, reason code
    };
    // Each case on a fresh world.
    void RunCases(const std::vector<Case>& cases, void (*evaluate)()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // The order matters. SetUp saves the label table afresh, so labels altered by the
            // previous evaluation must be restored first, or the altered ones would become the
            // saved copy.
            TearDown();
            SetUp();
            // Runs after the rebuild and before the evaluation, so changes never add up from one
            // case to the next.
            c.change();
            evaluate();
            for (const auto& [command, code] : c.expect)
                EXPECT_EQ(int(Game.CommandAvailability[command]), code) << "command " << command;
        }
    }

    // Copied in both directions by its own size, so its dimensions have to match those of
    // CommandLabelTable.
    char savedLabels[kCommandCount][kCommandLabelSize];
};

// Returns a reference, so assignments in the cases go straight into the player's house record.
DaimData& H() {
    return Daim[kPlayer];
}

// Changes all three of the player's generals together, since one left unchanged could keep a
// command open. Generals 5 and 6 belong to other houses and are left alone.
void AllGenerals(void (*f)(BusyoData&)) {
    for (uint16_t g : {0, 1, 2}) f(Busyo[g]);
}

}  // namespace

// Every command open, then each rule's refusal in its order.
TEST_F(CommandAvailabilityTest, MilitaryCommands) {
    EvaluateMilitaryCommands();
    for (int command : {12, 13, 16, 17, 18, 19, 20, 21, 24, 25})
        EXPECT_EQ(Game.CommandAvailability[command], 0) << command;
    // The digit is the price in CP at gun level 5; the case with 4 CP is refused for the same
    // reason.
    EXPECT_STREQ(CommandLabelTable[13], "鉄砲購入 5");

    // Where two rules fail, the expected code fixes their order. With 1927 soldiers each, three
    // generals make 5781, one over the limit of 5780, and each is also past the cap of 100; code
    // 39 is expected, so the limit is judged before the cap's code 3. With 100 each the total is
    // just 300 and the cap decides. Castle works cost 1 + 0 + 10 = 11, so 10 gold is too little;
    // provisions cost (1 + 0) x (3 + 1) = 4, so 3 is too little.
    const std::vector<Case> cases = {
        {.what = "no CP",
         .change = [] { H().cp = 0; },
         .expect = {{12, 1}, {13, 1}, {16, 1}, {17, 1}, {18, 1}, {24, 1}}},
        {.what = "no gold", .change = [] { H().gold = 0; }, .expect = {{12, 2}, {13, 2}, {16, 0}}},
        {.what = "nobody to recruit",
         .change = [] { Kuni[0].recruitPool = 0; },
         .expect = {{12, 10}}},
        {.what = "soldier limit reached",  // 2000 koku at level 3, half mobilised: 5780
         .change = [] { AllGenerals([](BusyoData& b) { b.soldiers = 1927; }); },
         .expect = {{12, 39}}},
        {.what = "every general at the cap",
         .change = [] { AllGenerals([](BusyoData& b) { b.soldiers = 100; }); },
         .expect = {{12, 3}}},
        {.what = "no own castle in the province (the house's land lies elsewhere)",
         .change =
             [] {
                 // The corps records still place corps 0 and 1 in castle 0, so the refusals follow
                 // from who owns the castles, not from missing troops.
                 Siro[0].owner = Siro[1].owner = kRival;
                 // Gives the house a castle in another province, so it is not landless and the
                 // refusals concern the shown province alone.
                 Province(3, 3, 3, 2000);
                 Castle(3, kPlayer, 1);
             },
         .expect = {{12, 3}, {13, 3}, {16, 13}, {17, 14}, {18, 15}, {19, 16}, {24, 56}, {25, 56}}},
        {.what = "guns level 1", .change = [] { Kuni[0].gunLevel = 1; }, .expect = {{13, 11}}},
        {.what = "CP below the gun price",
         .change = [] { H().cp = 4; },
         .expect = {{13, 1}, {12, 0}}},
        {.what = "gold below the gun price", .change = [] { H().gold = 39; }, .expect = {{13, 2}}},
        {.what = "bought here already: price paid",
         .change =
             [] {
                 // With the flag set, 1 CP and 1 gold are enough although a first purchase takes 5
                 // CP and 40 gold.
                 Kuni[0].gunsBoughtFlag = 1;
                 H().cp = 1;
                 H().gold = 1;
             },
         .expect = {{13, 0}}},
        {.what = "no guns in stock", .change = [] { Kuni[0].gunStock = 0; }, .expect = {{13, 12}}},
        {.what = "everyone armed",
         .change = [] { AllGenerals([](BusyoData& b) { b.guns = b.soldiers; }); },
         .expect = {{13, 3}}},
        {.what = "one general per castle",
         .change = [] { Gun[1].members[0] = Gun[1].members[1] = kNoGeneral; },
         .expect = {{16, 13}}},
        {.what = "stipends at the top",
         .change = [] { AllGenerals([](BusyoData& b) { b.stipend = 250; }); },
         .expect = {{17, 14}}},
        {.what = "only family",
         .change = [] { AllGenerals([](BusyoData& b) { b.status = 1; }); },
         .expect = {{17, 14}, {18, 15}, {19, 16}}},
        {.what = "all young",
         .change = [] { AllGenerals([](BusyoData& b) { b.age = 44; }); },
         .expect = {{19, 16}, {18, 0}}},
        {.what = "vassal corps do not retire",
         .change = [] { Gun[0].flags = Gun[1].flags = 0x80; },
         .expect = {{19, 16}}},
        {.what = "reform CP", .change = [] { H().cp = 4; }, .expect = {{20, 1}, {21, 0}}},
        {.what = "fully mobilised", .change = [] { H().mobilisation = 100; }, .expect = {{20, 18}}},
        {.what = "no reform step",
         .change = [] { H().mobilisationStep = 0; },
         .expect = {{20, 40}, {21, 0}}},
        {.what = "reformed this turn",
         .change = [] { H().reformDone = 1; },
         .expect = {{20, 4}, {21, 4}}},
        {.what = "cut CP", .change = [] { H().cp = 1; }, .expect = {{21, 1}}},
        {.what = "nothing to cut", .change = [] { H().mobilisation = 0; }, .expect = {{21, 19}}},
        {.what = "castles at their maximum",
         .change = [] { Siro[0].level = Siro[1].level = 5; },
         .expect = {{24, 20}}},
        {.what = "castles worked this turn",
         .change = [] { Siro[0].actionCount = Siro[1].actionCount = 1; },
         .expect = {{24, 20}, {25, 0}}},
        {.what = "works cost level + terrain + 10",
         .change = [] { H().gold = 10; },
         .expect = {{24, 21}}},
        {.what = "cheapest castle decides",
         .change =
             [] {
                 // Works at castle 0 now cost 4 + 10 = 14, while castle 1 still costs 11, exactly
                 // the gold left. Castle 1 has no garrison of its own, yet its price counts.
                 Siro[0].level = 4;
                 H().gold = 11;
             },
         .expect = {{24, 0}}},
        {.what = "provisions cost (level + terrain) x (house level + 1)",
         .change = [] { H().gold = 3; },
         .expect = {{25, 23}}},
        {.what = "stores full",
         .change = [] { Siro[0].provisions = Siro[1].provisions = 100; },
         .expect = {{25, 22}}},
        {.what = "stores filled this turn",
         .change = [] { Siro[0].actionFlag = Siro[1].actionFlag = 1; },
         .expect = {{25, 22}}},
        {.what = "no garrison",
         .change = [] { Siro[0].garrison[0] = Siro[0].garrison[1] = kNoCorps; },
         .expect = {{24, 56}, {25, 56}}},
        {.what = "province out of range",
         .change = [] { Display.CurrentProvince = 0xFF; },
         .expect = {{12, 10}, {13, 11}, {16, 13}}},
    };
    RunCases(cases, EvaluateMilitaryCommands);
}

// Covers the commands from 28 to 42 in the same way: first the open world, then one change per
// case.
TEST_F(CommandAvailabilityTest, PoliticalCommands) {
    EvaluatePoliticalCommands();
    for (int command : {28, 29, 30, 32, 33, 36, 37, 38, 39, 40, 41, 42})
        EXPECT_EQ(Game.CommandAvailability[command], 0) << command;

    // The prices come from the levels and prestige in SetUp. Agitation at level 3 costs (3 + 1)^2
    // x 10 = 160, so 159 gold is refused. The court envoy at prestige 3 needs 90 gold and 160
    // kokudaka, hence 89 and 159. An envoy costs 50 + 20, so 69 fails and 70 passes.
    const std::vector<Case> cases = {
        {.what = "flood works CP",
         .change = [] { H().cp = 1; },
         .expect = {{28, 1}, {29, 0}, {39, 1}, {41, 1}}},
        {.what = "flood works gold", .change = [] { H().gold = 49; }, .expect = {{28, 2}}},
        {.what = "flood works done",
         .change = [] { Kuni[0].floodWorkDone = 1; },
         .expect = {{28, 4}}},
        {.what = "kokudaka at its maximum",
         .change = [] { Kuni[0].kokudakaMax = 2000; },
         .expect = {{28, 24}}},
        {.what = "half the province",
         .change = [] { Siro[1].owner = kRival; },
         .expect = {{28, 32}, {30, 32}, {41, 32}}},
        {.what = "every corps acted",
         .change = [] { Gun[0].flags = Gun[1].flags = 1; },
         .expect = {{28, 5}, {29, 38}, {30, 5}, {32, 5}, {36, 5}, {40, 5}}},
        {.what = "towns full", .change = [] { Siro[0].townMax = 40; }, .expect = {{29, 38}}},
        {.what = "town works cost (town - 5 x politics) / 3",  // politics 5: (40 - 25) / 3 = 5
         .change = [] { H().gold = 4; },
         .expect = {{29, 25}}},
        {.what = "able governors work for 1 gold",
         .change =
             [] {
                 // Politics 100 counts as 10, so (40 - 5 x 10) / 3 falls below zero; the command
                 // must still be open with a single gold piece.
                 AllGenerals([](BusyoData& b) { b.politics = 100; });
                 H().gold = 1;
             },
         .expect = {{29, 0}}},
        {.what = "no mine", .change = [] { Kuni[0].mineMax = 0; }, .expect = {{30, 26}}},
        {.what = "mine at its maximum", .change = [] { Kuni[0].mine = 5; }, .expect = {{30, 27}}},
        {.what = "mine works done",
         .change = [] { Kuni[0].mineWorkDone = 1; },
         .expect = {{30, 4}}},
        {.what = "move costs by level", .change = [] { H().gold = 4; }, .expect = {{32, 2}}},
        {.what = "nowhere to move",
         .change = [] { Siro[1].owner = kNoHouse; },
         .expect = {{32, 28}}},
        {.what = "subordinate negotiated",
         .change = [] { Daim[kSubordinate].diplomacyDone = 1; },
         .expect = {{33, 29}, {38, 29}}},
        {.what = "level 1",
         .change = [] { H().level = 1; },
         .expect = {{33, 6}, {37, 6}, {38, 6}, {40, 6}, {41, 6}, {42, 6}}},
        {.what = "corps list full",
         .change =
             [] {
                 // The value 10 is just an occupied entry: what counts is that no kNoCorps entry
                 // is left for a new corps.
                 for (uint16_t& c : H().corpsList) c = 10;
             },
         .expect = {{33, 31}, {40, 31}}},
        {.what = "head's castle full",
         .change = [] { Siro[0].garrison[2] = 2; },
         .expect = {{33, 45}, {40, 5}}},
        {.what = "only the head's corps fresh",
         .change = [] { Gun[1].flags = 1; },
         .expect = {{33, 5}, {36, 5}, {28, 0}}},
        {.what = "every house negotiated",
         .change = [] { Daim[kRival].diplomacyDone = Daim[kSubordinate].diplomacyDone = 1; },
         .expect = {{36, 46}, {37, 46}, {39, 46}}},
        {.what = "envoy: own level's fee and the cheapest house's",  // 50 + 20
         .change = [] { H().gold = 69; },
         .expect = {{36, 2}}},
        {.what = "envoy fee paid", .change = [] { H().gold = 70; }, .expect = {{36, 0}}},
        {.what = "subordination fee",  // 100 + 40
         .change = [] { H().gold = 139; },
         .expect = {{37, 2}}},
        {.what = "a subordinate house",
         .change = [] { H().overlord = kRival; },
         .expect = {{37, 44}, {38, 44}, {39, 0}}},
        {.what = "vassalage needs 1000 koku",
         .change = [] { H().kokudaka = 999; },
         .expect = {{38, 33}}},
        {.what = "vassalage level", .change = [] { H().level = 2; }, .expect = {{38, 6}}},
        {.what = "vassalage fee",  // 100 + 40
         .change = [] { H().gold = 139; },
         .expect = {{38, 2}}},
        {.what = "only an overlord to break with",
         .change =
             [] {
                 H().overlord = kRival;
                 // Without this the treaty with house 3 would keep command 39 open by itself and
                 // the overlord would prove nothing. It also leaves no subordinate, hence code 29
                 // for command 33.
                 H().treatyHouses[0] = kNoHouse;
             },
         .expect = {{39, 0}, {33, 29}}},
        {.what = "nothing to break",
         .change = [] { H().treatyHouses[0] = kNoHouse; },
         .expect = {{39, 46}}},
        {.what = "break fee", .change = [] { H().gold = 49; }, .expect = {{39, 2}}},
        {.what = "poaching CP", .change = [] { H().cp = 2; }, .expect = {{40, 1}, {41, 0}}},
        {.what = "no foreign garrison near",
         .change = [] { Siro[2].garrison[0] = kNoCorps; },
         .expect = {{40, 30}}},
        {.what = "independents can be poached",
         .change =
             [] {
                 // Emptying the rival's castle alone gives code 30, as in the case before, so the
                 // independent corps placed next is what opens command 40 again.
                 Siro[2].garrison[0] = kNoCorps;
                 Castle(1, kNoHouse);
                 Corps(320, kNoHouse, 1, {6});
             },
         .expect = {{40, 0}}},
        {.what = "agitation fee (level + 1)^2 x 10",
         .change = [] { H().gold = 159; },
         .expect = {{41, 2}}},
        {.what = "court envoy gold: prestige^2 x 10",
         .change = [] { H().gold = 89; },
         .expect = {{42, 2}}},
        {.what = "court envoy kokudaka: (prestige + 1)^2 x 10",
         .change = [] { H().kokudaka = 159; },
         .expect = {{42, 33}}},
        {.what = "top prestige without a title",
         .change = [] { H().prestige = 25; },
         .expect = {{42, 53}}},
        {.what = "top prestige, low title, no capital",
         .change =
             [] {
                 // By the formulas above, prestige 25 asks for 6250 gold and 26^2 x 10 = 6760
                 // kokudaka. The 7000 set here clears that, so the answer is 55 and not the
                 // kokudaka refusal 33. In the case without a title kokudaka stays at 2000 and 53
                 // is still expected, so the title is judged first.
                 H().prestige = 25;
                 H().courtTitle = 30;
                 H().kokudaka = 7000;
             },
         .expect = {{42, 55}}},
        {.what = "top prestige, low title, the capital held",
         .change =
             [] {
                 H().prestige = 25;
                 H().courtTitle = 30;
                 H().kokudaka = 7000;
                 // The one difference from the case before: ruling province 33 turns code 55 into
                 // 0.
                 Kuni[33].ruler = kPlayer;
             },
         .expect = {{42, 0}}},
    };
    RunCases(cases, EvaluatePoliticalCommands);
}

TEST_F(CommandAvailabilityTest, OperationCommands) {
    EvaluateOperationCommands();
    for (int command : {44, 48, 52, 53, 54})
        EXPECT_EQ(Game.CommandAvailability[command], 0) << command;
    // The digit is the CP cost, by whole-number division: (117 - 50) / 18 = 67 / 18 = 3. With 2 CP
    // the command is refused.
    EXPECT_STREQ(CommandLabelTable[48], " 総動員  3");

    // Castle 2 is the one foreign castle linked to the player's, so a single change to it can
    // close all the plots 52 to 54. At level 3 a plot needs 3 x 20 + 20 = 80 gold, so 79 is
    // refused.
    const std::vector<Case> cases = {
        {.what = "every corps acted",
         .change = [] { Gun[0].flags = Gun[1].flags = 1; },
         .expect = {{44, 37}, {52, 35}, {54, 35}}},
        {.what = "autumn", .change = [] { SysDat.season = 2; }, .expect = {{48, 34}}},
        {.what = "mobilisation CP (117 - 50) / 18",
         .change = [] { H().cp = 2; },
         .expect = {{48, 1}, {52, 1}}},
        {.what = "mobilised this season",
         .change = [] { H().fullMobilised = 1; },
         .expect = {{48, 4}}},
        {.what = "plot gold level x 20 + 20",
         .change = [] { H().gold = 79; },
         .expect = {{52, 2}, {53, 2}, {54, 2}}},
        {.what = "no garrison",
         .change = [] { Siro[0].garrison[0] = Siro[0].garrison[1] = kNoCorps; },
         .expect = {{52, 36}, {53, 36}, {54, 36}, {44, 37}}},
        {.what = "target plotted this turn",
         .change = [] { Siro[2].actionFlag = 1; },
         .expect = {{52, 35}, {53, 35}, {54, 35}}},
        {.what = "target allied",
         .change = [] { Siro[2].allegiance = kAllegianceAllied; },
         .expect = {{52, 35}}},
        {.what = "confusion needs a garrisoned target",
         .change = [] { Siro[2].garrison[0] = kNoCorps; },
         .expect = {{52, 0}, {53, 0}, {54, 35}}},
    };
    RunCases(cases, EvaluateOperationCommands);
}

// The CP digit of commands 13 and 48 follows the province's guns and the mobilisation.
TEST_F(CommandAvailabilityTest, LabelDigits) {
    // clang-format off
    const struct {
        // Inputs first, then the expected labels and codes. For mobilisation the digit is (117 -
        // m) / 18: 0 gives 6, 50 gives 3 and 99 gives 1. At 100 a dash replaces it with code 18,
        // but code 4 wins if the house has already mobilised this season. Gun levels 0 and 1 show
        // a dash and code 11.
        uint8_t gunLevel, mobilisation, fullMobilised;
        const char *gunLabel, *mobilisationLabel;
        int gunCode, mobilisationCode;
    } kCases[] = {
        {.gunLevel = 0, .mobilisation = 0, .fullMobilised = 0, .gunLabel = "鉄砲購入 -",
         .mobilisationLabel = " 総動員  6", .gunCode = 11, .mobilisationCode = 0},
        {.gunLevel = 1, .mobilisation = 50, .fullMobilised = 0, .gunLabel = "鉄砲購入 -",
         .mobilisationLabel = " 総動員  3", .gunCode = 11, .mobilisationCode = 0},
        {.gunLevel = 2, .mobilisation = 99, .fullMobilised = 0, .gunLabel = "鉄砲購入 8",
         .mobilisationLabel = " 総動員  1", .gunCode = 0, .mobilisationCode = 0},
        {.gunLevel = 12, .mobilisation = 100, .fullMobilised = 0, .gunLabel = "鉄砲購入 3",
         .mobilisationLabel = " 総動員  -", .gunCode = 0, .mobilisationCode = 18},
        {.gunLevel = 12, .mobilisation = 100, .fullMobilised = 1, .gunLabel = "鉄砲購入 3",
         .mobilisationLabel = " 総動員  -", .gunCode = 0, .mobilisationCode = 4},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(int(c.gunLevel));
        // The world is not rebuilt between rows. That works because every row sets all three
        // inputs and both evaluators write their label and code again.
        Kuni[0].gunLevel = c.gunLevel;
        H().mobilisation = c.mobilisation;
        H().fullMobilised = c.fullMobilised;
        // Both calls are needed: this one updates label 13, the next one label 48.
        EvaluateMilitaryCommands();
        EvaluateOperationCommands();
        EXPECT_STREQ(CommandLabelTable[13], c.gunLabel);
        EXPECT_STREQ(CommandLabelTable[48], c.mobilisationLabel);
        EXPECT_EQ(Game.CommandAvailability[13], c.gunCode);
        EXPECT_EQ(Game.CommandAvailability[48], c.mobilisationCode);
    }
}

// Needs no records, so it runs without the fixture. The comparisons are exact, including
// full-width letters and the trailing blanks of a padded text.
TEST(ReasonTexts, CodesAndTexts) {
    EXPECT_STREQ(ReasonTexts[ReasonNoCp], "ＣＰが、足りません");
    EXPECT_STREQ(ReasonTexts[ReasonNoRecruits], "募集兵が、いません  ");
    EXPECT_STREQ(ReasonTexts[ReasonNoGeneralInProvince], "国内に武将がいません");
    EXPECT_STREQ(ReasonTexts[8], "");
    EXPECT_STREQ(ReasonTexts[57], "");
}
