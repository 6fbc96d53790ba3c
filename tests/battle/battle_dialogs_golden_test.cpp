/*
 * Golden-picture tests of three battle dialogs: each test fills one dialog, runs it modally and
 * compares a picture of its window with a stored one. The fixture writes the button faces to disk
 * before each test, and Shot handles the timing of the modal loop, so a test supplies only the
 * contents and the click that closes the dialog. The retreat test also sets up the global Battle
 * and Busyo records for its dialog.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/widgets/dialog_fixture.h"
#include "app/widgets/mbutton.h"
#include "battle/battle_state.h"
#include "battle/phase840_win.h"
#include "battle/phase850_win.h"
#include "battle/retreat_choice.h"
#include "data/game_records.h"
#include "data/record_fixture.h"
#include "media/bitmap8.h"
#include "platform/gfx/font.h"
#include "platform/gfx/palette.h"
#include "support/golden.h"

namespace {

struct Records : RecordFixture {
    using RecordFixture::ClearRecords;
};

// The battle dialogs over the common background, with their button faces and the game's font.
class BattleDialogsTest : public DialogTest {
  protected:
    BattleDialogsTest() : DialogTest("battle_dialogs") {}
    void SetUp() override {
        DialogTest::SetUp();
        // Face pairs 309/310, 431/432, 433/434, 435/436, 437/438 in colours of their own.
        for (int id : {309, 310, 431, 432, 433, 434, 435, 436, 437, 438})
            WritePicture("RES/" + std::to_string(id) + ".BMP",
                         PlainPicture(id == 431 || id == 432 ? 200 : 88, 24, uint8_t(id - 300)));
    }
    // Runs the window, takes its picture on pass 6 and closes it with `close` on pass 7.
    Surface Shot(BattleDialog& w, const std::function<void()>& close) {
        Surface shot;
        DuringModal(
            [&](int pass) {
                if (pass == 6) {
                    // The picture is cut out of the composed desktop by the window's rectangle, so
                    // the desktop has to be brought up to date before the copy.
                    Wm().Compose();
                    const TRect r = w.GetWindowRect();
                    shot.Resize(r.Width(), r.Height());
                    shot.Blit(Wm().Desktop(), r, {0, 0});
                }
                // Closing waits one pass longer than the picture, so the click cannot change what
                // was copied.
                if (pass == 7) close();
            },
            [&] { w.Execute(); });
        return shot;
    }
};

TEST_F(BattleDialogsTest, SortieQuestionInBothModes) {
    for (int mode : {Phase840Win::Ask, Phase840Win::NobodyCanFight}) {
        SCOPED_TRACE(mode);
        Phase840Win q(nullptr, "野戦");
        q.SetMode(mode);
        q.SetLine(0, " Kyoto城が  Name10軍に攻め込まれました");
        q.SetLine(1, "  Name10軍の戦力");
        q.SetLine(2, "武将 2人、兵士 1000人、鉄砲  200丁");
        q.SetLine(3, "武将 2人、兵士  800人、鉄砲  160丁");
        q.SetLine(4, "not a line");
        q.SetLine(0, std::string(160, 'x'));
        const Surface shot = Shot(q, [&] { q.confirmButton->Click(); });
        ExpectMatchesGolden(shot, mode == Phase840Win::Ask ? "battle/golden/phase840_ask"
                                                           : "battle/golden/phase840_nobody");
    }
}

TEST_F(BattleDialogsTest, WeakAttackNotice) {
    Phase850Win notice(nullptr, "野戦不可能の確認");
    ExpectMatchesGolden(Shot(notice, [&] { notice.confirmButton->Click(); }),
                        "battle/golden/phase850");
}

TEST_F(BattleDialogsTest, RetreatChoice) {
    Records::ClearRecords();
    Battle = BattleState{};
    Battle.defenderSide = 0;
    // A general of -1 marks an empty slot, whereas 0 would be a valid index into Busyo.
    for (BattleUnit& u : Battle.units[0]) u.general = -1;
    std::memcpy(Busyo[20].name, "北条  氏政  ", 12);
    std::memcpy(Busyo[21].name, "北条  氏照  ", 12);
    Battle.units[0][0].general = 20;
    Battle.units[0][4].general = 21;
    Battle.holdOrRetreat[0] = 1;
    Battle.holdOrRetreat[1] = 0;
    Battle.holdOrRetreat[2] = 2;
    Retreat r(nullptr, "退却選択");
    r.SetRetreatLimit(2);
    ExpectMatchesGolden(Shot(r, [&] { r.decideButton->Click(); }), "battle/golden/retreat");
}

}  // namespace
