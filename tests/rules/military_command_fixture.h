#pragma once

#include <string>
#include <vector>

#include "app/widgets/mbutton.h"
#include "app/widgets/mc_select_yn.h"
#include "data/random.h"
#include "rules/military_commands.h"
#include "screen/command_list_fixture.h"
#include "screen/message_line.h"
#include "turn/command_control.h"

// The player's house 0 in province 0 (castles 0 and 1, generals 10-13 in corps 0, 1 and 2, see
// CommandListTest) with money and CP to spend.
class MilitaryCommandTest : public CommandListTest {
  protected:
    void SetUp() override {
        CommandListTest::SetUp();
        ProbeCommands::UnbindAll();
        DaimData& d = Daim[0];
        d.gold = 1000;
        d.cp = 20;
        d.level = 0;
        d.prestige = 50;
        for (uint16_t g : {10, 11, 12, 13}) {
            Busyo[g].soldiers = 50;
            Busyo[g].loyalty = 100;
            Busyo[g].age = 30;
        }
        Busyo[10].status = 1;  // the head
    }

    // The buffer entry of a general or castle in the list the command built.
    static int IndexOf(int id) {
        for (int i = 0; i < kListBufferSize; ++i)
            if (Game.ListBuffer[i].id == id) return i;
        ADD_FAILURE() << "no entry for " << id;
        return 0;
    }
    // The list of command n built without its window, for the row functions alone.
    static void BuildFor(int n, bool castles = false) {
        Game.commandNumber = uint8_t(n);
        Game.cmdTally = Game.cmdCost = 0;
        Game.cmdTallyStep = Game.cmdCostStep = 1;
        Display.ListAltColumns = 0;
        castles ? BuildCastleSelection() : BuildGeneralSelection();
    }
    static bool IsRed() { return MessageColour == TColor(255, 0, 0); }

    // Runs `action`, answering every question with `yes`; returns the questions asked.
    std::vector<std::string> Answering(bool yes, const std::function<void()>& action) {
        std::vector<std::string> asked;
        DuringModal(
            [&](int) {
                for (WindowId id : Wm().ModalStack())
                    if (auto* q = dynamic_cast<McSelectYN*>(Wm().Find(id))) {
                        if (asked.empty() || asked.back() != q->lines[0])
                            asked.push_back(q->lines[0]);
                        MButton* answer = yes ? q->yesButton : q->noButton;
                        q->PostMessage(WM_COMMAND, uint64_t(answer->GetId()));
                    }
            },
            action, 2000);
        return asked;
    }
    // A seed whose first draw of RandomUpTo(n) passes `test`.
    template <class F>
    static uint32_t SeedWhere(uint16_t n, F test) {
        for (uint32_t s = 1; s < 100000; ++s) {
            SeedRandom(s);
            if (test(RandomUpTo(n))) {
                SeedRandom(s);
                return s;
            }
        }
        ADD_FAILURE() << "no seed";
        return 0;
    }
};
