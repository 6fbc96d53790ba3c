// A file error that the game handles and goes on from leaves it playable: the sequencer runs,
// input is on, the next phase's palette comes and the quit question can be asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/menu_commands.h"
#include "app/slot_menu.h"
#include "app/widgets/mbutton.h"
#include "app/widgets/mc_select_yn.h"
#include "data/command_labels.h"
#include "platform/files/file_io.h"
#include "platform/ui/window_manager.h"
#include "rules/house_phase_fixture.h"
#include "screen/command_palette.h"
#include "screen/main_map.h"
#include "turn/command_control.h"
#include "turn/main_command.h"

namespace fs = std::filesystem;

namespace {

class FileFailureTest : public HousePhaseTest {
  protected:
    void SetUp() override {
        HousePhaseTest::SetUp();
        CopyGamePictures();
        FromSeasonStart();
        ASSERT_TRUE(RunUntil(At(StepMilitary, PlayerTurnPoll)));
        MessageBoxLog().clear();
    }

    // Ends the player's phase with the palette's button, as the player does.
    void EndPhase(WindowSlot palette) {
        auto* p = dynamic_cast<McCmdPalette*>(OpenWindowAt(palette));
        ASSERT_TRUE(p) << "the phase's palette is open";
        const TRect r = p->Client()->EndOfPhaseButton()->GetWindowRect();
        Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        Settle();
    }

    // Clicks the control `id` of the window that takes input, once it shows.
    void ClickInDialogOf(int id, const std::function<void()>& road) {
        DuringModal(
            [&](int pass) {
                TWindow* top = Platform::Get().Windows().InputTarget();
                TWindow* b = top ? top->ChildWithId(id) : nullptr;
                if (pass == 3 && b) {
                    const TRect r = b->GetWindowRect();
                    Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                }
            },
            road);
    }

    // Cancels the dialog that `road` opens, once it shows.
    void CancelDialogOf(const std::function<void()>& road) {
        DuringModal(
            [&](int pass) {
                TWindow* top = Platform::Get().Windows().InputTarget();
                if (pass >= 3 && top && top->ChildWithId(IDCANCEL))
                    top->PostMessage(WM_COMMAND, IDCANCEL);
            },
            road);
    }

    void ExpectTheGameGoesOn() {
        EXPECT_TRUE(client->MainCommand.IsState(2)) << "the sequencer is not suspended";
        EXPECT_EQ(Settings.InputEnabled, 1);
        EndPhase(SlotGunbiCmd);
        ASSERT_TRUE(RunUntil(At(StepPolitical, PlayerTurnPoll))) << "the phase ends";
        Settle();
        EXPECT_TRUE(OpenWindowAt(SlotSeiryakuCmd)) << "the next palette is back";
        bool asked = false;
        DuringModal(
            [&](int) {
                if (auto* q = dynamic_cast<McSelectYN*>(Platform::Get().Windows().InputTarget())) {
                    asked = true;
                    q->EndModal(2);
                }
            },
            [&] { EXPECT_FALSE(client->CanClose()); });
        EXPECT_TRUE(asked) << "the quit question";
    }
};

TEST_F(FileFailureTest, EndOfPhaseSaveWithoutTheChronicle) {
    fs::remove("KANIME.BIN");
    EndPhase(SlotGunbiCmd);
    ASSERT_EQ(MessageBoxLog().size(), 1u) << "the failed save says so once";
    EXPECT_EQ(MessageBoxLog()[0].text, "KANIME.BINが大きすぎです");
    EXPECT_FALSE(fs::exists("DP2/SYSDAT.BIN"));
    ASSERT_TRUE(RunUntil(At(StepPolitical, PlayerTurnPoll)));
    EXPECT_TRUE(client->MainCommand.IsState(2));
    EXPECT_EQ(Settings.InputEnabled, 1);
    // The next save is tried afresh, and with the chronicle back it is made.
    std::ofstream("KANIME.BIN", std::ios::binary) << "abc";
    Settle();
    EndPhase(SlotSeiryakuCmd);
    EXPECT_TRUE(fs::exists("DP3/SYSDAT.BIN"));
    ASSERT_TRUE(RunUntil(At(StepOperations, PlayerTurnPoll)));
    Settle();
    EXPECT_TRUE(OpenWindowAt(SlotSakusenCmd));
}

// Save, Open and the start dialog's continue read every slot header; one slot lacks it.
TEST_F(FileFailureTest, SlotDialogsWithASlotHeaderMissing) {
    const struct {
        const char* road;
        std::function<void(TZmMDIClient&)> run;
    } kRoads[] = {
        {.road = "File > Save", .run = [](TZmMDIClient& c) { RunMenuCommand(c, 55532); }},
        {.road = "File > Open", .run = [](TZmMDIClient& c) { RunMenuCommand(c, 55531); }},
        {.road = "continue in the start dialog",
         .run =
             [](TZmMDIClient& c) {
                 // Inside a game step, as the start dialog's road runs.
                 c.MainCommand.Suspend();
                 EXPECT_EQ(NewOrOpenGame(&c, 1), 1);
                 EXPECT_TRUE(c.MainCommand.IsState(1));
                 c.MainCommand.Resume();
             }},
    };
    fs::remove("D3/SYSTEM.BIN");
    for (const auto& road : kRoads) {
        SCOPED_TRACE(road.road);
        SlotHeaderCache[3].year = 1600;
        CancelDialogOf([&] { road.run(*client); });
        EXPECT_EQ(SlotHeaderCache[3].year, kEmptySlotYear) << "the slot shows as empty";
        EXPECT_TRUE(client->MainCommand.IsState(2));
        EXPECT_EQ(Settings.InputEnabled, 1);
        EXPECT_EQ(Code(), At(StepMilitary, PlayerTurnPoll));
    }
    ExpectTheGameGoesOn();
}

// File > Open of a slot whose house record names corps 65383: one box naming the slot, the
// running game untouched; a sound slot then loads and the map's click modes come back.
TEST_F(FileFailureTest, DamagedSlotIsRefusedFromFileOpen) {
    ASSERT_TRUE(SaveGameToSlot(1));
    ASSERT_TRUE(SaveGameToSlot(2));
    {
        std::fstream daimyo("D2/DAIMYO.BIN", std::ios::in | std::ios::out | std::ios::binary);
        daimyo.seekp(30);
        daimyo.write("\x67\xFF", 2);
    }
    Daim[kPlayer].gold = 1234;
    const uint16_t year = SysDat.year;
    MessageBoxLog().clear();
    ClickInDialogOf(103, [&] { RunMenuCommand(*client, 55531); });
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].text, "スロット３のデータが壊れているため読込めません");
    EXPECT_EQ(uint32_t(Daim[kPlayer].gold), 1234u);
    EXPECT_EQ(uint16_t(SysDat.year), year);
    EXPECT_EQ(Code(), At(StepMilitary, PlayerTurnPoll));
    TWindow* palette = OpenWindowAt(SlotGunbiCmd);
    ASSERT_TRUE(palette);
    EXPECT_TRUE(palette->IsWindowVisible()) << "shown again";
    ExpectTheGameGoesOn();
}

// The load remembers the national map's click modes, turns them off meanwhile and restores them.
TEST_F(FileFailureTest, LoadKeepsTheMapClickModes) {
    ASSERT_TRUE(SaveGameToSlot(1));
    McMainMapClient* map = MainMapClient();
    ASSERT_TRUE(map);
    map->leftClickMode = MapClickCountryInfo;
    map->rightClickMode = MapClickOwnProvinces;
    // Seen while the load writes the chronicle.
    int32_t during[2] = {0, 0};
    SetFileFaultHook([&](const char*, const std::string& path) {
        if (path.find("KANIME") != std::string::npos)
            during[0] = map->leftClickMode, during[1] = map->rightClickMode;
        return true;
    });
    ClickInDialogOf(102, [&] { EXPECT_EQ(NewOrOpenGame(client, 1), 0); });
    SetFileFaultHook(nullptr);
    EXPECT_EQ(during[0], MapClickNone);
    EXPECT_EQ(during[1], MapClickNone);
    EXPECT_EQ(map->leftClickMode, MapClickCountryInfo);
    EXPECT_EQ(map->rightClickMode, MapClickOwnProvinces);
}

}  // namespace
