/*
 * Builds a small set of houses, provinces, castles and corps, opens the house, province and year
 * palettes on it and compares the text they show. The palettes format their text on opening, so a
 * test prepares its records first; after later changes it calls a refresh function or
 * SetYearPaletteFields(). Opening can also write derived values such as soldierTotal and
 * viewedShare back into the records. Japanese characters count as two bytes in the expected lines,
 * so padding and substr() offsets are part of what is checked.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/game_screen_fixture.h"
#include "data/game_records.h"
#include "data/record_fixture.h"
#include "screen/daim_palette.h"
#include "screen/kuni_palette.h"
#include "screen/year_palette.h"

namespace {

// The using declarations let InfoPaletteTest call these RecordFixture helpers by name, although
// its own base is GameScreenTest.
struct Records : RecordFixture {
    using RecordFixture::Castle;
    using RecordFixture::ClearRecords;
    using RecordFixture::Corps;
    using RecordFixture::Province;
};

// The copy has a fixed length and ignores the terminator, so name must supply at least 12 bytes. A
// full name fills that exactly: surname and given name each take two double-byte characters and
// two blanks.
void General(uint16_t g, const char* name, uint16_t soldiers = 0, uint16_t guns = 0) {
    std::memcpy(Busyo[g].name, name, 12);
    Busyo[g].soldiers = soldiers;
    Busyo[g].guns = guns;
}

// House 3 (head 白井, 戦国大名) holds province 0 with one corps of two generals; house 1 (head
// 森川) holds most of province 5 (山城), where the player (house 0) has one castle of three.
class InfoPaletteTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        Records::ClearRecords();
        General(30, "白井  孝胤  ", 150, 10);
        General(31, "白井  孝長  ", 100, 20);
        General(20, "森川  重房  ");
        // The amount is not a multiple of ten, which makes the cut in the display visible: 1234
        // shows as 123, just as a mine of 57 shows as 5.
        Records::Province(0, 0, 1, 1234);
        Records::Castle(0, 3);
        Records::Castle(1, 3);
        Records::Corps(64, 3, 0, {30, 31});
        DaimData& d = Daim[3];
        d.level = 3;
        d.cp = 12;
        d.gold = 34567;
        d.prestige = 15;
        d.courtTitle = 29;  // 管領, rank 16
        d.mobilisation = 40;
        d.fullMobilised = 1;
        Kuni[0].mine = 57;

        Records::Province(5, 10, 12, 1234);
        KuniData& k = Kuni[5];
        std::strcpy(k.name, "山城");
        k.kokudakaMax = 2000;
        k.harvestRate = 80;
        k.mine = 57;
        k.mineMax = 90;
        k.sentiment = 70;
        k.recruitMorale = 65;
        Records::Castle(10, 0);
        Records::Castle(11, 1, 10);
        Records::Castle(12, 1, 10);
        Records::Corps(65, 1, 11, {20});

        // By default house 3 is both the player and the house on turn, although it holds no castle
        // in the province on show. A test that needs another view changes these before opening a
        // palette.
        SysDat.playerHouse = 3;
        Game.currentHouse = 3;
        Display.CurrentProvince = 5;
    }
    void TearDown() override {
        // The palettes were opened on the fixture's client, so they go before the base class tears
        // down. Deleting an empty slot does nothing, and clearing the slots keeps stale pointers
        // from the next test.
        for (WindowSlot s : {SlotDaim, SlotKuni, SlotYear}) {
            delete WindowSlots[s];
            WindowSlots[s] = nullptr;
        }
        GameScreenTest::TearDown();
    }
    DaimClient* OpenDaim() {
        WindowSlots[SlotDaim] = OpenPalette<DaimPalette>(*client);
        // The cast is unchecked and relies on the slot having just been given a DaimPalette.
        return static_cast<DaimPalette*>(WindowSlots[SlotDaim])->Client();
    }
    KuniClient* OpenKuni() {
        WindowSlots[SlotKuni] = OpenPalette<KuniPalette>(*client);
        return static_cast<KuniPalette*>(WindowSlots[SlotKuni])->Client();
    }
    YearClient* OpenYear() {
        WindowSlots[SlotYear] = OpenPalette<YearPalette>(*client);
        return static_cast<YearPalette*>(WindowSlots[SlotYear])->Client();
    }
};

TEST_F(InfoPaletteTest, HouseLines) {
    DaimClient* c = OpenDaim();
    EXPECT_EQ(c->Line(0), "  白井  家 戦国大名 前管領            15");
    EXPECT_EQ(c->Line(1), "     123       12        34567              5");
    // Soldiers and guns are shown times ten: 150 + 100 gives 2500 and 10 + 20 gives 300. With
    // fullMobilised set, the first column reads 100 and not the stored mobilisation of 40.
    EXPECT_EQ(c->Line(2), "     100        1         2500            300");
    // The total written back to the record is the plain sum, without the factor of ten.
    EXPECT_EQ(uint32_t(Daim[3].soldierTotal), 250u);
}

// 前 marks an office of rank 16 or more held with less prestige than the rank.
TEST_F(InfoPaletteTest, HouseOffice) {
    DaimClient* c = OpenDaim();
    const struct {
        uint8_t title, prestige;
        const char* office;
    } cases[] = {
        {.title = 29, .prestige = 15, .office = "前管領      "},
        {.title = 29, .prestige = 16, .office = "  管領      "},
        {.title = 12, .prestige = 0, .office = "  大膳大夫  "},  // rank 11: never former
        {.title = 0xFF, .prestige = 0, .office = "なし        "},
    };
    for (const auto& t : cases) {
        Daim[3].courtTitle = t.title;
        Daim[3].prestige = t.prestige;
        RefreshDaimPalette();
        // The office starts at byte 20, after ten bytes of house name, a blank, eight bytes of
        // level and another blank. A change to any of those widths moves this offset.
        EXPECT_EQ(c->Line(0).substr(20, 12), t.office) << int(t.title) << " " << int(t.prestige);
    }
}

// A computer house's turn shows that house, and its share of the province, while the castle count
// stays the player's.
TEST_F(InfoPaletteTest, ProvinceLinesOnAComputerTurn) {
    SysDat.playerHouse = 0;
    Game.currentHouse = 1;
    KuniClient* k = OpenKuni();
    EXPECT_EQ(k->Line(0), "  山城国    森川  家        123/200");
    EXPECT_EQ(k->Line(1), "      92         80          5/ 9");
    // The 1 is castle 10, held by player house 0. House 1, whose turn it is, holds two castles, so
    // counting for it would give 2/ 3.
    EXPECT_EQ(k->Line(2), "      70         65          1/ 3");
    EXPECT_EQ(Kuni[5].ruler, 1);
    EXPECT_EQ(Kuni[5].viewedShare, 92);
    EXPECT_EQ(OpenDaim()->Line(0).substr(0, 10), "  森川  家");
}

TEST_F(InfoPaletteTest, ProvinceOfMixedRule) {
    // Castles 10, 11 and 12 now belong to houses 0, 1 and 2, so no house leads and the text for
    // mixed rule replaces the ruler's name.
    Records::Castle(12, 2, 10);
    KuniClient* k = OpenKuni();
    EXPECT_EQ(k->Line(0).substr(10, 10), "  勢力混在");
}

// Nothing to show leaves the lines as they were: empty in a new palette.
TEST_F(InfoPaletteTest, GuardsBeforeIndexing) {
    // A computed total for house 3 would be 250, so a surviving 777 shows that nothing was summed
    // for the bad player number, even with currentHouse still 3.
    Daim[3].soldierTotal = 777;
    SysDat.playerHouse = 0xFE;
    DaimClient* d = OpenDaim();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d->Line(i), "");
    EXPECT_EQ(uint32_t(Daim[3].soldierTotal), 777u);

    // With a valid house again, the refresh gets as far as the head's name. The missing head
    // leaves eight blanks there, and 家 still follows.
    SysDat.playerHouse = 3;
    Daim[3].head = 0xFFFF;
    RefreshDaimPalette();
    EXPECT_EQ(d->Line(0).substr(0, 10), "        家");

    Display.CurrentProvince = 0xFF;
    KuniClient* k = OpenKuni();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(k->Line(i), "");
}

TEST_F(InfoPaletteTest, YearTexts) {
    SysDat.year = 1558;
    SysDat.era = 7;  // 永禄
    SysDat.eraYear = 1;
    SysDat.season = 0;
    SysDat.phase = 2;
    YearClient* y = OpenYear();
    EXPECT_EQ(y->YearText(), "1558  ");
    // Era year 1 is written 元 instead of a numeral.
    EXPECT_EQ(y->EraText(), "(永禄 元 年)");
    EXPECT_EQ(y->SeasonText(), "春");
    EXPECT_EQ(y->PhaseText(), "軍備フェイズ");

    // -1 leaves a field, -2 formats the stored value again.
    SetYearPaletteFields(-1, -1, -1, -1, -1);
    EXPECT_EQ(y->YearText(), "1558  ");
    EXPECT_EQ(y->EraText(), "(永禄 元 年)");
    SetYearPaletteFields(1570, 8, -1, 3, -2);  // an era needs both values
    EXPECT_EQ(y->YearText(), "1570  ");
    EXPECT_EQ(y->EraText(), "(永禄 元 年)");
    EXPECT_EQ(y->SeasonText(), "冬");
    EXPECT_EQ(y->PhaseText(), "軍備フェイズ");
    // The value behind -2 is the palette's own: the year stays at the 1570 set by the call before,
    // while SysDat.year is still 1558.
    SetYearPaletteFields(-2, 8, 10, -2, 4);
    EXPECT_EQ(y->YearText(), "1570  ");
    EXPECT_EQ(y->EraText(), "(元亀 十 年)");
    EXPECT_EQ(y->PhaseText(), "作戦フェイズ");

    // The refresh reads SysDat again, which the calls above did not change, so the year and season
    // set by hand are dropped.
    RefreshYearPalette();
    EXPECT_EQ(y->YearText(), "1558  ");
    EXPECT_EQ(y->SeasonText(), "春");
}

// Missing backgrounds are named in a box; the palette is built without one.
TEST_F(InfoPaletteTest, MissingBackgrounds) {
    // One pointer type serves all three palettes because each OpenPalette instance returns a plain
    // TWindow*.
    const struct {
        TWindow* (*open)(TMDIClient&);
        WindowSlot slot;
        const char* text;
        const char* caption;
    } cases[] = {
        {.open = OpenPalette<DaimPalette>,
         .slot = SlotDaim,
         .text = "GF\\DaimBg.bmp no find!!",
         .caption = "構築ｴﾗｰ(DaimClient)"},
        {.open = OpenPalette<KuniPalette>,
         .slot = SlotKuni,
         .text = "GF\\KuniBg.bmp no find!!",
         .caption = "構築ｴﾗｰ(KuniClient)"},
        {.open = OpenPalette<YearPalette>,
         .slot = SlotYear,
         .text = "GF\\YearBg.bmp no find!!",
         .caption = "構築ｴﾗｰ(YearClient)"},
    };
    for (const auto& t : cases) {
        // Emptying the log each round makes the single entry belong to the palette opened next.
        MessageBoxLog().clear();
        WindowSlots[t.slot] = t.open(*client);
        ASSERT_EQ(MessageBoxLog().size(), 1u);
        EXPECT_EQ(MessageBoxLog()[0].text, t.text);
        EXPECT_EQ(MessageBoxLog()[0].caption, t.caption);
        EXPECT_TRUE(WindowSlots[t.slot]->IsWindow());
    }
}

}  // namespace
