#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/widgets/mc_select_yn.h"
#include "platform/core/platform.h"
#include "platform/ui/window_manager.h"
#include "screen/command_list_fixture.h"
#include "screen/message_line.h"

// The player's corps lists on the main screen (CommandListTest's province 0 with castles 0 and
// 1 and corps 0-2), every question answered as told and its text kept.
class PlayerCommandTest : public CommandListTest {
  protected:
    void SetUp() override {
        CommandListTest::SetUp();
        Daim[0].cp = 20;
        Daim[0].gold = 1000;
        Daim[0].head = 10;
        for (uint16_t g : {10, 11, 12, 13}) Busyo[g].politics = Busyo[g].intellect = 100;
        AnswerQuestions(1);
    }
    void TearDown() override {
        backend->SetPassHook({});
        CommandListTest::TearDown();
    }

    // From now on every question gets the answer (1 決定, 2 中止).
    void AnswerQuestions(int answer) {
        backend->SetPassHook([this, answer] {
            if (!MessageText.empty() && (shown.empty() || shown.back() != MessageText))
                shown.push_back(MessageText);
            auto* q = dynamic_cast<McSelectYN*>(Platform::Get().Windows().InputTarget());
            if (!q) return;
            questions.push_back(q->lines[0] + (q->lines[1].empty() ? "" : "|" + q->lines[1]));
            q->EndModal(answer);
        });
    }
    // The buffer index of the row showing a record id; -1 none.
    static int IndexOf(int id) {
        for (int i = 0; i < kListBufferSize; ++i)
            if (Game.ListBuffer[i].id == id) return i;
        return -1;
    }
    static bool Refused(const std::string& text) {
        return MessageText == text && MessageColour == TColor(255, 0, 0);
    }
    static uint32_t Gold() { return uint32_t(Daim[0].gold); }

    std::vector<std::string> questions;
    // Every message line seen while the loop ran (the outcomes during their pauses).
    std::vector<std::string> shown;
    bool Shown(const std::string& text) const {
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
};
