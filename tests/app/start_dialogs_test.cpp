#include "app/start_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/game_screen_fixture.h"
#include "app/new_game.h"
#include "app/slot_menu.h"
#include "data/game_files.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "support/generated_scenario.h"
#include "support/headless_test.h"

namespace {

class StartDialogsTest : public GameScreenTest {
  protected:
    // Clicks the control `id` of the window that takes input, at the pass given.
    void ClickControl(int id) {
        TWindow* top = Platform::Get().Windows().InputTarget();
        TWindow* b = top ? top->ChildWithId(id) : nullptr;
        ASSERT_TRUE(b);
        const TRect r = b->GetWindowRect();
        Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    bool ControlEnabled(int id) {
        TWindow* top = Platform::Get().Windows().InputTarget();
        TWindow* b = top ? top->ChildWithId(id) : nullptr;
        return b && b->IsWindowEnabled();
    }
};

TEST_F(StartDialogsTest, StartAndLevelResults) {
    struct Case {
        int control;
        int result;
    };
    for (const Case c : {Case{.control = 101, .result = 1000}, Case{.control = 102, .result = 1001},
                         Case{.control = 2, .result = 2}}) {
        int result = -1;
        DuringModal(
            [&](int pass) {
                if (pass == 3) ClickControl(c.control);
            },
            [&] { result = StartDlg(nullptr).Execute(); });
        EXPECT_EQ(result, c.result) << c.control;
    }
    // The difficulty dialog has no cancel button; a button answers 0-2 and Esc gives 2 (上級).
    for (const Case c : {Case{.control = 102, .result = 1}, Case{.control = -1, .result = 2}}) {
        int result = -1;
        DuringModal(
            [&](int pass) {
                if (pass == 3) c.control < 0 ? Key(VK_ESCAPE) : ClickControl(c.control);
            },
            [&] { result = Level(client).Execute(); });
        EXPECT_EQ(result, c.result) << c.control;
    }
}

TEST_F(StartDialogsTest, SlotDialogLoadAndSaveModes) {
    std::array<std::string, 11> lines;
    std::array<bool, 11> enabled{};
    enabled[0] = true;
    int result = -1;
    bool emptyDisabled = false;
    DuringModal(
        [&](int pass) {
            if (pass == 3) {
                emptyDisabled = !ControlEnabled(102);
                ClickControl(101);
            }
        },
        [&] { result = RunSlotDialog(client, false, lines, enabled); });
    EXPECT_TRUE(emptyDisabled);
    EXPECT_EQ(result, 1000);

    // Save mode: every slot may be chosen; 中止 to the question leaves the dialog usable.
    enabled.fill(true);
    bool askedThenUsable = false;
    DuringModal(
        [&](int pass) {
            if (pass == 3) ClickControl(104);
            if (pass == 8) ClickControl(101);  // 中止 of the question (its buttons are 100/101)
            if (pass == 14) {
                askedThenUsable = ControlEnabled(104) && ControlEnabled(2);
                ClickControl(2);
            }
        },
        [&] { result = RunSlotDialog(client, true, lines, enabled); });
    EXPECT_TRUE(askedThenUsable);
    EXPECT_EQ(result, 2);
}

TEST_F(StartDialogsTest, MissingBackgroundNamesTheFile) {
    std::array<std::string, 11> lines;
    std::array<bool, 11> enabled{};
    DuringModal(
        [&](int pass) {
            if (pass == 3) Key(VK_ESCAPE);
        },
        [&] { RunSlotDialog(client, true, lines, enabled); });
    ASSERT_FALSE(MessageBoxLog().empty());
    EXPECT_EQ(MessageBoxLog().front().text, "GF\\SaveBg.bmp");
    EXPECT_EQ(MessageBoxLog().front().caption, "ﾌｧｲﾙｴﾗｰ");
}

// Every button face and stretched background of the five dialogs is drawn at its own size
// over the generated pictures: a picture stretched by the dialog units would shrink or blur
// the labels and headings drawn into it.
TEST_F(StartDialogsTest, PicturesFitTheirControlsUnscaled) {
    CopyGeneratedDirs(programDir.Path(), {"GF", "RES"});
    using Face = ZmDialog::Face;
    auto rows = [](int n, int normal) {
        std::vector<Face> f;
        for (int r = 0; r < n; ++r) f.push_back({101 + r, normal, normal + 1});
        f.push_back({2, 313, 314});
        return f;
    };
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ZmDialog>()> make;
        const char* background;  // stretched over the client area; null for none
        std::vector<Face> faces;
    };
    const Case cases[] = {
        {.name = "start",
         .make = [] { return std::make_unique<StartDlg>(nullptr); },
         .background = nullptr,
         .faces = {{101, 293, 294}, {102, 295, 296}, {2, 297, 298}}},
        {.name = "scenario",
         .make = [this] { return std::make_unique<NewDataDlg>(client); },
         .background = "GF/NewBg.bmp",
         .faces = rows(4, 299)},
        {.name = "load",
         .make = [this] { return std::make_unique<LoadDlg>(client, false); },
         .background = "GF/LoadBg.bmp",
         .faces = rows(8, 299)},
        {.name = "save",
         .make = [this] { return std::make_unique<LoadDlg>(client, true); },
         .background = "GF/SaveBg.bmp",
         .faces = rows(8, 299)},
        {.name = "difficulty",
         .make = [this] { return std::make_unique<Level>(client); },
         .background = "GF/SelLvBg.bmp",
         .faces = {{101, 303, 304}, {102, 305, 306}, {103, 307, 308}}},
        {.name = "house",
         .make = [this] { return std::make_unique<SelDaimyou>(client); },
         .background = "GF/SelDBg.bmp",
         .faces = rows(4, 301)},
    };
    // Sizes as "w x h", so a failure shows both.
    auto size = [](int w, int h) { return std::to_string(w) + " x " + std::to_string(h); };
    auto pictureSize = [&](const BitMap8& b) { return size(b.Width(), b.Height()); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ZmDialog> dlg = c.make();
        ASSERT_TRUE(dlg->Create());
        const TRect area = dlg->GetClientRect();
        if (c.background) {
            EXPECT_EQ(pictureSize(BitMap8(c.background)), size(area.Width(), area.Height()));
        }
        for (const Face& f : c.faces) {
            TWindow* b = dlg->ChildWithId(f.id);
            ASSERT_TRUE(b) << f.id;
            const TRect r = b->GetClientRect();
            for (int picture : {f.normal, f.pressed})
                EXPECT_EQ(pictureSize(BitMap8(picture)), size(r.Width(), r.Height()))
                    << "control " << f.id << ", picture " << picture;
        }
        dlg->Destroy();
    }
    EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(StartDialogsTest, HouseDialogListsTheFirstFourOwners) {
    // Province 5 with castles of five houses; the dialog offers the first four in castle order.
    Kuni[5].firstCastle = 10;
    Kuni[5].lastCastle = 15;
    const uint8_t owners[6] = {7, 3, 7, 9, 12, 20};
    for (int i = 0; i < 6; ++i) Siro[10 + i].owner = owners[i];
    for (uint8_t h : {uint8_t(7), uint8_t(3), uint8_t(9), uint8_t(12), uint8_t(20)})
        Daim[h].head = kNoGeneral;
    uint16_t chosen = 0;
    bool fifthMissing = false;
    DuringModal(
        [&](int pass) {
            if (pass == 3) {
                fifthMissing = ControlEnabled(104);
                ClickControl(104);
            }
        },
        [&] { chosen = ChooseHouseInProvince(5); });
    EXPECT_TRUE(fifthMissing);
    EXPECT_EQ(chosen, 12);
}

// Two houses: rows 3 and 4 carry no house and take no click.
TEST_F(StartDialogsTest, HouseDialogRowsWithoutAHouseAreDisabled) {
    Kuni[5].firstCastle = 10;
    Kuni[5].lastCastle = 11;
    Siro[10].owner = 7;
    Siro[11].owner = 3;
    Daim[7].head = Daim[3].head = kNoGeneral;
    uint16_t chosen = 0;
    bool rowsDisabled = false, stillOpen = false;
    DuringModal(
        [&](int pass) {
            if (pass == 3) {
                rowsDisabled = ControlEnabled(102) && !ControlEnabled(103) && !ControlEnabled(104);
                ClickControl(103);
            }
            if (pass == 8) {
                stillOpen = ControlEnabled(2);
                ClickControl(2);
            }
        },
        [&] { chosen = ChooseHouseInProvince(5); });
    EXPECT_TRUE(rowsDisabled);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(chosen, 0xFFFF);
}

// The continue road: a saved slot offered in the slot dialog and loaded back.
TEST_F(StartDialogsTest, ContinueLoadsTheChosenSlot) {
    namespace fs = std::filesystem;
    const fs::path game = fs::path(ORVANTI_BUILD_DIR) / "game";
    fs::copy(game / "DA", programDir.Path() / "DA", fs::copy_options::recursive);
    MakeEmptySlots();
    {
        // A scenario whose house is already chosen, so loading it asks nothing.
        std::fstream sysdat("DA/SYSDAT.BIN", std::ios::in | std::ios::out | std::ios::binary);
        sysdat.seekp(8);
        sysdat.put(3);
    }
    LoadGameData(kFirstScenario);
    SysDat.phase = 2;
    ASSERT_TRUE(SaveGameToSlot(2));
    const uint16_t savedYear = SysDat.year;
    SysDat.year = 1;
    SysDat.playerHouse = 9;
    int opened = -1;
    bool emptySlotsOff = false;
    DuringModal(
        [&](int pass) {
            if (pass == 3) {
                emptySlotsOff = !ControlEnabled(101) && ControlEnabled(103);
                ClickControl(103);
            }
        },
        [&] { opened = NewOrOpenGame(client, 1); });
    EXPECT_TRUE(emptySlotsOff);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(SysDat.year, savedYear);
    EXPECT_EQ(SysDat.playerHouse, 3);
    EXPECT_EQ(SysDat.phase, 1);  // saved minus 1: the phase runs again
}

class NewGameTest : public HeadlessTest {};

TEST_F(NewGameTest, CorpsRenumbering) {
    // House 4 owns corps 100 and 250; they become 0 and 1 with members and garrisons following.
    for (auto& g : Gun) {
        for (auto& m : g.members) m = kNoGeneral;
        g.castle = kNoCastle;
    }
    for (auto& d : Daim)
        for (auto& c : d.corpsList) c = kNoCorps;
    for (auto& s : Siro)
        for (auto& g : s.garrison) g = kNoCorps;
    Daim[4].corpsList[0] = 100;
    Daim[4].corpsList[3] = 250;
    Gun[100].members[0] = 7;
    Gun[100].castle = 20;
    Gun[250].members[0] = 8;
    Gun[250].members[1] = 9;
    Gun[250].castle = 21;
    Busyo[7].corps = 100;
    Busyo[8].corps = Busyo[9].corps = 250;
    Siro[20].garrison[1] = 100;
    Siro[21].garrison[0] = 250;
    RenumberPlayerCorps(4);
    EXPECT_EQ(Daim[4].corpsList[0], 0);
    EXPECT_EQ(Daim[4].corpsList[3], 1);
    EXPECT_EQ(Busyo[7].corps, 0);
    EXPECT_EQ(Busyo[8].corps, 1);
    EXPECT_EQ(Busyo[9].corps, 1);
    EXPECT_EQ(Siro[20].garrison[1], 0);
    EXPECT_EQ(Siro[21].garrison[0], 1);
    EXPECT_EQ(Gun[1].members[1], 9);
    EXPECT_EQ(Gun[100].castle, kNoCastle);  // the old ids are free
    EXPECT_EQ(Gun[250].members[0], kNoGeneral);

    // Then house 5 takes over the player's range, whose ids 0 and 1 house 4 holds now: the
    // corps trade ids, every list follows, and nothing is reported.
    Daim[5].corpsList[2] = 300;
    Daim[5].corpsList[5] = 301;
    Gun[300].members[0] = 12;
    Gun[300].castle = 30;
    Gun[301].members[0] = 13;
    Gun[301].castle = 31;
    Busyo[12].corps = 300;
    Busyo[13].corps = 301;
    Siro[30].garrison[0] = 300;
    Siro[31].garrison[0] = 301;
    MessageBoxLog().clear();
    RenumberPlayerCorps(5);
    EXPECT_TRUE(MessageBoxLog().empty());
    EXPECT_EQ(Daim[5].corpsList[2], 0);
    EXPECT_EQ(Daim[5].corpsList[5], 1);
    EXPECT_EQ(Busyo[12].corps, 0);
    EXPECT_EQ(Busyo[13].corps, 1);
    EXPECT_EQ(Siro[30].garrison[0], 0);
    EXPECT_EQ(Siro[31].garrison[0], 1);
    EXPECT_EQ(Gun[0].members[0], 12);
    // House 4's corps of general 7 (castle 20) and of 8 and 9 (castle 21) moved out.
    EXPECT_EQ(Daim[4].corpsList[0], 300);
    EXPECT_EQ(Daim[4].corpsList[3], 301);
    EXPECT_EQ(Busyo[7].corps, 300);
    EXPECT_EQ(Busyo[9].corps, 301);
    EXPECT_EQ(Siro[20].garrison[1], 300);
    EXPECT_EQ(Siro[21].garrison[0], 301);
    EXPECT_EQ(Gun[301].members[1], 9);
}

}  // namespace
