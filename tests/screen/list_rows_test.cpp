/*
 * Checks how selection lists are built and written: a Build function fills Game.ListBuffer for the
 * current command, and Show, Fill and Format functions turn the entries into row texts, colours
 * and notes. An entry's type is 0 when the command accepts the row and another value when it
 * refuses it; id -1 means no entry. ListRowsTest supplies a small province that the tests start
 * from and extend. Records and Game.commandNumber must be set before the build, which judges them,
 * and a list window must be open before rows are shown.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "rules/castle_garrison.h"
#include "screen/list_fixture.h"
#include "screen/list_selection.h"

namespace {

const TColor kWhite = ListTextColour(7);
const TColor kYellow = ListTextColour(6);
const TColor kRed = ListTextColour(2);
// The text of a general row that has no entry behind it.
const char kEmptyGeneral[] = "-------------- -- -- -- ---- ---- -- -- ---- ------";

// Copies 12 bytes and no terminator, so a name has to fill them: four two-byte characters and four
// spaces. Abilities, soldiers, guns and loyalty are not touched and keep what the test or the
// clearing left.
void General(uint16_t g, const char* name, uint8_t age = 50, uint8_t status = 0) {
    std::memcpy(Busyo[g].name, name, 12);
    Busyo[g].age = age;
    Busyo[g].status = status;
}

// The player (house 0, head 10) holds castles 0 and 1 of province 0; castle 2 there is house
// 3's. Castle 0: corps 0 of generals 10 and 11; castle 1: corps 1 of general 12; castle 2:
// corps 64 of general 30.
class ListRowsTest : public ListTest {
  public:
    // The base set-up clears the records, so it has to run before anything is written here.
    void SetUp() override {
        ListTest::SetUp();
        SysDat.playerHouse = 0;
        SysDat.soldierCap = 100;
        Records::Province(0, 0, 2, 1234);
        std::strcpy(Siro[0].name, "岐阜");
        std::strcpy(Siro[1].name, "大垣");
        std::strcpy(Siro[2].name, "岩村");
        Records::Castle(0, 0, 12);
        Records::Castle(1, 0, 5);
        Records::Castle(2, 3, 8);
        General(10, "織部  信長  ", 40, 1);
        General(11, "柴田  勝家  ", 44);
        General(12, "丹羽  長秀  ", 45);
        General(30, "斎木  龍興  ");
        Records::Corps(0, 0, 0, {10, 11});
        Records::Corps(1, 0, 1, {12});
        Records::Corps(64, 3, 2, {30});
    }
    // The command number is set first because the build depends on it, and the window is opened
    // before the rows are written into its client. It stays open for the checks. The caller ends
    // with Close, as the next Show puts a new window into the same slot.
    ListClient* Show(int command, void (*build)(), void (*show)(),
                     ListClient* (ListRowsTest::*open)() = &ListRowsTest::OpenGenerals) {
        Game.commandNumber = uint8_t(command);
        ListClient* list = (this->*open)();
        build();
        show();
        return list;
    }
    ListClient* OpenGenerals() { return Open<CBListPalette>(); }
    ListClient* OpenCastles() { return Open<CSListPalette>(); }
    ListClient* OpenCorps() { return Open<CGListPalette>(); }
    ListClient* OpenProvinces() { return Open<CKListPalette>(); }
    void Close() { delete WindowSlots[SlotCommandList]; }
};

TEST_F(ListRowsTest, GeneralRowsReadAsColumns) {
    // The row scales what is stored. Abilities and loyalty lose their last digit (85 reads 8, 47
    // reads 4, 90 reads 9), soldiers and guns are kept in tens (30 reads 300, 5 reads 50), and age
    // and stipend appear unchanged.
    Busyo[11].military = 85;
    Busyo[11].intellect = 60;
    Busyo[11].politics = 47;
    Busyo[11].soldiers = 30;
    Busyo[11].guns = 5;
    Busyo[11].loyalty = 90;
    Busyo[11].stipend = 12;
    Busyo[12].status = 2;  // monto general: no age
    ListClient* list = Show(19, BuildGeneralSelection, ShowGeneralList);
    EXPECT_EQ(list->Header(), "    武将名     軍 知 政 兵士 鉄砲 齢 忠 俸禄");
    // General 10 is a family member, so loyalty reads -- and his title takes the place of the
    // stipend.
    EXPECT_EQ(list->Row(0).text, "  織部  信長    0  0  0    0    0 40 -- 当主 軍団長");
    EXPECT_EQ(list->Row(1).text, "  柴田  勝家    8  6  4  300   50 44  9   12 ------");
    EXPECT_EQ(list->Row(2).text, "  丹羽  長秀    0  0  0    0    0 --  0    0 軍団長");
    EXPECT_EQ(list->Row(3).text, kEmptyGeneral);
    EXPECT_EQ(list->Row(9).text, kEmptyGeneral);
    EXPECT_EQ(list->Row(3).colour, kWhite);

    // FillGeneralRows looks at the house again, so the title changes without a new build.
    Daim[0].head = 12;  // the first family member is then the heir
    FillGeneralRows();
    EXPECT_EQ(list->Row(0).text, "  織部  信長    0  0  0    0    0 40 -- 世継 軍団長");
    Close();
}

// The rows a command refuses are yellow; a marked row is red.
TEST_F(ListRowsTest, GeneralTypesByCommand) {
    // The cases sit on both sides of a limit: 44 and 45 years, 99 and 100 soldiers against the cap
    // of 100. With 300 soldiers, 30 guns leave room for more, 300 equal the soldiers and 260 are
    // past 250.
    const struct {
        const char* what;
        int command;
        std::function<void()> setUp;
        uint8_t type11;  // general 11, a retainer in corps 0
    } kCases[] = {
        {.what = "retire at 44", .command = 19, .setUp = [] {}, .type11 = 1},
        {.what = "retire at 45", .command = 19, .setUp = [] { Busyo[11].age = 45; }, .type11 = 0},
        {.what = "guns below soldiers",
         .command = 13,
         .setUp = [] { Busyo[11].soldiers = 300, Busyo[11].guns = 30; },
         .type11 = 0},
        {.what = "guns at soldiers",
         .command = 13,
         .setUp = [] { Busyo[11].soldiers = 300, Busyo[11].guns = 300; },
         .type11 = 1},
        {.what = "guns at 250 or more",
         .command = 13,
         .setUp = [] { Busyo[11].soldiers = 300, Busyo[11].guns = 260; },
         .type11 = 1},
        {.what = "soldiers at the cap",
         .command = 12,
         .setUp = [] { Busyo[11].soldiers = 100; },
         .type11 = 1},
        {.what = "soldiers below the cap",
         .command = 12,
         .setUp = [] { Busyo[11].soldiers = 99; },
         .type11 = 0},
        {.what = "banish a family member",
         .command = 18,
         .setUp = [] { Busyo[11].status = 1; },
         .type11 = 1},
        {.what = "banish from a vassal corps",
         .command = 18,
         .setUp = [] { Gun[0].flags = 0x80; },
         .type11 = 1},
        {.what = "raise a retainer", .command = 17, .setUp = [] {}, .type11 = 0},
    };
    for (const auto& c : kCases) {
        // The cases share general 11 and corps 0, so whatever an earlier case changed has to be
        // undone first.
        Busyo[11].age = 44, Busyo[11].soldiers = Busyo[11].guns = 0, Busyo[11].status = 0;
        Gun[0].flags = 0;
        // Runs before Show, since the type is settled while the list is built.
        c.setUp();
        ListClient* list = Show(c.command, BuildGeneralSelection, ShowGeneralList);
        // Entries follow the corps: generals 10 and 11 of corps 0, then 12 of corps 1.
        EXPECT_EQ(Game.ListBuffer[1].id, 11) << c.what;
        EXPECT_EQ(Game.ListBuffer[1].type, c.type11) << c.what;
        EXPECT_EQ(list->Row(1).colour, c.type11 ? kYellow : kWhite) << c.what;
        EXPECT_EQ(Game.ListBuffer[0].value, 1) << "corps commander";
        EXPECT_EQ(Game.ListBuffer[1].value, 0);
        Close();
    }
    ListClient* list = Show(17, BuildGeneralSelection, ShowGeneralList);
    EXPECT_EQ(Game.ListBuffer[0].type, 1) << "the head is not raised";
    // Bit 0x80 marks a row on top of its type, and or-ing it in keeps the lower bits. The rows are
    // then refilled to show it.
    Game.ListBuffer[2].type |= 0x80;
    FillGeneralRows();
    EXPECT_EQ(list->Row(2).colour, kRed);
    Close();
}

// Allotments show at once in the soldiers or guns column; the notes follow the counters.
TEST_F(ListRowsTest, AllotmentsAndFooters) {
    Busyo[11].soldiers = 20;
    Busyo[11].guns = 3;
    // The tally is shown tenfold, 45 as 450. The same cmdCost of 1000 reads 50 with command 12 and
    // 1000 with command 13.
    Game.cmdTally = 45;
    Game.cmdCost = 1000;
    ListClient* list = Show(12, BuildGeneralSelection, ShowGeneralList);
    EXPECT_EQ(list->NoteRight().text, "残兵数 450");
    EXPECT_EQ(list->NoteLeft().text, " 費用   50");
    // The allotment lives in the list entry: 20 + 5 reads 250 while the record keeps its 20, which
    // is why the list of command 13 below reads 200 again.
    Game.ListBuffer[1].amount = 5;
    Game.cmdTally = 40;
    // Row and footer are written by separate functions, so a changed amount and a changed tally
    // take one call each.
    FormatGeneralRow(1);
    ShowGeneralListFooter();
    // Bytes 0 to 22 hold the indent, the name at two bytes a character and the three abilities;
    // the ten from 23 are soldiers and guns.
    EXPECT_EQ(list->Row(1).text.substr(23, 10), "  250   30");
    EXPECT_EQ(list->NoteRight().text, "残兵数 400");
    Close();

    list = Show(13, BuildGeneralSelection, ShowGeneralList);
    // With command 13 the amount goes to the guns: 3 + 2 reads 50.
    Game.ListBuffer[1].amount = 2;
    FormatGeneralRow(1);
    EXPECT_EQ(list->Row(1).text.substr(23, 10), "  200   50");
    EXPECT_EQ(list->NoteRight().text, "残鉄砲 400");
    EXPECT_EQ(list->NoteLeft().text, " 費用 1000");
    Close();

    // Command 18 shows cmdTally on the right and cmdCost on the left, both unscaled.
    Game.cmdTally = 3;
    Game.cmdCost = 7;
    list = Show(18, BuildGeneralSelection, ShowGeneralList);
    EXPECT_EQ(list->NoteRight().text, " 費用    3");
    EXPECT_EQ(list->NoteLeft().text, " ＣＰ    7");
    Close();
}

// Poaching lists the generals of the other houses' castles in and next to the province.
TEST_F(ListRowsTest, PoachingListsOtherHousesGenerals) {
    // Castle 40 belongs to house 5 and touches castle 1. Castle 41 touches castle 0 but is the
    // player's, so its general 51 has to stay out.
    Records::Castle(40, 5);
    Records::Castle(41, 0);
    General(50, "北条  氏康  ");
    General(51, "今川  義元  ");
    General(52, "武田  信玄  ");
    Records::Corps(70, 5, 40, {50});
    Records::Corps(71, 0, 41, {51});
    Records::Corps(72, 5, 2, {52});
    // Being lent does not drop general 52 from the list; his row is merely refused.
    Gun[72].lentBy = 1;
    Records::LinkBoth(1, 40, 3);
    Records::LinkBoth(0, 41, 3);
    Show(40, BuildGeneralSelection, ShowGeneralList);
    // Castle 2 in the province comes first with its corps 64 and 72, then the neighbouring castle
    // 40. The -1 checks that nothing follows.
    const int16_t kExpected[] = {30, 52, 50, -1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Game.ListBuffer[i].id, kExpected[i]) << i;
    EXPECT_EQ(Game.ListBuffer[1].type, 1) << "a lent corps";
    EXPECT_EQ(Game.ListBuffer[0].type, 0);
    Close();
}

// More generals than the buffer holds: the list stops at 256 and writes nothing beyond.
TEST_F(ListRowsTest, GeneralsBeyondTheBufferAreDropped) {
    // Castles 3 to 99 get up to three corps of three generals, at most 97 * 9 = 873, far more than
    // the 256 entries.
    Records::Province(0, 0, 99);
    for (uint16_t c = 3; c < 100; ++c) {
        Records::Castle(c, 0);
        for (int k = 0; k < 3; ++k) {
            // Numbers run on without gaps: castle 3 gets corps 100 to 102 and castle 4 corps 103
            // to 105, while corps 101 gets generals 103 to 105. The two checks keep both inside
            // their tables. They leave the inner loop alone, so later castles are still made,
            // without corps.
            const uint16_t corps = uint16_t(100 + (c - 3) * 3 + k);
            if (corps >= kGunCount) break;
            const uint16_t g = uint16_t(100 + (corps - 100) * 3);
            if (g + 2 >= kBusyoCount) break;
            Records::Corps(corps, 0xFF, c, {g, uint16_t(g + 1), uint16_t(g + 2)});
        }
    }
    // A known text outside the list buffer, which the build must leave as it is.
    std::strcpy(Game.messageText, "kept");
    ListClient* list = Show(17, BuildGeneralSelection, ShowGeneralList);
    EXPECT_EQ(Game.ListBuffer[255].id != -1, true);
    EXPECT_STREQ(Game.messageText, "kept");
    int lo = 0, hi = 0;
    // The bar's upper end is the last index, so a full buffer of 256 gives 255.
    list->ScrollBar().GetRange(lo, hi);
    EXPECT_EQ(hi, 255);
    Close();
}

TEST_F(ListRowsTest, CastleRows) {
    SiroData& s = Siro[0];
    s.levelMax = 20;
    s.terrain = 3;
    s.provisions = 99;
    s.town = 40;
    s.townMax = 80;
    // Equal to the level 5 from SetUp, so command 24 has nothing left to raise here.
    Siro[1].levelMax = 5;
    Siro[1].provisions = 100;
    Game.cmdTally = 12;
    Game.cmdCost = 345;
    ListClient* list = Show(24, BuildCastleSelection, ShowCastleList, &ListRowsTest::OpenCastles);
    EXPECT_EQ(list->Header(), "  城   レベル 地形 兵糧 城下町  軍  将");
    // 12 is the level from SetUp and + 3 the terrain. The last two columns count the castle's
    // corps and its generals.
    EXPECT_EQ(list->Row(0).text, "  岐阜  12/20  + 3  99%  40/80   1   2");
    EXPECT_EQ(list->Row(1).colour, kYellow) << "at its highest level";
    EXPECT_EQ(list->Row(0).colour, kWhite);
    // Castle 2 lies in the same province but is house 3's, so the third row stays empty.
    EXPECT_EQ(list->Row(2).text, "------  -----  ---  ---  -----  --  --");
    EXPECT_EQ(list->NoteRight().text, "        12");
    EXPECT_EQ(list->NoteLeft().text, "       345");
    // The entry's value is added to the level shown, 12 + 2 = 14; the castle's record is not
    // changed.
    Game.ListBuffer[0].value = 2;
    FormatCastleRow(0);
    EXPECT_EQ(list->Row(0).text.substr(0, 13), "  岐阜  14/20");
    Close();

    list = Show(25, BuildCastleSelection, ShowCastleList, &ListRowsTest::OpenCastles);
    EXPECT_EQ(list->Row(0).colour, kWhite) << "provisions 99 %";
    EXPECT_EQ(list->Row(1).colour, kYellow) << "provisions 100 %";
    Close();

    // Castle 0 has generals 10 and 11, castle 1 just general 12.
    list = Show(16, BuildCastleSelection, ShowCastleList, &ListRowsTest::OpenCastles);
    EXPECT_EQ(list->Row(0).colour, kWhite);
    EXPECT_EQ(list->Row(1).colour, kYellow) << "one general is too few to form corps";
    Close();
}

TEST_F(ListRowsTest, NeighbourCastles) {
    for (uint16_t c : {40, 41, 42, 43}) Records::Castle(c, 5);
    Records::Castle(44, 0);
    // Links leading out of castle 0 suffice, as the list is asked for the neighbours of castle 0.
    for (uint16_t c : {40, 41, 42, 43, 44}) Records::Link(0, c, 2);
    Siro[40].allegiance = 1;
    Siro[41].allegiance = 1;
    Siro[41].actionFlag = 1;
    Siro[42].allegiance = 2;  // allied
    Siro[43].allegiance = 1;
    Records::Corps(70, 5, 43, {50});
    // Show takes build functions without arguments, so its steps are written out here.
    Game.commandNumber = 54;
    ListClient* list = Open<CSListPalette>();
    BuildNeighbourCastleSelection(0);
    ShowCastleList();
    const int16_t kIds[] = {40, 41, 42, 43, -1};
    // Command 54 wants a garrisoned castle that is not allied, which leaves 43 with general 50.
    // The player's own castle 44 is not listed at all.
    const uint8_t kTypes[] = {1, 1, 1, 0, 0};  // 40 has no garrison to confuse
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Game.ListBuffer[i].id, kIds[i]) << i;
        EXPECT_EQ(Game.ListBuffer[i].type, kTypes[i]) << i;
    }
    EXPECT_EQ(list->Row(3).colour, kWhite);
    // Command 52 does not ask for a garrison, so castle 40 becomes acceptable once the list is
    // rebuilt.
    Game.commandNumber = 52;
    BuildNeighbourCastleSelection(0);
    EXPECT_EQ(Game.ListBuffer[0].type, 0);
    Close();
}

TEST_F(ListRowsTest, CorpsRowsAndTypes) {
    Busyo[10].military = 80;
    Gun[0].morale = 70;
    Gun[0].fatigue = 5;
    // The type also tells why a corps is refused: 2 for corps 0, whose castle has no town left to
    // build, and 1 for corps 1. Type 2 is yellow just as 1 is.
    Siro[0].town = Siro[0].townMax = 50;
    Siro[1].actionCount = 1;
    ListClient* list = Show(29, BuildCorpsSelection, ShowCorpsList, &ListRowsTest::OpenCorps);
    EXPECT_EQ(list->Header(), "    軍団名     武 軍 知 政 行動 士気 疲労 所在城");
    EXPECT_EQ(Game.ListBuffer[0].type, 2) << "town at its maximum";
    EXPECT_EQ(Game.ListBuffer[1].type, 1) << "worked this turn";
    EXPECT_EQ(list->Row(0).colour, kYellow);
    // The value counts the corps' generals and fills the first number column.
    EXPECT_EQ(Game.ListBuffer[0].value, 2);
    // The abilities are taken from the entry, so this comparison pins their columns and not how
    // they were worked out.
    const ListEntry& e = Game.ListBuffer[0];
    char expected[160];
    std::snprintf(expected, sizeof expected, "  織部  信長    2 %2d %2d %2d 待機   70    5   岐阜",
                  e.amount, e.aux1, e.aux2);
    EXPECT_EQ(list->Row(0).text, expected);
    EXPECT_EQ(list->Row(2).text, "-------------- -- -- -- -- ---- ---- ---- ------");
    Close();

    Gun[1].flags = 1;  // acted
    list = Show(36, BuildCorpsSelection, ShowCorpsList, &ListRowsTest::OpenCorps);
    EXPECT_EQ(Game.ListBuffer[0].type, 1) << "led by the head";
    EXPECT_EQ(Game.ListBuffer[1].type, 1) << "acted";
    EXPECT_NE(list->Row(1).text.find("済み"), std::string::npos);
    Close();

    // Cleared so that the refusal expected next comes from the missing link and not from having
    // acted.
    Gun[1].flags = 0;
    Records::LinkBoth(0, 2, 2);
    Show(44, BuildCorpsSelection, ShowCorpsList, &ListRowsTest::OpenCorps);
    EXPECT_EQ(Game.ListBuffer[0].type, 0) << "an enemy castle next to it";
    EXPECT_EQ(Game.ListBuffer[1].type, 1) << "no link at all";
    Close();

    // Command 52 needs a neighbour with allegiance 1. Castle 2 now serves corps 0, while castle 1
    // has no neighbour.
    Siro[2].allegiance = 1;
    Show(52, BuildCorpsSelection, ShowCorpsList, &ListRowsTest::OpenCorps);
    EXPECT_EQ(Game.ListBuffer[0].type, 0);
    EXPECT_EQ(Game.ListBuffer[1].type, 2) << "nothing to plot against";
    Siro[2].actionFlag = 1;
    // The types are read straight from the buffer, so building again is enough and nothing is
    // shown.
    BuildCorpsSelection();
    EXPECT_EQ(Game.ListBuffer[0].type, 2) << "already plotted against";
    Close();
}

TEST_F(ListRowsTest, ProvinceList) {
    Records::Province(1, 40, 40, 2345);
    Records::Province(2, 41, 41, 500);
    Records::Province(3, 42, 42, 800);
    std::strcpy(Kuni[1].name, "美濃");
    Kuni[1].sentiment = 31;
    Kuni[2].sentiment = 30;
    Kuni[3].sentiment = 90;
    Kuni[1].ruler = 3;
    Daim[3].head = 30;
    Records::Castle(40, 3);
    Records::Castle(41, 3);
    Records::Castle(42, 0);
    // Castles 0, 40, 41 and 42 form a chain through the four provinces, with a player's castle at
    // both ends.
    Records::LinkBoth(0, 40, 2);
    Records::LinkBoth(1, 41, 2);
    Records::LinkBoth(2, 42, 2);
    Records::LinkBoth(0, 1, 2);
    Game.cmdTally = 1;
    Game.cmdCost = 2;
    ListClient* list =
        Show(41, BuildProvinceSelection, ShowProvinceList, &ListRowsTest::OpenProvinces);
    const int16_t kIds[] = {0, 1, 2, 3, -1};
    // Province 1 passes with a sentiment of 31, one above the 30 that rules out province 2.
    // Province 3 has 90, but its one castle is the player's.
    const uint8_t kTypes[] = {1, 0, 1, 1, 0};  // own province, sentiment 30, held entirely
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Game.ListBuffer[i].id, kIds[i]) << i;
        EXPECT_EQ(Game.ListBuffer[i].type, kTypes[i]) << i;
    }
    // 2345 is shown in tens and cut to 234. The house is named after its head, general 30.
    EXPECT_EQ(list->Row(1).text, "  美濃  234   0% 斎木  家   31");
    // Castles 0 and 1 are the player's and castle 2 is house 3's, so no single house is named. The
    // eight bytes from 17 are four characters.
    EXPECT_EQ(list->Row(0).text.substr(17, 8), "勢力混在");
    EXPECT_EQ(list->Row(4).text, "------ ---- ---- -------- ----");
    EXPECT_EQ(list->NoteLeft().text, "         2");
    EXPECT_EQ(list->NoteRight().text, "         1");
    Close();

    list = Show(40, BuildProvinceSelection, ShowProvinceList, &ListRowsTest::OpenProvinces);
    EXPECT_EQ(Game.ListBuffer[0].id, -1) << "other commands mark no province";
    EXPECT_EQ(list->Row(0).colour, kWhite);
    Close();
}

// An empty list shows only its dash line in white, and nothing on it can be picked.
TEST_F(ListRowsTest, EmptyList) {
    // A first castle of 0xFFFF with a last of 0 makes an empty range.
    Records::Province(0, 0xFFFF, 0);
    // Show opens a list of its own, so the steps are written out to bring in a ProbeList, which
    // records picks.
    auto* probe = new ProbeList(log);
    Game.commandNumber = 17;
    Open(probe);
    BuildGeneralSelection();
    ShowGeneralList();
    for (int r = 0; r < kListRows; ++r) {
        EXPECT_EQ(probe->Row(r).text, kEmptyGeneral);
        EXPECT_EQ(probe->Row(r).colour, kWhite);
    }
    Click(RowPoint(*probe, 0));
    Settle();
    EXPECT_TRUE(probe->picks.empty());
    Close();
}

TEST_F(ListRowsTest, CastleCounts) {
    EXPECT_EQ(CountCastleCorps(0), 1);
    EXPECT_EQ(CountCastleGenerals(0), 2);
    EXPECT_EQ(CountCastleCorps(3), 0);
    // One past the last castle has to give 0 instead of a look outside the table.
    EXPECT_EQ(CountCastleGenerals(kSiroCount), 0);
}

}  // namespace
