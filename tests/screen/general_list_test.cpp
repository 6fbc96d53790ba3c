#include <cstring>
#include <vector>

#include "data/province_rules.h"
#include "rules/house_corps.h"
#include "screen/general_list_window.h"
#include "screen/intel_fixture.h"

namespace {

const char kDashes[] =
    "---- -------------- -- -- -- -- -- ---- ---- ----  ----   ----   ----  ----";

// The player's generals: head 10 (corps 0 at castle 3), family member 11 and retainer 12
// (corps 1 at castle 0), 13 alone in the vassal corps 2 at castle 4.
class GeneralListTest : public IntelTest {
  protected:
    void SetUp() override {
        IntelTest::SetUp();
        Records::Corps(1, kPlayer, 0, {11, 12});
        Records::Corps(2, kPlayer, 4, {13});
        Gun[2].flags = kCorpsVassal;
        Daim[kPlayer].head = 10;
        Busyo[10].status = Busyo[11].status = 1;
        const struct {
            uint16_t g;
            const char* name;
            uint8_t age, loyalty;
            uint16_t soldiers;
        } kGenerals[] = {
            {10,
             "  \x88\x9f"
             "AAAAAAAA",
             50, 0, 5},
            {11,
             "\x82\xa0"
             "BBBBBBBBBB",
             20, 0, 0},
            {12,
             "\x90\x40"
             "CCCCCCCCCC",
             40, 55, 9},
            {13,
             "\x8a\x9f"
             "DDDDDDDDDD",
             30, 90, 5},
        };
        for (const auto& g : kGenerals) {
            std::memcpy(Busyo[g.g].name, g.name, 12);
            Busyo[g.g].age = g.age;
            Busyo[g.g].loyalty = g.loyalty;
            Busyo[g.g].soldiers = g.soldiers;
        }
    }
    BListClient* List() const { return GeneralListClient(); }
    static std::vector<int> Order() {
        std::vector<int> ids;
        for (const ListEntry& e : Game.ListBuffer)
            if (e.id != -1) ids.push_back(e.id);
        return ids;
    }
    // The general named in a row, by the letter after his name's first two bytes.
    std::string Names() const {
        std::string s;
        for (int r = 0; r < 4; ++r) {
            const std::string& t = List()->RowText(r);
            const size_t at = t.find_first_of("ABCD");
            s += at == std::string::npos ? '-' : t[at];
        }
        return s;
    }
    void PressHeader(int id) {
        Click(Centre(*List()->ChildWithId(id)));
        Settle();
    }
};

TEST_F(GeneralListTest, OpensFromThePaletteInCorpsOrder) {
    // Key 1 from SetUp sorts by loyalty. Generals 10 and 11 have loyalty 0 and still lead, because
    // head and family go before the others. Then 13 with 90 comes before 12 with 55.
    PressIntel(11);
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(WindowSlots[SlotBList]->GetCaption(), "武将一覧");
    EXPECT_EQ(Settings.CurrentCommand, 11);
    EXPECT_EQ(MessageText,
              "    \x88\x9f"
              "AA家　武将総数 4人");
    EXPECT_EQ(Names(), "ABDC") << "by loyalty: the head, the family, then loyalty tens";
    // General 12 is second in corps {11, 12}, and positions count from 0.
    EXPECT_EQ(Game.ListBuffer[3].id, 12);
    EXPECT_EQ(Game.ListBuffer[3].value, 1) << "member position";
    const std::string& head = List()->RowText(0);
    EXPECT_EQ(head.substr(0, 5), "   1 ");
    // The head's loyalty is shown as dashes, whatever the record holds.
    EXPECT_NE(head.find("50 -- "), std::string::npos) << head;
    EXPECT_NE(head.find("軍団長"), std::string::npos);
    EXPECT_EQ(head.substr(head.size() - 4), "当主");
    EXPECT_EQ(List()->RowText(1).substr(List()->RowText(1).size() - 4), "世継");
    EXPECT_EQ(List()->RowText(2).substr(List()->RowText(2).size() - 4), "臣従");
    EXPECT_EQ(List()->RowText(3).substr(List()->RowText(3).size() - 4), "----");
    // General 12's loyalty 55 is cut to 5 and his 9 soldiers are shown as 90.
    EXPECT_NE(List()->RowText(3).find("40  5  0  0  0    0   90    0"), std::string::npos)
        << "loyalty tens, stipend, soldiers x 10: " << List()->RowText(3);
    EXPECT_EQ(List()->RowText(4), kDashes);
    EXPECT_EQ(List()->RowText(14), kDashes);
    // Closing the window ends the command too, with no click on the map or the palette.
    delete WindowSlots[SlotBList];
    EXPECT_EQ(Settings.CurrentCommand, -1);
    EXPECT_EQ(Settings.BListPaletteOpen, 0);
}

// Each of the 13 sorts is stable and puts its column's first entries on top; key 10 has none.
TEST_F(GeneralListTest, Sorts) {
    const struct {
        uint16_t g;
        uint8_t military, intellect, politics, guns;
        uint16_t stipend;
    } kAbilities[] = {
        {10, 55, 20, 70, 3, 50},
        {11, 59, 80, 10, 8, 0},
        {12, 90, 85, 40, 2, 101},
        {13, 61, 30, 75, 8, 109},
    };
    for (const auto& a : kAbilities) {
        BusyoData& b = Busyo[a.g];
        b.military = a.military;
        b.intellect = a.intellect;
        b.politics = a.politics;
        b.guns = a.guns;
        b.stipend = a.stipend;
    }
    PressIntel(11);
    ListEntry corpsOrder[kListBufferSize];
    std::memcpy(corpsOrder, Game.ListBuffer, sizeof corpsOrder);
    const int16_t kCorpsOrder[4][2] = {{10, 0}, {11, 0}, {12, 1}, {13, 0}};
    for (int i = 0; i < 4; ++i) {
        corpsOrder[i].id = kCorpsOrder[i][0];
        corpsOrder[i].value = uint8_t(kCorpsOrder[i][1]);
    }
    const struct {
        int key;
        std::vector<int> order;
    } kCases[] = {
        {.key = 0, .order = {10, 12, 13, 11}},   // age, oldest first
        {.key = 5, .order = {12, 10, 13, 11}},   // soldiers, ties keep their order
        {.key = 11, .order = {12, 13, 10, 11}},  // name: 0x9040 > 0x8A9F > (blanks) 0x889F > 0x82A0
        {.key = 9, .order = {11, 12, 10, 13}},   // castle
        {.key = 12, .order = {10, 11, 13, 12}},  // commanders first
        {.key = 13, .order = {10, 11, 13, 12}},  // head, family, vassal corps, others
        {.key = 1, .order = {10, 11, 13, 12}},   // loyalty
        {.key = 2, .order = {12, 13, 10, 11}},   // military tens: 55 and 59 tie
        {.key = 3, .order = {11, 12, 13, 10}},   // intellect tens: 80 and 85 tie
        {.key = 4, .order = {10, 13, 12, 11}},   // politics tens: 70 and 75 tie
        {.key = 6, .order = {11, 13, 10, 12}},   // guns
        // stipend, not divided: the head, the family, then 109 > 101
        {.key = 7, .order = {10, 11, 13, 12}},
        {.key = 8,
         .order = GetCastleProvince(0) < GetCastleProvince(3) ? std::vector<int>{11, 12, 10, 13}
                                                              : std::vector<int>{10, 13, 11, 12}},
        {.key = 10, .order = {10, 11, 12, 13}},  // no sort
    };
    for (const auto& c : kCases) {
        std::memcpy(Game.ListBuffer, corpsOrder, sizeof corpsOrder);
        SortGeneralsByKey(c.key);
        EXPECT_EQ(Order(), c.order) << c.key;
    }
}

// A header sorts; the same header again shows the list reversed, a third time in order again.
TEST_F(GeneralListTest, HeaderPressesSortAndReverse) {
    PressIntel(11);
    PressHeader(103);  // 年齢
    EXPECT_EQ(GeneralListSortKey, 0);
    EXPECT_EQ(Names(), "ACDB");
    EXPECT_EQ(List()->RowText(0).substr(0, 4), "   1");
    PressHeader(103);
    // 0x80 is the reversing bit on top of key 0, age.
    EXPECT_EQ(GeneralListSortKey, 0x80);
    EXPECT_EQ(Names(), "BDCA");
    // At 99, general 11 would lead after a new sort. ACDB below shows that the third press only
    // clears the bit.
    Busyo[11].age = 99;  // no new sort when shown in order again
    PressHeader(103);
    EXPECT_EQ(GeneralListSortKey, 0);
    EXPECT_EQ(Names(), "ACDB");
    PressHeader(101);  // 番号 does nothing
    EXPECT_EQ(GeneralListSortKey, 0);
}

TEST_F(GeneralListTest, SavedKeySortsWhenOpening) {
    GeneralListSortKey = 8;
    PressIntel(11);
    // The map fixture decides the province numbers, so the expected letter is worked out: the
    // lower province comes first, B standing at castle 0 and A at castle 3.
    const int first = GetCastleProvince(0) < GetCastleProvince(3) ? 'B' : 'A';
    EXPECT_EQ(Names()[0], first) << "by province";
    delete WindowSlots[SlotBList];
    GeneralListSortKey = 0x80;  // age, reversed
    PressIntel(11);
    // The saved bit counts on opening as well: the ages 50, 40, 30, 20 are sorted downwards and
    // shown from the youngest.
    EXPECT_EQ(Names(), "BDCA");
}

TEST_F(GeneralListTest, WithoutGeneralsEveryRowIsDashed) {
    // The generals' own records stay as they are. Emptying the corps list is enough, because the
    // list reaches generals through the house's corps.
    for (uint16_t& corps : Daim[kPlayer].corpsList) corps = kNoCorps;
    PressIntel(11);
    for (int r = 0; r < kGeneralListRows; ++r) EXPECT_EQ(List()->RowText(r), kDashes) << r;
}

// A row click shows where the general stands and ends the command; a dashed row only closes.
TEST_F(GeneralListTest, RowClicks) {
    // Starts from a province where none of the generals stands, so a jump of the map would be
    // seen.
    Display.CurrentProvince = uint8_t(c);
    PressIntel(11);
    // Rows start at y 52 and repeat every 24 pixels. Row 5 lies behind the four generals and is
    // dashed.
    Click(List()->ClientToScreen({300, 52 + 24 * 5}));
    Settle();
    EXPECT_EQ(Settings.BListPaletteOpen, 0);
    EXPECT_EQ(Settings.CurrentCommand, -1);
    EXPECT_EQ(Display.CurrentProvince, c);

    PressIntel(11);
    Click(List()->ClientToScreen({611, 52 + 24 * 1 + 21}));  // row 1's corner: family 11
    Settle();
    EXPECT_EQ(Settings.BListPaletteOpen, 0);
    EXPECT_EQ(Display.CurrentProvince, GetCastleProvince(0));
}

TEST_F(GeneralListTest, HoverAndBadRows) {
    HoveredGeneralRow = 2;  // left by a list before: the new one starts without
    PressIntel(11);
    Move(List()->ClientToScreen({10, 52 + 24 * 2}));
    Settle();
    EXPECT_TRUE(List()->RowHovered(2));
    EXPECT_EQ(HoveredGeneralRow, 2);
    Move(List()->ClientToScreen({10, 52 + 24 * 3}));
    Settle();
    EXPECT_FALSE(List()->RowHovered(2));
    EXPECT_TRUE(List()->RowHovered(3));

    List()->SetItem(15, "x");
    List()->SetItem(0, std::string(160, 'x'));
    ASSERT_EQ(MessageBoxLog().size(), 2u);
    EXPECT_EQ(MessageBoxLog().back().text, "Error : BListClient::SetItem()");
    EXPECT_NE(List()->RowText(0), std::string(160, 'x'));
    EXPECT_EQ(BListClient::HitTestGeneralListRow(612, 73), 0) << "edges included";
    EXPECT_EQ(BListClient::HitTestGeneralListRow(613, 60), -1);
}

}  // namespace

namespace {

// Scrolling writes the page from the scroll position on, in the shown direction.
TEST_F(GeneralListTest, ScrollingWritesThePage) {
    // Four more corps of four make 20 generals, more than the 15 rows hold, so there is something
    // to scroll.
    for (uint16_t k = 0; k < 4; ++k) {
        const uint16_t g = uint16_t(20 + 4 * k);
        Records::Corps(uint16_t(3 + k), kPlayer, 0,
                       {g, uint16_t(g + 1), uint16_t(g + 2), uint16_t(g + 3)});
    }
    GeneralListSortKey = 12;  // commanders first
    PressIntel(11);
    List()->ScrollBar().SetPosition(5);
    List()->EvVScroll(SB_THUMBPOSITION, 5, 0);
    EXPECT_EQ(Display.ListTopIndex, 5);
    // Rows are numbered by their place in the shown order: from position 5, the page runs from 6
    // to 20.
    EXPECT_EQ(List()->RowText(0).substr(0, 4), "   6");
    EXPECT_EQ(List()->RowText(14).substr(0, 4), "  20");
    // Only the bit changes, so the buffer is not sorted again. From position 6, row r shows entry
    // 19 - 6 - r: row 13 gets entry 0, and row 14 would need entry -1.
    GeneralListSortKey = 12 | 0x80;
    List()->ScrollBar().SetPosition(6);
    List()->EvVScroll(SB_THUMBPOSITION, 6, 0);
    EXPECT_EQ(List()->RowText(14), kDashes) << "before the first entry";
    EXPECT_NE(List()->RowText(13).find("\x88\x9f"
                                       "AAAAAAAA"),
              std::string::npos)
        << "the first entry last";
    EXPECT_EQ(List()->RowText(0).substr(0, 4), "   7");
}

}  // namespace
