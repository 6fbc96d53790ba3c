/*
 * Drives the menu commands by numeric id against a real client and frame, and checks the state
 * they leave behind. Most tests go through two helpers: one asks whether an item is enabled and
 * checked, the other runs it, and both fail the test if the id is not handled. Results are read
 * from shared globals such as Settings, Display, SysDat and Game, so a test sets the fields it
 * depends on first. The last two tests look at the menu itself, once through keyboard input and
 * once through its resource table.
 */
#include "app/menu_commands.h"

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "app/window_layout.h"
#include "app/window_settings.h"
#include "data/game_records.h"
#include "game_screen_fixture.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_popup.h"
#include "turn/main_command.h"

namespace {

class MenuCommandsTest : public GameScreenTest {
  protected:
    // The base writes RES/78.BMP; the loop adds 79 to 87. For v = 9 that is RES/87.BMP, filled
    // with colour indexes 90 and 91, so each picture has its own colours.
    void SetUp() override {
        GameScreenTest::SetUp();
        for (int v = 1; v <= 9; ++v)
            WritePicture("RES/" + std::to_string(78 + v) + ".BMP",
                         PlainPicture(16, 16, uint8_t(10 * v)));
    }

    // Each call builds a fresh enabler, so no state carries over from an earlier query. Pass
    // checked only when the check mark matters; null skips it.
    bool Enabled(uint32_t id, bool* checked = nullptr) {
        TCommandEnabler ce(id);
        EXPECT_TRUE(EnableMenuCommand(ce)) << id;
        if (checked) *checked = ce.IsChecked();
        return ce.IsEnabled();
    }
    void Run(uint32_t id) { EXPECT_TRUE(RunMenuCommand(*client, id)) << id; }
};

TEST_F(MenuCommandsTest, ItemsAreGreyOutsideTheCommandPhaseAndFileItemsWhileACommandRuns) {
    struct Case {
        uint8_t paletteOpen;
        int32_t command;
        bool file, option, wallpaper;
    };
    // File items need an open palette and command -1, option items only the open palette,
    // wallpaper items neither. In the last row command 12 therefore greys 55530 but leaves 55537
    // enabled.
    const Case cases[] = {
        // season update, computer turns, battles
        {.paletteOpen = 0, .command = -1, .file = false, .option = false, .wallpaper = true},
        // the player's command phase
        {.paletteOpen = 1, .command = -1, .file = true, .option = true, .wallpaper = true},
        // a command is running
        {.paletteOpen = 1, .command = 12, .file = false, .option = true, .wallpaper = true},
    };
    const uint32_t fileItems[] = {55530, 55531, 55532, 55539, CM_EXIT};
    const uint32_t optionItems[] = {1,     2, 55537, 55538, 55549, 55553, 55551,
                                    55552, 3, 4,     5,     6,     55554};
    for (const Case& c : cases) {
        Settings.CmdPaletteOpen = c.paletteOpen;
        Settings.CurrentCommand = c.command;
        for (uint32_t id : fileItems) EXPECT_EQ(Enabled(id), c.file) << id;
        for (uint32_t id : optionItems) EXPECT_EQ(Enabled(id), c.option) << id;
        EXPECT_EQ(Enabled(55542), c.wallpaper);
        EXPECT_EQ(Enabled(55536), c.wallpaper);
    }
    // The enabler is used directly because this id must be declined, which the Enabled helper
    // would record as a failure.
    TCommandEnabler help(55541);
    EXPECT_FALSE(EnableMenuCommand(help));
    EXPECT_FALSE(RunMenuCommand(*client, CM_EXIT));  // the frame's own close road
}

TEST_F(MenuCommandsTest, WallpapersLoadOnceAndThePlainPatternDropsThePicture) {
    bool checked = false;
    Enabled(55542, &checked);
    EXPECT_TRUE(checked);
    Run(55548);
    EXPECT_EQ(Display.WallpaperPattern, 9);
    Enabled(55548, &checked);
    EXPECT_TRUE(checked);
    Enabled(55542, &checked);
    EXPECT_FALSE(checked);

    // The picture already shown is not loaded again: its file may even be gone.
    std::filesystem::remove("RES/87.BMP");
    Run(55548);
    EXPECT_EQ(Display.WallpaperPattern, 9);

    // The map child would cover the corner we look at.
    Settings.MainMapFrame->Show(SW_HIDE);
    // The right and bottom edges lie just outside the client area, so subtracting 1 gives its last
    // pixel. It is converted to screen coordinates because the composed desktop is read in those.
    const TRect area = client->GetClientRect();
    const TPoint inside = client->ClientToScreen({area.right - 1, area.bottom - 1});
    Run(55536);
    EXPECT_EQ(Display.WallpaperPattern, -1);
    // Pending repaints must run and the desktop be composed before the pixel is read, otherwise it
    // could still show the previous wallpaper.
    Settle();
    Wm().Compose();
    const uint32_t plain = Wm().Desktop().At(inside.x, inside.y);
    EXPECT_EQ(TColor::FromPixel(plain), client->BkgndColor);
    Run(55533);
    EXPECT_EQ(Display.WallpaperPattern, 2);
    Settle();
    Wm().Compose();
    EXPECT_NE(Wm().Desktop().At(inside.x, inside.y), plain);
}

TEST_F(MenuCommandsTest, OptionTogglesAndCheckMarks) {
    Settings.CmdPaletteOpen = 1;
    SysDat.soundOn = 1;
    // 7 is neither off nor 1, so the first run has to give 1 and the second 0.
    SysDat.battlePictures = 7;
    bool checked = false;
    Run(1);
    EXPECT_EQ(SysDat.soundOn, 0);
    Enabled(1, &checked);
    EXPECT_FALSE(checked);
    Run(1);
    EXPECT_EQ(SysDat.soundOn, 1);
    Run(2);  // anything but 1 turns the pictures on
    EXPECT_EQ(SysDat.battlePictures, 1);
    Run(2);
    EXPECT_EQ(SysDat.battlePictures, 0);
    // 55537 and 55538 form a pair on one setting: choosing the first leaves the second unchecked.
    Run(55537);
    EXPECT_EQ(Settings.EventPicturePos, 1);
    Enabled(55538, &checked);
    EXPECT_FALSE(checked);
    Run(55553);
    EXPECT_EQ(Settings.CmdPaletteVertical, 1);
    Enabled(55549, &checked);
    EXPECT_FALSE(checked);
    Run(55552);
    EXPECT_EQ(Settings.SubCmdPaletteVertical, 1);
}

TEST_F(MenuCommandsTest, PaletteItemsOpenAndCloseTheirPalettes) {
    Settings.CmdPaletteOpen = 1;
    // Starts as true so that the false expected next can only come from the query.
    bool checked = true;
    Enabled(3, &checked);
    EXPECT_FALSE(checked);
    Run(3);
    ASSERT_NE(WindowSlots[SlotDaim], nullptr);
    EXPECT_EQ(Settings.DaimPaletteOpen, 1);
    Enabled(3, &checked);
    EXPECT_TRUE(checked);
    Run(3);
    EXPECT_EQ(WindowSlots[SlotDaim], nullptr);
    EXPECT_EQ(Settings.DaimPaletteOpen, 0);
}

TEST_F(MenuCommandsTest, EndOfScenarioAnswers) {
    Settings.CmdPaletteOpen = 1;
    Game.playerActing = 1;
    // Moves the held sequencer off its starting place by hand, so that a reset to the first entry
    // shows as a changed position.
    client->MainCommand.SeekTo(StepMilitary);
    client->MainCommand.Next();
    const int32_t position = client->MainCommand.Position();

    // The answer is queued before the command runs, because the question is asked and answered
    // inside that call. Cancel must leave position, turn and frame untouched.
    backend->SetNextAnswer(IDCANCEL);
    Run(55539);
    EXPECT_EQ(MessageBoxLog().back().text, "シナリオを保存しますか？");
    EXPECT_EQ(MessageBoxLog().back().caption, "保存確認");
    EXPECT_EQ(Settings.SaveInProgress, 0);
    EXPECT_EQ(client->MainCommand.Position(), position);
    EXPECT_EQ(Game.playerActing, 1);
    EXPECT_TRUE(frame->IsShown());

    // No skips the save but still ends the scenario: the player stops acting, the frame is hidden
    // and the sequencer moves.
    backend->SetNextAnswer(IDNO);
    Run(55539);
    EXPECT_EQ(Settings.SaveInProgress, 0);
    EXPECT_EQ(Game.playerActing, 0);
    EXPECT_FALSE(frame->IsShown());
    EXPECT_NE(client->MainCommand.Position(), position);  // back to the table's first entry
}

}  // namespace

// A new game's orientations are horizontal, and the main menu's submenus, opened from the keyboard
// on the frame, show each pair with its horizontal item checked; after a switch, the other.
TEST_F(MenuCommandsTest, OrientationSubmenusCheckTheLayoutsOrientation) {
    frame->AssignMenu(TMenu::FromResource(MainMenuResource));
    SetDefaultWindowLayout();
    TMenu& bar = *frame->GetMenu();
    // Opens a submenu by keyboard, Alt+O and then its letter, and leaves with two escapes. The
    // check marks are read from the menu items afterwards, so call this again after changing a
    // setting.
    auto checks = [&](char submenu) {
        InputEvent alt{InputEvent::KeyDown};
        alt.vk = VK_MENU;
        backend->Inject(alt);
        Key('O', true);
        alt.kind = InputEvent::KeyUp;
        backend->Inject(alt);
        Settle();
        Key(uint32_t(submenu));
        Settle();
        EXPECT_TRUE(MenuTracking());
        Key(VK_ESCAPE);
        Key(VK_ESCAPE);
        Settle();
    };
    checks('C');
    checks('I');
    EXPECT_TRUE(bar.Find(55549, MF_BYCOMMAND)->checked);
    EXPECT_FALSE(bar.Find(55553, MF_BYCOMMAND)->checked);
    EXPECT_TRUE(bar.Find(55551, MF_BYCOMMAND)->checked);
    EXPECT_FALSE(bar.Find(55552, MF_BYCOMMAND)->checked);
    Run(55553);  // outside a command phase: only the setting changes
    // Only this submenu is reopened, since it holds the pair that was just switched.
    checks('C');
    EXPECT_FALSE(bar.Find(55549, MF_BYCOMMAND)->checked);
    EXPECT_TRUE(bar.Find(55553, MF_BYCOMMAND)->checked);
}

// Each wallpaper item names its own pattern, so the player can tell the ten apart.
TEST(MainMenuTest, WallpaperItemsNameTheirPatterns) {
    std::vector<std::string> labels;
    bool inWallpapers = false;
    for (const TMenuResItem& item : MainMenuResource) {
        // A level 1 entry starts or ends the wallpaper section, and level 2 entries inside it are
        // collected. The text is tested for null before a string is built from it.
        if (item.level == 1)
            inWallpapers = item.text && std::string(item.text) == "壁紙(&W)";
        else if (inWallpapers && item.level == 2)
            labels.push_back(item.text);
    }
    // Ten patterns plus the plain item. This must stop the test on failure, as the checks below
    // index up to 10.
    ASSERT_EQ(labels.size(), 11u);
    // Names count from 1 and access keys from 0: i = 9 expects pattern 10 with key 9.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(labels[i], "ﾊﾟﾀｰﾝ" + std::to_string(i + 1) + "(&" + std::to_string(i) + ")");
    EXPECT_EQ(labels[10], "無地(&N)");
}
