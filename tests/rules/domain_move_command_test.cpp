#include "rules/domain_move_command.h"

#include <gtest/gtest.h>

#include "data/march_distances.h"
#include "data/record_fixture.h"
#include "rules/command_list_marks.h"
#include "rules/house_corps.h"
#include "rules/player_command_fixture.h"
#include "screen/command_list_adapters.h"
#include "screen/main_map.h"
#include "screen/map_fixture.h"
#include "screen/province_colouring.h"
#include "support/recording_view.h"
#include "turn/command_control.h"

namespace {

// Province 0: castle 0 (corps 0 and 2) and castle 1 (corps 1), 9 apart. Province 1: the
// player's castle 2, 10 from castle 0, and house 3's castle 3. Province 2: the player's castle 4,
// linked to nothing.
class DomainMoveTest : public PlayerCommandTest {
  protected:
    void SetUp() override {
        PlayerCommandTest::SetUp();
        Records::LinkBoth(0, 1, 9);
        Records::Province(1, 2, 3);
        Records::Castle(2, 0);
        Records::Castle(3, 3);
        Records::LinkBoth(0, 2, 10);
        Records::LinkBoth(0, 3, 5);
        Records::Province(2, 4, 4);
        Records::Castle(4, 0);
        std::strcpy(Siro[2].name, "清洲");
        std::strcpy(Siro[3].name, "犬山");
        // The distance is added to fatigue, so 90 sets the limit between the neighbours: castle 1
        // at 9 gives 99 and is allowed, castle 2 at 10 would give 100 and is refused.
        Gun[2].fatigue = 90;
    }
};

// A corps picked, then its castle on the castle map: the move is asked, paid and made, and the
// list waits for the next corps; closing it ends the command in the start province.
TEST_F(DomainMoveTest, MovesACorpsAndKeepsTheCommandOpen) {
    Daim[0].level = 2;
    SelectCommand(32);
    Settle();
    auto* list = dynamic_cast<Com32ListClient*>(CommandListClient());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Game.cmdTally, 3) << "the move cost of level 2";
    EXPECT_EQ(MessageText, "どの軍団を移動させますか");
    LeftPick(*list, IndexOf(2));
    // From here the list waits for a castle; it takes another corps only once the move is
    // finished.
    EXPECT_FALSE(list->ReadyForCorps());
    EXPECT_EQ(MessageText, "  滝川  一益  軍団を、どこに移動させますか");
    EXPECT_EQ(MainMapClient()->leftClickMode, MapClickDomainMove);
    EXPECT_EQ(Siro[0].pickMark, 2) << "the origin";
    EXPECT_EQ(Siro[4].pickMark, 1) << "out of reach";
    EXPECT_EQ(Kuni[1].displayState, ProvinceMarked);
    EXPECT_EQ(Kuni[2].displayState, ProvinceNeutral) << "nothing reachable there";

    list->ForwardMapPick(1);
    Settle();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "大垣城に移動します(疲労  9)");
    EXPECT_EQ(Gun[2].castle, 1);
    // Corps 1 already holds slot 0 of castle 1, so the newcomer takes slot 1, and its old slot in
    // castle 0 is emptied.
    EXPECT_EQ(Siro[1].garrison[1], 2);
    EXPECT_EQ(Siro[0].garrison[1], kNoCorps);
    EXPECT_EQ(Gun[2].fatigue, 99);
    EXPECT_TRUE(Gun[2].flags & kCorpsActed);
    EXPECT_EQ(Daim[0].cp, 19);
    // 1000 less the 3 shown in cmdTally; the CP fell by 1, from 20 to 19.
    EXPECT_EQ(Gold(), 997u);
    EXPECT_TRUE(list->ReadyForCorps());
    EXPECT_EQ(Settings.CurrentCommand, 32) << "more corps may move";
    EXPECT_EQ(MessageText, "どの軍団を移動させますか");
    EXPECT_EQ(Siro[4].pickMark, 0);

    // Closing the list is what ends this command, since a completed move leaves it running.
    delete Palette();
    Settle();
    EXPECT_EQ(Settings.CurrentCommand, -1);
    EXPECT_EQ(MainMapClient()->leftClickMode, MapClickSelect);
}

// The destination's refusals in their order, each clearing the castle marks.
TEST_F(DomainMoveTest, DestinationRefusals) {
    SelectCommand(32);
    Settle();
    Records::Corps(5, 0, 4, {14});
    Records::Corps(6, 0, 4, {15});
    Records::Corps(7, 0, 4, {16});
    const struct {
        int castle;
        std::function<void()> setup;
        const char* text;
    } kCases[] = {
        {.castle = 3, .setup = [] {}, .text = "犬山城は、我家の城ではありません"},
        {.castle = 0, .setup = [] {}, .text = "岐阜城は、移動元です"},
        {.castle = 1,
         .setup = [] { Siro[1].marchScratch = kMarchTyphoonClosed; },
         .text = "台風のため海路が不通です"},
        // 10 with fatigue 90
        {.castle = 2, .setup = [] {}, .text = "清洲城までの移動はできません"},
        {.castle = 4,
         .setup = [] { Siro[4].marchScratch = 1; },
         .text = "城には、すでに３軍団います"},
    };
    std::strcpy(Siro[4].name, "");
    for (const auto& c : kCases) {
        ASSERT_EQ(PickDomainMoveCorps(IndexOf(2)), 0);
        c.setup();
        EXPECT_EQ(PickDomainMoveCastle(c.castle), 1) << c.castle;
        EXPECT_TRUE(Refused(c.text)) << c.castle << ": " << MessageText;
        EXPECT_EQ(Siro[4].pickMark, 0);
        EXPECT_EQ(Gun[2].castle, 0);
        RestoreDomainMoveFocus();
    }
    EXPECT_TRUE(questions.empty());
    AnswerQuestions(2);
    ASSERT_EQ(PickDomainMoveCorps(IndexOf(2)), 0);
    EXPECT_EQ(PickDomainMoveCastle(1), 1) << "declined";
    EXPECT_EQ(Gun[2].castle, 0);
    EXPECT_EQ(Daim[0].cp, 20);
    delete Palette();
    Settle();
}

// A castle picked in another province makes that province current first; the focus goes back
// to the start province afterwards.
TEST_F(DomainMoveTest, PickInAnotherProvinceFollowsAndReturns) {
    Gun[2].fatigue = 0;
    SelectCommand(32);
    Settle();
    ASSERT_EQ(PickDomainMoveCorps(IndexOf(2)), 0);
    EXPECT_EQ(PickDomainMoveCastle(2), 0);
    EXPECT_EQ(Display.CurrentProvince, 1);
    EXPECT_EQ(Gun[2].castle, 2);
    EXPECT_EQ(Gun[2].fatigue, 10);
    RestoreDomainMoveFocus();
    EXPECT_EQ(Display.CurrentProvince, 0);
    delete Palette();
    Settle();
}

TEST_F(DomainMoveTest, CorpsRefusals) {
    SelectCommand(32);
    Settle();
    const struct {
        std::function<void()> setup;
        const char* text;
    } kCases[] = {
        {.setup = [] { Gun[2].flags = kCorpsActed; }, .text = "行動済みです"},
        {.setup = [] { Daim[0].cp = 0; }, .text = "ＣＰが、足りません"},
        {.setup = [] { Daim[0].gold = 0; }, .text = "残金が、足りません"},
    };
    for (const auto& c : kCases) {
        Gun[2].flags = 0;
        Daim[0].cp = 20;
        Daim[0].gold = 1000;
        c.setup();
        EXPECT_EQ(PickDomainMoveCorps(IndexOf(2)), 1);
        EXPECT_TRUE(Refused(c.text)) << MessageText;
        EXPECT_FALSE(IsListEntryMarked(IndexOf(2)));
    }
    delete Palette();
    Settle();
}

// While a destination is awaited a click on the national map enters a lit province only.
class DomainMoveMapTest : public MapScreenTest {};

TEST_F(DomainMoveMapTest, ClickEntersOnlyLitProvinces) {
    Display.CurrentProvince = uint8_t(c);
    Kuni[a].displayState = ProvinceMarked;
    Kuni[d].displayState = ProvinceNeutral;
    map->leftClickMode = MapClickDomainMove;
    const auto clickOn = [&](int province) {
        TPoint at;
        ASSERT_TRUE(ProvinceLandPoint(map, province, at));
        // The point is in map coordinates: subtracting the scroll gives the client position, which
        // is then converted for Click. With x 500 and scrollX 120 the click goes to client x 380.
        Click(map->ClientToScreen({at.x - map->scrollX, at.y - map->scrollY}));
        Settle();
    };
    // The neutral province is tried first, while the current province is still the starting one,
    // so a wrong entry would show.
    clickOn(d);
    EXPECT_EQ(Display.CurrentProvince, c) << "nothing reachable there";
    clickOn(a);
    EXPECT_EQ(Display.CurrentProvince, a);
}

// No platform: the player's castles 0 and 1 in province 0 (corps 0 in castle 0), castle 2 in
// province 1, 10 away, and castle 3 in province 2, linked to nothing.
class DomainMoveView : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        Province(0, 0, 1);
        Province(1, 2, 2);
        Province(2, 3, 3);
        for (uint16_t c : {0, 1, 2, 3}) Castle(c, 0);
        LinkBoth(0, 1, 9);
        LinkBoth(0, 2, 10);
        Corps(0, 0, 0, {10});
        Daim[0].cp = 20;
        Daim[0].gold = 1000;
        Display.CurrentProvince = 0;
        for (ListEntry& e : Game.ListBuffer) e = {.id = -1};
    }
    RecordingView view;
};

// The list frames the castles of the start province only, where its rows are: its map link
// follows the province the clicks enter. The map's clicks are taken while the destination is
// awaited.
TEST_F(DomainMoveView, ClicksAndListLinkFollowTheAwaitedDestination) {
    BeginDomainMove();
    EXPECT_EQ(view.asked,
              (std::vector<std::string>{"OpenCommandList", "message どの軍団を移動させますか"}));
    Game.ListBuffer[0] = {.id = 0};
    ASSERT_EQ(PickDomainMoveCorps(0), 0);
    EXPECT_EQ(view.asked.back(), "SetDomainMoveMapClicks on");

    view.asked.clear();
    HoverDomainMoveProvince(-1);
    HoverDomainMoveProvince(2);
    EXPECT_TRUE(view.asked.empty()) << "off the map, or nothing reachable there";
    HoverDomainMoveProvince(1);
    EXPECT_EQ(view.asked,
              (std::vector<std::string>{"SetListMapLink off", "draw province 0 6",
                                        "draw province 1 2", "refresh province", "castle map 1"}));
    EXPECT_EQ(Display.CurrentProvince, 1);
    view.asked.clear();
    HoverDomainMoveProvince(0);
    EXPECT_EQ(view.asked.front(), "SetListMapLink on");

    ResetDomainMove();
    EXPECT_EQ(view.asked.back(), "SetDomainMoveMapClicks off");
}

}  // namespace
