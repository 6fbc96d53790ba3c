/*
 * Checks the end-of-game rules on hand-built records, first the Kampaku conditions alone, then the
 * whole ending check with what it asks of the screen. Both tests are tables whose rows hold a
 * lambda that alters a freshly built set of records, so no row depends on the one before it. The
 * recording view turns requests into lines of text, and the expected log is joined from shared
 * pieces. Beside that log, the second test compares the sequencer's resets, the two running flags
 * and the recolouring hold left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/game_records.h"
#include "rules/ending_check.h"
#include "rules/ending_records.h"
#include "rules/game_steps.h"
#include "support/recording_steps.h"
#include "support/recording_view.h"

namespace {

// Notes the map's recolouring hold each ending runs under.
struct EndingView : RecordingView {
    // The base logs the ending first, so "hold" follows its "ending" line. The hold is read here,
    // during the call, because the check may change it afterwards: destruction runs under 2 and
    // leaves 0.
    void RunEnding(int type) override {
        RecordingView::RunEnding(type);
        asked.push_back("hold " + std::to_string(Display.MapRecolourHold));
    }
};

// The ending check on records alone: no platform runs, the windows are the recording view's
// lines and the step table a recording sequencer standing at the check.
class EndingCheck : public EndingRecords {
  protected:
    void SetUp() override {
        EndingRecords::SetUp();
        Arrange();
    }

    EndingView view;
    RecordingSteps steps{StepCheckEnding};
};

// The rows start from a house that meets all conditions and disturb one thing, so a false result
// points at that condition. Rows come in pairs around a limit where it has an exact value.
TEST_F(EndingCheck, KampakuConditions) {
    const struct {
        const char* name;
        std::function<void()> change;
        bool meets;
    } cases[] = {
        {.name = "all met", .change = [] {}, .meets = true},
        {.name = "prestige 17", .change = [] { Daim[kPlayer].prestige = 17; }, .meets = false},
        {.name = "level 4", .change = [] { Daim[kPlayer].level = 4; }, .meets = false},
        {.name = "half of the capital province",
         .change =
             [] {
                 // Widens the capital province to castles 100 and 101. The second is a copy that
                 // differs in its owner alone, so the player holds one castle of two.
                 Kuni[kCapital].lastCastle = 101;
                 Siro[101] = Siro[100];
                 Siro[101].owner = kRival;
             },
         .meets = false},
        {.name = "a great castle not built up",
         .change =
             [] {
                 // Castle 200 is the player's own in province 10, so the condition reaches beyond
                 // the capital province. Level 29 of 30 fails; 30 of 30 in the next row passes.
                 Siro[200].levelMax = 30;
                 Siro[200].level = 29;
             },
         .meets = false},
        {.name = "a great castle built up",
         .change =
             [] {
                 Siro[200].levelMax = 30;
                 Siro[200].level = 30;
             },
         .meets = true},
        {.name = "power at the bound",
         .change = [] { Kuni[kCapital].kokudaka = 11000 - 100; },
         .meets = false},
        {.name = "power just over",
         .change = [] { Kuni[kCapital].kokudaka = 11001 - 100; },
         .meets = true},
        {.name = "a rival a third as strong",
         .change = [] { Kuni[11].kokudaka = 6701; },
         .meets = false},
        {.name = "a rival under a third",
         .change = [] { Kuni[11].kokudaka = 6700; },
         .meets = true},
        // The vassal is also one of the other houses, so it must stay under a third.
        {.name = "a vassal's kokudaka counts",
         .change =
             [] {
                 // Higher prestige lowers the power needed: 7000 is enough at 30, while 11000 is
                 // not at 18. The player's own 4900 + 100 = 5000 grows by the vassal's 2000 to
                 // 7000. The vassal's 2000 is under a third of 7000 but over a third of 5000, so
                 // the total compared must include it.
                 Daim[kPlayer].prestige = 30;
                 Kuni[kCapital].kokudaka = 4900;
                 Kuni[11].kokudaka = 2000;
                 Daim[kPlayer].treatyHouses[0] = kRival;
                 Daim[kPlayer].treatyKinds[0] = 1;
             },
         .meets = true},
        {.name = "an ally's does not",
         .change =
             [] {
                 Daim[kPlayer].prestige = 30;
                 Kuni[kCapital].kokudaka = 4900;
                 Kuni[11].kokudaka = 2000;
                 Daim[kPlayer].treatyHouses[0] = kRival;
                 // Treaty kind 0 instead of 1 is the one difference from the row above. The total
                 // stays at 5000, and the rival's 2000 is more than a third of it.
                 Daim[kPlayer].treatyKinds[0] = 0;
             },
         .meets = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows overwrite castles, provinces and treaties, so everything is rebuilt per row. The
        // change comes last, because the builders set the same fields: Eminent after it would put
        // prestige back to 18.
        ClearRecords();
        House(kPlayer, 0, "織田  信長  ");
        // These 100 count into the player's total, hence the "- 100" in the power rows: 10900 +
        // 100 = 11000 fails, 10901 + 100 = 11001 passes.
        Holding(10, 200, kPlayer, 100);
        House(kRival, 50, "武田  信玄  ");
        Holding(11, 300, kRival, 100);
        // With the capital's 20000 the total is 20100, a third of which is 6700. A rival with
        // exactly 6700 still passes; 6701 fails.
        Eminent(kPlayer);
        c.change();
        EXPECT_EQ(MeetsKampakuConditions(kPlayer), c.meets);
    }
}

using Lines = std::vector<std::string>;

// The left list is taken by value and extended, so the operands stay as they were and calls can be
// chained.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The envoy's visit: the player's provinces flash three times.
Lines Envoy() {
    Lines lines = {"colour 0 1", "message 朝廷から特別な使者が来ました", "effect 12"};
    // A pass goes to colour 3 and back to 1, so the loop ends on 1 and the closing lines have to
    // return the provinces to 3.
    for (int i = 0; i < 3; ++i)
        lines = lines + Lines{"wait 400", "colour 0 3", "wait 100", "colour 0 1"};
    return lines + Lines{"wait 1000", "message ", "colour 0 3"};
}

// Each ending and appointment asks the screen in its own order, after the music is stopped. An
// ending closes the windows once more at the end of the check and starts the step table over.
TEST_F(EndingCheck, WhatEachEndingAndAppointmentAsksOfTheScreen) {
    const struct {
        const char* name;
        std::function<void()> arrange;
        int declined;  // the answer to the question after the Kampaku
        Lines asked;
        bool ends;
        uint8_t holdAfter;  // the map's recolouring hold, 2 before
    } cases[] = {
        {.name = "an ordinary season",
         .arrange = [] {},
         .declined = 0,
         .asked = {},
         .ends = false,
         .holdAfter = 2},
        {.name = "destruction",
         .arrange = [] { Daim[kPlayer].corpsList[0] = kNoCorps; },
         .declined = 0,
         .asked = {"close windows", "ending 2", "hold 2"},
         .ends = true,
         .holdAfter = 0},
        {.name = "destroyed while holding everything",
         .arrange =
             [] {
                 // The empty first corps place alone means destruction, whoever owns the castles.
                 // With all castles held too, both endings run in one check, destruction first.
                 // Unification then sees hold 0, which the first ending left.
                 Daim[kPlayer].corpsList[0] = kNoCorps;
                 AllCastles(kPlayer);
             },
         .declined = 0,
         .asked = Lines{"close windows", "ending 2", "hold 2"} + Envoy() +
                  Lines{"close windows", "ending 1", "hold 0"},
         .ends = true,
         .holdAfter = 0},
        {.name = "unification",
         .arrange = [] { AllCastles(kPlayer); },
         .declined = 0,
         .asked = Envoy() + Lines{"close windows", "ending 1", "hold 2"},
         .ends = true,
         .holdAfter = 2},
        {.name = "the time limit",
         .arrange =
             [] {
                 // The limit falls in season 3 of the year before finalYear: 1599 for a game
                 // ending in 1600.
                 SysDat.season = 3;
                 SysDat.year = 1599;
             },
         .declined = 0,
         .asked = {"close windows", "ending 3", "hold 2"},
         .ends = true,
         .holdAfter = 0},
        {.name = "the player's Kampaku, going on",
         .arrange = [] { Eminent(kPlayer); },
         .declined = 0,
         .asked = Envoy() + Lines{"ask continue after kampaku"},
         .ends = false,
         .holdAfter = 2},
        {.name = "the player's Kampaku, stopping: the chronicle runs unheld",
         .arrange = [] { Eminent(kPlayer); },
         .declined = 1,
         .asked =
             Envoy() + Lines{"ask continue after kampaku", "close windows", "ending 4", "hold 0"},
         .ends = true,
         .holdAfter = 2},
        {.name = "a rival's Kampaku",
         .arrange =
             [] {
                 Eminent(kRival);
                 Daim[kRival].courtTitle = 0;
             },
         .declined = 0,
         .asked = {"colour 5 1", "message 武田  信玄  は関白となりました", "effect 12", "wait 5000",
                   "message ", "colour 5 3"},
         .ends = false,
         .holdAfter = 2},
        {.name = "the player's Taiko",
         .arrange =
             [] {
                 // Kokudaka 30000 replaces the 100 of province 10, and the capital province is
                 // left out. Together with title 39 this leads to Taiko without the Kampaku's
                 // question.
                 Holding(10, 200, kPlayer, 30000);
                 Daim[kPlayer].courtTitle = 39;
             },
         .declined = 0,
         .asked = Envoy() +
                  Lines{"message 織田  信長  は太閤となりました", "wait 5000", "refresh house"},
         .ends = false,
         .holdAfter = 2},
        {.name = "a rival's Taiko",
         .arrange =
             [] {
                 // The same state for the rival gives the same announcement, but without the
                 // envoy's visit, which belongs to the player.
                 Holding(11, 300, kRival, 30000);
                 Daim[kRival].courtTitle = 39;
             },
         .declined = 0,
         .asked = {"message 武田  信玄  は太閤となりました", "wait 5000", "refresh house"},
         .ends = false,
         .holdAfter = 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        Arrange();
        // A value other than 0, so that the log and the final comparison can tell a cleared hold
        // from one left alone.
        Display.MapRecolourHold = 2;
        // The view and the sequencer live through the whole table, so their logs and counts must
        // be emptied before the check runs.
        view.asked.clear();
        // 0 goes on with the game after the Kampaku, 1 stops it and brings ending 4.
        view.declined = c.declined;
        steps.resets = 0;
        c.arrange();
        CheckEndingConditions(steps);
        // The closing request common to all endings is added here instead of in the rows, just as
        // the two music lines are put in front.
        const Lines left = c.ends ? Lines{"close windows"} : Lines{};
        const Lines stopped = {"stop music if playing", "stop music"};
        EXPECT_EQ(view.asked, stopped + c.asked + left);
        EXPECT_EQ(steps.resets, c.ends ? 1 : 0);
        // The game counts as ended when both flags are down; Arrange raised them for this row.
        EXPECT_EQ(Game.turnEnabled == 0 && Game.gameRunning == 0, c.ends);
        // Endings 2 and 3 leave 0. Stopping after the Kampaku lowers the hold to 0 for ending 4
        // alone, and 2 is back afterwards.
        EXPECT_EQ(Display.MapRecolourHold, c.holdAfter);
    }
}

}  // namespace
