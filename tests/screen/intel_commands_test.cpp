/*
 * Drives the intelligence palette's commands by clicking buttons and the map, then compares the
 * map modes, province looks, message texts and windows they leave behind. IntelTest builds the
 * castles and relations the expected values rest on and leaves the palette open, so a test first
 * changes a few records and then presses a button. Commands 56 to 59 recolour the map, 10 and 11
 * open lists and 9 opens a report. The share and highlight functions are called directly. The
 * records are global and cleared by the fixture before each test.
 */
#include "screen/intel_commands.h"

#include <cstring>

#include "screen/intel_fixture.h"
#include "screen/kuni_palette.h"

namespace {

using IntelCommandsTest = IntelTest;

// Expected displayState of provinces a, b and d; c has no castle and is left out.
struct Looks {
    uint8_t a, b, d;
};

// Each overlay comes from its button, colours by the castles' marks relative to the player and
// goes on a right click on the national map, which brings the player's colours back.
TEST_F(IntelCommandsTest, OverlaysStartFromThePaletteAndEndOnARightClick) {
    // The player's castles weigh 10 of 20 in a and 10 of 12 in d, and command 56 expects looks 3
    // and 2 there. The vassal's 2 of 12 in d give 3 with command 58, and the ally, who holds b
    // whole, gives 2 with 57. Look 4 stands where the relation asked for has no castle.
    const struct {
        uint8_t command;
        const char* prefix;
        int32_t rightMode;
        Looks looks;
    } kCases[] = {
        {.command = 56,
         .prefix = "［軍備： 自国領 ］",
         .rightMode = MapClickOwnProvinces,
         .looks = {3, 4, 2}},
        {.command = 57,
         .prefix = "［軍備： 同盟国 ］",
         .rightMode = MapClickAlliedProvinces,
         .looks = {4, 2, 4}},
        {.command = 58,
         .prefix = "［軍備： 従属国 ］",
         .rightMode = MapClickVassalProvinces,
         .looks = {4, 4, 3}},
    };
    SysDat.phase = 2;
    Settings.CmdPaletteOpen = 1;  // the phase palette stays away
    for (const auto& c : kCases) {
        PressIntel(c.command);
        EXPECT_EQ(Settings.CurrentCommand, c.command);
        EXPECT_STREQ(Game.messagePrefix, c.prefix);
        EXPECT_EQ(MessageText, "全国地図内で右ｸﾘｯｸ：ｷｬﾝｾﾙ");
        EXPECT_EQ(map->leftClickMode, MapClickNone);
        EXPECT_EQ(map->rightClickMode, c.rightMode);
        // The cast prints a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(Kuni[a].displayState, c.looks.a) << int(c.command);
        EXPECT_EQ(Kuni[b].displayState, c.looks.b) << int(c.command);
        EXPECT_EQ(Kuni[d].displayState, c.looks.d) << int(c.command);

        RightClickMap();
        // -1 means that no command runs. The next case starts from this state, so a cancel that
        // fails here upsets the later cases too.
        EXPECT_EQ(Settings.CurrentCommand, -1) << int(c.command);
        EXPECT_EQ(map->leftClickMode, MapClickSelect);
        EXPECT_EQ(map->rightClickMode, MapClickNone);
        EXPECT_EQ(Kuni[a].displayState, 4);
        EXPECT_EQ(Kuni[b].displayState, 4);
        EXPECT_EQ(Kuni[d].displayState, 6) << "the player's garrison";
        EXPECT_STREQ(Game.messagePrefix, "");
        EXPECT_TRUE(Intel()->CommandButton(c.command)->IsWindowEnabled());
    }
}

// The two list commands label their messages too, from their first line on.
TEST_F(IntelCommandsTest, ListCommandsLabelTheirMessages) {
    const struct {
        uint8_t command;
        WindowSlot slot;
        const char* prefix;
    } kCases[] = {
        {.command = 10, .slot = SlotGunList, .prefix = "［軍備：軍団情報］"},
        {.command = 11, .slot = SlotBList, .prefix = "［軍備：武将情報］"},
    };
    SysDat.phase = 2;
    Settings.CmdPaletteOpen = 1;
    for (const auto& c : kCases) {
        PressIntel(c.command);
        // A missing window ends the test, since the lines below need a list to read and delete.
        ASSERT_NE(OpenWindowAt(c.slot), nullptr) << int(c.command);
        EXPECT_STREQ(Game.messagePrefix, c.prefix);
        EXPECT_EQ(MessageLabel, c.prefix) << "the count line carries it";
        // Destroying the window is enough to clear the prefix; no button is pressed.
        delete WindowSlots[c.slot];
        EXPECT_STREQ(Game.messagePrefix, "") << int(c.command);
    }
}

TEST_F(IntelCommandsTest, VassalOverlayOfAVassalNamesTheOverlord) {
    // The fixture also makes house 5 the player's vassal, so the player's own overlord must win
    // when the prefix is chosen.
    Daim[kPlayer].overlord = 5;
    PressIntel(58);
    EXPECT_STREQ(Game.messagePrefix, "［    ：  主家  ］");
}

// 59 draws the looks without storing them: gun level 1 counts as none. Another command's button
// ends it like a right click.
TEST_F(IntelCommandsTest, GunProvincesAndSwitchingAway) {
    Kuni[a].gunLevel = 2;
    Kuni[d].gunLevel = 1;
    // With 4 in a and 6 in d at the start, the checks can tell drawing from storing: a changes in
    // the picture while both records stay.
    Kuni[d].displayState = 6;
    PressIntel(59);
    EXPECT_EQ(map->rightClickMode, MapClickGunProvinces);
    EXPECT_EQ(map->BasePicture()->Row(ra.top)[ra.left], 30) << "a drawn as a gun province";
    EXPECT_EQ(Kuni[a].displayState, 4);
    EXPECT_EQ(Kuni[d].displayState, 6);

    PressIntel(57);
    EXPECT_EQ(Settings.CurrentCommand, 57);
    EXPECT_EQ(map->rightClickMode, MapClickAlliedProvinces);
    // One right click ends 57 and must not bring 59 back.
    RightClickMap();
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

TEST_F(IntelCommandsTest, CastleStrengthShare) {
    Siro[0].terrain = 0;
    // A castle weighs terrain plus level. With castle 0 at 0, castle 1's 5 + 5 is the whole weight
    // of a, so the shares are 0 of 10 and 10 of 10.
    Siro[0].level = 0;  // weighs nothing
    EXPECT_EQ(CastleStrengthShare(uint8_t(a), kAllegianceOwn), 0);
    EXPECT_EQ(CastleStrengthShare(uint8_t(a), kAllegianceOther), 100);
    EXPECT_EQ(CastleStrengthShare(uint8_t(d), kAllegianceOwn), 83) << "10 of 12, rounded down";
    // 2 of 12 is 16.7 and is cut as well, so the two shares of d add up to 99.
    EXPECT_EQ(CastleStrengthShare(uint8_t(d), kAllegianceSameCamp), 16);
    EXPECT_EQ(CastleStrengthShare(uint8_t(c), kAllegianceOwn), 0) << "no castles";
    Siro[1].terrain = Siro[1].level = 0;
    EXPECT_EQ(CastleStrengthShare(uint8_t(a), kAllegianceOther), 0) << "all castles weigh 0";
}

// 国情報: each pick replaces the report and moves the highlight; the end restores the province
// that was current at the begin.
TEST_F(IntelCommandsTest, CountryInfo) {
    // No pick below lands on c, so finding it again at the end proves the restore.
    Display.CurrentProvince = uint8_t(c);
    Kuni[a].displayState = 4;
    PressIntel(9);
    EXPECT_EQ(Settings.CurrentCommand, 9);
    EXPECT_EQ(map->leftClickMode, MapClickCountryInfo);
    EXPECT_EQ(map->rightClickMode, MapClickCountryInfo);
    EXPECT_EQ(MessageText, "情報を見たい国を選択して下さい(全国地図内で右ｸﾘｯｸ:ｷｬﾝｾﾙ)");
    EXPECT_EQ(Kuni[a].displayState, 6) << "the player holds a share of a";
    EXPECT_EQ(Kuni[b].displayState, 4);

    // Neighbouring pixels decide the pick: onBoth.x is a, x + 1 is b and x + 2 is sea.
    PickCountryInfoProvince(onBoth.x + 2, onBoth.y);  // sea
    EXPECT_EQ(Display.HoverProvince, 0xFF);
    EXPECT_EQ(Settings.KuniInfoPaletteOpen, 0);

    PickCountryInfoProvince(onBoth.x, onBoth.y);
    EXPECT_EQ(Display.CurrentProvince, a);
    EXPECT_EQ(map->BasePicture()->Row(ra.top)[ra.left], 30);
    TWindow* first = OpenWindowAt(SlotKuniInfo);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCaption(), "国情報(諜報)");
    EXPECT_EQ(Display.MapRecolourHold, 1);

    Kuni[a].displayState = 4;                         // a's own look is then set 0's
    PickCountryInfoProvince(onBoth.x + 1, onBoth.y);  // b, even though neutral
    EXPECT_EQ(Display.CurrentProvince, b);
    EXPECT_EQ(map->BasePicture()->Row(ra.top)[ra.left], 10) << "a back in its own look";
    EXPECT_NE(OpenWindowAt(SlotKuniInfo), nullptr);
    Settle();

    RightClickMap();
    EXPECT_EQ(Settings.CurrentCommand, -1);
    EXPECT_EQ(Display.CurrentProvince, c);
    EXPECT_EQ(Display.HoverProvince, c);
    EXPECT_EQ(OpenWindowAt(SlotKuniInfo), nullptr);
    EXPECT_EQ(map->leftClickMode, MapClickSelect);
    EXPECT_EQ(map->rightClickMode, MapClickNone);
    EXPECT_EQ(Kuni[a].displayState, 4);
    EXPECT_EQ(Kuni[d].displayState, 6);
}

// A left click on the map in mode 8 picks; the command's windows close when another begins.
TEST_F(IntelCommandsTest, CountryInfoFromMapClicksAndClosedBySwitching) {
    PressIntel(9);
    ASSERT_EQ(Settings.CurrentCommand, 9);
    WindowSlots[SlotSubCmd]->Show(SW_HIDE);  // off the map
    const TRect cr = map->GetClientRect();
    // Puts the point 40 pixels inside the client where the map allows it. A point at 30 would ask
    // for a scroll of -10 and gets 0; near the far edge the scroll stops at map size less client
    // size. The outer max also covers a client larger than the map.
    map->scrollX = std::max(0, std::min(onBoth.x - 40, MainMapSize.cx - cr.Width()));
    map->scrollY = std::max(0, std::min(onBoth.y - 40, MainMapSize.cy - cr.Height()));
    map->ApplyScroll();
    Settle();
    Display.CurrentProvince = uint8_t(c);
    // Taken after scrolling, because MapScreenPoint subtracts the scroll position.
    const TPoint onA = MapScreenPoint(onBoth);
    ASSERT_EQ(Wm().WindowFromPoint(onA), map);
    Click(onA);
    Settle();
    EXPECT_EQ(Display.CurrentProvince, a);
    ASSERT_NE(OpenWindowAt(SlotKuniInfo), nullptr);

    Display.CurrentProvince = uint8_t(a);
    // PressIntel clicks the button's place on the screen, so the palette has to be visible again.
    WindowSlots[SlotSubCmd]->Show(SW_SHOWNA);
    PressIntel(56);
    EXPECT_EQ(Settings.CurrentCommand, 56);
    EXPECT_EQ(OpenWindowAt(SlotKuniInfo), nullptr);
    EXPECT_EQ(map->rightClickMode, MapClickOwnProvinces);
}

TEST_F(IntelCommandsTest, HighlightPickedProvince) {
    WindowSlots[SlotKuni] = OpenPalette<KuniPalette>(*client);
    std::strcpy(Kuni[b].name, "大和");
    // No province leaves the hover at the fixture's a, unlike PickCountryInfoProvince, which
    // stores 0xFF for the sea.
    HighlightPickedProvince(0xFF);
    EXPECT_EQ(Display.HoverProvince, a);
    HighlightPickedProvince(uint8_t(b));
    EXPECT_EQ(Display.CurrentProvince, b);
    EXPECT_EQ(Display.HoverProvince, b);
    // Two spaces and three characters of two bytes make the 8 bytes compared.
    EXPECT_EQ(static_cast<KuniPalette*>(WindowSlots[SlotKuni])->Client()->Line(0).substr(0, 8),
              "  大和国");
}

}  // namespace
