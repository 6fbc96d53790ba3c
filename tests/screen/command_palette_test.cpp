/*
 * Plays the start of a season up to the player's turn and works the phase palette that opens there
 * with mouse clicks and keys. Clicks travel through the window system to the command control,
 * which changes the current command, the phase and the button states held in global settings and
 * game records; the tests read the results from there and from the window slots. A test first runs
 * to the player's turn, since the phase palette is looked up in its slot only after that. The last
 * tests cover the intelligence palette and a missing background picture.
 */
#include "screen/command_palette.h"

#include <algorithm>
#include <filesystem>

#include "app/widgets/mbutton.h"
#include "data/command_labels.h"
#include "data/game_records.h"
#include "data/province_rules.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/window_manager.h"
#include "rules/house_phase_fixture.h"
#include "rules/house_phases.h"
#include "screen/main_map.h"
#include "screen/province_colouring.h"
#include "screen/sub_cmd_palette.h"
#include "turn/command_control.h"

namespace fs = std::filesystem;

namespace {

// The military phase's player turn ahead, with the window pictures of the game.
class CommandPaletteTest : public HousePhaseTest {
  protected:
    // The map copy is given no overwrite option and throws if its files already exist, so a test
    // needs a working directory without them. The message log is emptied last, so that a test sees
    // only the messages of its own run.
    void SetUp() override {
        // The map pieces before the national map loads them, so that provinces can be clicked.
        fs::copy(fs::path(ORVANTI_BUILD_DIR) / "game" / "MAP", "MAP", fs::copy_options::recursive);
        HousePhaseTest::SetUp();
        CopyGamePictures();
        FromSeasonStart();
        MessageBoxLog().clear();
    }

    template <class P>
    P* PaletteIn(WindowSlot slot) {
        // The cast yields null when the window in the slot is of another class, so callers check
        // the result before using it.
        return dynamic_cast<P*>(OpenWindowAt(slot));
    }

    static TPoint Centre(const TWindow& w) {
        const TRect r = w.GetWindowRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void ClickButton(const TWindow& b) {
        Click(Centre(b));
        Settle();
    }

    // Every command button is enabled exactly when its command may be chosen now.
    static void ExpectButtonsFollowAvailability(const McCmdClient& c,
                                                std::initializer_list<uint8_t> commands) {
        // Counts the enabled buttons so that the check cannot pass on a palette where all buttons
        // are on or all are off; either would say little about following the table.
        int enabled = 0;
        for (uint8_t command : commands) {
            const MButton* b = c.CommandButton(command);
            ASSERT_NE(b, nullptr) << int(command);
            EXPECT_EQ(b->IsWindowEnabled(), Game.CommandAvailability[command] == 0)
                << int(command) << " code " << int(Game.CommandAvailability[command]);
            enabled += b->IsWindowEnabled();
        }
        EXPECT_GT(enabled, 0);
        EXPECT_LT(enabled, int(commands.size())) << "some command is refused at the start";
    }
};

// The order matters in the military turn test, which takes its first command from the front of
// this list and its second from the back.
constexpr std::initializer_list<uint8_t> kMilitary = {12, 13, 16, 17, 18, 19, 20, 21, 24, 25};
constexpr std::initializer_list<uint8_t> kPolitical = {28, 29, 30, 32, 33, 36,
                                                       37, 38, 39, 40, 41, 42};

// The player's military turn: its palette, a command picked, the phase ended with the
// palette's button, and the political palette in its place.
TEST_F(CommandPaletteTest, MilitaryTurnToPoliticalPalette) {
    ASSERT_TRUE(RunUntil(At(StepMilitary, PlayerTurnPoll)));
    Settle();
    auto* palette = PaletteIn<McGunbiCmdPalette>(SlotGunbiCmd);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(Settings.CmdPaletteOpen, 1);
    EXPECT_EQ(palette->GetCaption(), "軍備ｺﾏﾝﾄﾞ");
    McCmdClient& c = *palette->Client();
    ExpectButtonsFollowAvailability(c, kMilitary);

    // A province without the player's castles refuses the list commands.
    Display.CurrentProvince = uint8_t(
        std::find_if(std::begin(Kuni), std::end(Kuni),
                     [](const KuniData& k) { return GetProvinceShare(&k - Kuni, kPlayer) == 0; }) -
        Kuni);
    // Writing the province directly does not go through the map, so the refresh is requested by
    // hand; SelectingAProvinceRefreshesThePalette covers the way that needs no call.
    c.RefreshCommandButtons();
    for (uint8_t command : {16, 17, 18, 19, 24, 25})
        EXPECT_FALSE(c.CommandButton(command)->IsWindowEnabled()) << int(command);
    Display.CurrentProvince = Daim[kPlayer].homeProvince;
    c.RefreshCommandButtons();

    uint8_t first = 0, second = 0;
    for (uint8_t command : kMilitary)
        if (c.CommandButton(command)->IsWindowEnabled()) (first ? second : first) = command;
    // Still 0 if fewer than two commands are enabled, and then there is nothing to switch to.
    ASSERT_NE(second, 0);
    ClickButton(*c.CommandButton(first));
    EXPECT_EQ(Settings.CurrentCommand, first);
    EXPECT_FALSE(c.CommandButton(first)->IsWindowEnabled());
    // Refreshing must not switch the running command's button back on, even though its
    // availability may allow it.
    c.RefreshCommandButtons();
    EXPECT_FALSE(c.CommandButton(first)->IsWindowEnabled()) << "the running command stays off";
    ClickButton(*c.CommandButton(second));
    EXPECT_EQ(Settings.CurrentCommand, second) << "another button switches";
    // Leaving the command has to enable both buttons by itself, as no refresh is called before the
    // checks.
    LeaveCommand();
    EXPECT_TRUE(c.CommandButton(first)->IsWindowEnabled());
    EXPECT_TRUE(c.CommandButton(second)->IsWindowEnabled());

    ClickButton(*c.EndOfPhaseButton());
    EXPECT_EQ(Game.playerActing, 0);
    EXPECT_TRUE(fs::exists("DP2/SYSDAT.BIN"));
    EXPECT_EQ(WindowSlots[SlotGunbiCmd], nullptr);
    EXPECT_EQ(Settings.CmdPaletteOpen, 0);

    ASSERT_TRUE(RunUntil(At(StepPolitical, PlayerTurnPoll)));
    auto* political = PaletteIn<McSeiryakuCmdPalette>(SlotSeiryakuCmd);
    ASSERT_NE(political, nullptr);
    EXPECT_EQ(political->GetCaption(), "政略ｺﾏﾝﾄﾞ");
    ExpectButtonsFollowAvailability(*political->Client(), kPolitical);
    // Twelve political commands take the ids 100 to 111, so the end button comes next.
    EXPECT_EQ(political->Client()->EndOfPhaseButton()->Attr.Id, 112);
}

// Picking another own province on the map refreshes the palette at once: the list commands
// follow the province picked, not the one before.
TEST_F(CommandPaletteTest, SelectingAProvinceRefreshesThePalette) {
    ASSERT_TRUE(RunUntil(At(StepMilitary, PlayerTurnPoll)));
    auto* palette = PaletteIn<McGunbiCmdPalette>(SlotGunbiCmd);
    ASSERT_NE(palette, nullptr);
    McCmdClient& c = *palette->Client();
    McMainMapClient* map = MainMapClient();
    ASSERT_NE(map, nullptr);
    const uint8_t home = Daim[kPlayer].homeProvince;
    ASSERT_EQ(Display.CurrentProvince, home);
    // Another province without a castle of the player's house, made selectable.
    int other = -1;
    // Filled with a point on the province's land, which is then used as the place to click.
    TPoint at;
    for (int p = 0; p < kKuniCount && other < 0; ++p)
        if (GetProvinceShare(p, kPlayer) == 0 && ProvinceLandPoint(map, p, at)) other = p;
    ASSERT_GE(other, 0);
    // The province is marked so that the map accepts a click on it.
    Kuni[other].displayState = ProvinceMarked;
    // Button 16 must be on beforehand, or finding it off after the selection would prove nothing.
    ASSERT_TRUE(c.CommandButton(16)->IsWindowEnabled());

    SelectProvinceAt(map, at.x, at.y);
    EXPECT_EQ(Display.CurrentProvince, other);
    for (uint8_t command : {16, 17, 18, 19, 24, 25})
        EXPECT_FALSE(c.CommandButton(command)->IsWindowEnabled()) << int(command);
    // The same variable now receives a point of the home province, so the way back is tested with
    // a map selection too.
    ASSERT_TRUE(ProvinceLandPoint(map, home, at));
    SelectProvinceAt(map, at.x, at.y);
    EXPECT_TRUE(c.CommandButton(16)->IsWindowEnabled());
}

// An end that the command control refuses leaves the palette and the phase as they were.
TEST_F(CommandPaletteTest, RefusedEndKeepsThePalette) {
    ASSERT_TRUE(RunUntil(At(StepMilitary, PlayerTurnPoll)));
    auto* palette = PaletteIn<McGunbiCmdPalette>(SlotGunbiCmd);
    ASSERT_NE(palette, nullptr);
    Settings.CurrentCommand = 20;  // complete in one call: it cannot be left
    ClickButton(*palette->Client()->EndOfPhaseButton());
    EXPECT_EQ(Game.playerActing, 1);
    EXPECT_EQ(PaletteIn<McGunbiCmdPalette>(SlotGunbiCmd), palette);
    // The command was set by hand and never really started, so it is also taken back by hand.
    Settings.CurrentCommand = -1;
}

// A refused command's tip shows over its disabled button; Alt+F4 does not close the palette.
TEST_F(CommandPaletteTest, TipsAndNoAltF4) {
    ASSERT_TRUE(RunUntil(At(StepMilitary, PlayerTurnPoll)));
    auto* palette = PaletteIn<McGunbiCmdPalette>(SlotGunbiCmd);
    ASSERT_NE(palette, nullptr);
    McCmdClient& c = *palette->Client();
    // Without command points, command 12 is refused, which gives a disabled button to hover over.
    Daim[kPlayer].cp = 0;
    c.RefreshCommandButtons();
    MButton* off = c.CommandButton(12);
    ASSERT_FALSE(off->IsWindowEnabled());
    Move(Centre(*off));
    Settle();
    // The base class is named because RunUntil is otherwise used here to run to a phase step; this
    // one runs the clock 300 further, long enough for the tip to appear.
    UiTest::RunUntil(Now() + 300);
    EXPECT_TRUE(c.Tooltip()->IsTipShown());
    EXPECT_EQ(c.Tooltip()->TipText(), CommandLabelTable[12]);

    Move(Centre(*c.EndOfPhaseButton()));
    Settle();
    UiTest::RunUntil(Now() + 300);
    EXPECT_EQ(c.Tooltip()->TipText(), "終了");

    // Both the press and the release are handed straight to the client's window procedure, since a
    // close could hang on either. Settle then lets any posted close take effect before the slot is
    // checked.
    for (uint32_t code : {WM_SYSKEYDOWN, WM_SYSKEYUP}) {
        Message m;
        m.target = c.GetHandle();
        m.code = code;
        m.wParam = VK_F4;
        c.WindowProc(m);
    }
    Settle();
    EXPECT_EQ(PaletteIn<McGunbiCmdPalette>(SlotGunbiCmd), palette);
}

// The intelligence button opens one intelligence palette, placed off the phase palette.
TEST_F(CommandPaletteTest, IntelligencePalette) {
    Settings.SubCmdPaletteOpen = 0;
    ASSERT_TRUE(RunUntil(At(StepMilitary, PlayerTurnPoll)));
    auto* palette = PaletteIn<McGunbiCmdPalette>(SlotGunbiCmd);
    ASSERT_NE(palette, nullptr);
    const TPoint corner = client->GetWindowRect().TopLeft();
    EXPECT_EQ(palette->GetWindowRect().TopLeft(), corner);
    EXPECT_EQ(Settings.PalettePos[PosCommandPalette].x, corner.x);

    // The second click comes while the intelligence palette is already open, and the count of
    // windows with its caption must stay at one.
    for (int i = 0; i < 2; ++i) ClickButton(*palette->Client()->IntelligenceButton());
    const auto& tops = Wm().TopLevels();
    EXPECT_EQ(std::count_if(tops.begin(), tops.end(),
                            [](const TWindow* w) { return w->GetCaption() == "諜報･状況"; }),
              1);
    auto* intel = PaletteIn<McSubCmdPalette>(SlotSubCmd);
    ASSERT_NE(intel, nullptr);
    // The offset is measured from the client corner, which is also where the phase palette was
    // found above.
    EXPECT_EQ(intel->GetWindowRect().TopLeft(), (TPoint{corner.x + 500, corner.y + 86}));

    // Its buttons follow the player's command phase.
    MButton* houses = intel->Client()->CommandButton(8);
    // Ending the command phase turns the button off and leaving the command turns it on again,
    // with no refresh call in between.
    EndCommandPhase();
    EXPECT_FALSE(houses->IsWindowEnabled());
    LeaveCommand();
    EXPECT_TRUE(houses->IsWindowEnabled());
    delete intel;
    EXPECT_EQ(WindowSlots[SlotSubCmd], nullptr);
    EXPECT_EQ(Settings.SubCmdPaletteOpen, 0);
}

// A vassal's button 106 stands for the overlord: its faces and its tip.
TEST_F(CommandPaletteTest, OverlordWording) {
    WritePicture("RES/228.BMP", PlainPicture(65, 22, 100));  // the vassals' face
    WritePicture("RES/442.BMP", PlainPicture(65, 22, 200));  // the overlord's
    Settings.SubCmdPaletteVertical = 1;
    // Opens the palette and returns a pixel from inside the button, so two calls can be compared
    // to see whether the face changed.
    const auto faceAt106 = [&] {
        OpenSubCmdPalette();
        Settle();
        auto* intel = PaletteIn<McSubCmdPalette>(SlotSubCmd);
        const MButton* b = intel->Client()->CommandButton(58);
        EXPECT_EQ(b->Attr.Id, 106);
        EXPECT_EQ(b->Attr.W, 65) << "wide buttons in the vertical palette";
        Wm().Compose();
        const TPoint p = b->GetWindowRect().TopLeft();
        return Wm().Desktop().At(p.x + 4, p.y + 4);
    };
    const uint32_t vassals = faceAt106();
    // The old palette is removed so that the next call builds a new one under the changed
    // overlord.
    delete WindowSlots[SlotSubCmd];

    // House 0 is a real overlord here, not a sign for having none, as the changed face and tip
    // show.
    Daim[kPlayer].overlord = 0;
    EXPECT_NE(faceAt106(), vassals);
    // Looked up again because the palette behind the first reading has been deleted.
    auto* intel = PaletteIn<McSubCmdPalette>(SlotSubCmd);
    Move(Centre(*intel->Client()->CommandButton(58)));
    Settle();
    UiTest::RunUntil(Now() + 300);
    EXPECT_EQ(intel->Client()->Tooltip()->TipText(), " 主家国  0");
}

TEST_F(CommandPaletteTest, MissingBackgroundStillWorks) {
    fs::remove("GF/P2HBG.bmp");
    ASSERT_TRUE(RunUntil(At(StepMilitary, PlayerTurnPoll)));
    // Stops the test on an empty log, since reading its last entry would then be undefined.
    ASSERT_FALSE(MessageBoxLog().empty());
    EXPECT_EQ(MessageBoxLog().back().text, "GF\\P2XBg.bmp");
    EXPECT_EQ(MessageBoxLog().back().caption, "構築ｴﾗｰ(ﾌｧｲﾙ)");
    auto* palette = PaletteIn<McGunbiCmdPalette>(SlotGunbiCmd);
    ASSERT_NE(palette, nullptr);
    // The palette must remain usable after the error message, so the phase is ended through its
    // button.
    ClickButton(*palette->Client()->EndOfPhaseButton());
    EXPECT_EQ(Game.playerActing, 0);
}

}  // namespace
